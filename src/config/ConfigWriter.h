/*
 * Declares a writer that collects its output in memory: the Write calls append in order, and Bytes
 * or Take hands out the result.
 */
#pragma once

#include "config/ConfigBuffer.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Cfg
{

// Writes the encodings ConfigBuffer reads, always in the shortest compact-integer form.
class ConfigWriter
{
public:
    void WriteInt(std::int32_t value);
    void WriteSize(std::int32_t value) { WriteInt(value); }
    void WriteLong(std::int64_t value);
    void WriteFloat(float value);
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    void WriteString(std::string_view text);
    void WriteVector2(Vector2 value);
    void WriteVector3(Vector3 value);
    void WriteBytes(const void* data, std::size_t size);

    int Size() const { return static_cast<int>(m_Bytes.size()); }
    // Pointers into this data can go stale when a later write makes the vector grow.
    const std::vector<std::byte>& Bytes() const { return m_Bytes; }
    // Moves the data out and leaves the writer empty.
    std::vector<std::byte> Take() { return std::move(m_Bytes); }

private:
    void WriteByte(std::uint8_t b) { m_Bytes.push_back(static_cast<std::byte>(b)); }
    // Emits the low count bytes of value, so higher bits are dropped.
    void WriteBigEndian(std::uint64_t value, int count);

    std::vector<std::byte> m_Bytes;
};

}  // namespace Cfg
