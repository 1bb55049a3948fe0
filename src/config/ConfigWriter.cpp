/*
 * Appends values to a growing byte vector in the encodings that ConfigBuffer decodes. An integer
 * takes the first range it fits, and the tag bits put in front of it tell the reader the length.
 * Compact integers are written most significant byte first, floats least significant byte first.
 */
#include "config/ConfigWriter.h"

#include <bit>

namespace Cfg
{

void ConfigWriter::WriteBigEndian(std::uint64_t value, int count)
{
    for (int i = count - 1; i >= 0; --i)
        WriteByte(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Negative values become large unsigned ones and take the five-byte form, so -1 is F0 FF FF FF FF;
// 300 (0x12C) takes two bytes, 81 2C.
void ConfigWriter::WriteInt(std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    if (u < 0x80)
        WriteByte(static_cast<std::uint8_t>(u));
    else if (u < 0x4000)
        WriteBigEndian(0x8000 | u, 2);
    else if (u < 0x200000)
        WriteBigEndian(0xC00000 | u, 3);
    else if (u < 0x10000000)
        WriteBigEndian(0xE0000000u | u, 4);
    else
    {
        WriteByte(0xF0);
        WriteBigEndian(u, 4);
    }
}

void ConfigWriter::WriteLong(std::int64_t value)
{
    const auto u = static_cast<std::uint64_t>(value);
    // Below 2^28 the int and long forms are the same. In the next range the first byte carries the
    // bits above the low 32, so 2^32 becomes F1 00 00 00 00.
    if (u < 0x10000000)
        WriteInt(static_cast<std::int32_t>(u));
    else if (u < (std::uint64_t(1) << 35))
    {
        WriteByte(static_cast<std::uint8_t>(0xF0 | (u >> 32)));
        WriteBigEndian(u, 4);
    }
    else if (u < (std::uint64_t(1) << 42))
    {
        WriteByte(static_cast<std::uint8_t>(0xF8 | (u >> 40)));
        WriteBigEndian(u, 5);
    }
    else if (u < (std::uint64_t(1) << 49))
    {
        WriteByte(static_cast<std::uint8_t>(0xFC | (u >> 48)));
        WriteBigEndian(u, 6);
    }
    else if (u < (std::uint64_t(1) << 56))
    {
        WriteByte(0xFE);
        WriteBigEndian(u, 7);
    }
    else
    {
        WriteByte(0xFF);
        WriteBigEndian(u, 8);
    }
}

void ConfigWriter::WriteFloat(float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        WriteByte(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void ConfigWriter::WriteString(std::string_view text)
{
    // The prefix counts bytes, not characters, and no terminator follows.
    WriteSize(static_cast<std::int32_t>(text.size()));
    WriteBytes(text.data(), text.size());
}

void ConfigWriter::WriteVector2(Vector2 value)
{
    WriteFloat(value.x);
    WriteFloat(value.y);
}

void ConfigWriter::WriteVector3(Vector3 value)
{
    WriteFloat(value.x);
    WriteFloat(value.y);
    WriteFloat(value.z);
}

void ConfigWriter::WriteBytes(const void* data, std::size_t size)
{
    const auto* p = static_cast<const std::byte*>(data);
    m_Bytes.insert(m_Bytes.end(), p, p + size);
}

}  // namespace Cfg
