#pragma once

#include "platform/Vector.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Cfg
{

using Ostrand::Platform::Vector2;
using Ostrand::Platform::Vector3;

// A reader over the bytes of one table file. It never copies or owns the bytes: whoever loaded
// the file keeps them alive for as long as any buffer over them is used. Every read checks that
// all the bytes it needs are there before it moves the position; a short read raises
// ConfigFormatError and leaves the position where it was.
class ConfigBuffer
{
public:
    ConfigBuffer() = default;
    explicit ConfigBuffer(std::span<const std::byte> bytes);
    ConfigBuffer(const void* data, std::size_t size);

    int Position() const { return m_Position; }
    // Tables move to a row's offset; an offset outside the file is a format error.
    void SetPosition(int value);
    int Remaining() const { return m_End - m_Position; }
    int Size() const { return m_End; }

    std::int32_t ReadInt();
    // Counts use the same compact form as ints.
    std::int32_t ReadSize() { return ReadInt(); }
    std::int64_t ReadLong();
    float ReadFloat();
    bool ReadBool();
    // A count of 0 or less is the empty string. Malformed UTF-8 becomes U+FFFD.
    std::string ReadString();
    Vector2 ReadVector2();
    Vector3 ReadVector3();

private:
    void Need(int count) const;
    std::uint32_t ReadFloatBits();

    const std::uint8_t* m_Bytes = nullptr;
    int m_Position = 0;
    int m_End = 0;
};

// Decodes UTF-8 the lenient way: each maximal ill-formed subsequence becomes U+FFFD.
std::string DecodeUtf8Lenient(const std::uint8_t* data, std::size_t size);

}  // namespace Cfg
