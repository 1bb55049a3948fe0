/*
 * Decodes the bytes of a table file while moving one position forward through memory it does not
 * own. Integers use a compact form whose first byte gives the length and whose payload is
 * big-endian, while floats are four little-endian bytes. Reads call Need before they touch memory,
 * and the private helpers rely on that. ConfigWriter produces the same encodings, so a change to
 * one side must be made in both.
 */
#include "config/ConfigBuffer.h"

#include "config/ConfigFormatError.h"
#include "platform/Utf8.h"

#include <bit>
#include <climits>
#include <cstring>

namespace Cfg
{

namespace
{

// Total length of a compact integer from its first byte; the 64-bit form differs from 0xF0 on.
int CompactLength32(std::uint8_t b0)
{
    if (b0 < 0x80)
        return 1;
    if (b0 < 0xC0)
        return 2;
    if (b0 < 0xE0)
        return 3;
    if (b0 < 0xF0)
        return 4;
    return 5;
}

// From 0xF0 on the length grows with the leading one bits: 0xF0 to 0xF7 means 5 bytes and leaves
// three value bits in the first byte, while 0xFE (8 bytes) and 0xFF (9 bytes) leave none.
int CompactLength64(std::uint8_t b0)
{
    if (b0 < 0xF0)
        return CompactLength32(b0);
    if (b0 < 0xF8)
        return 5;
    if (b0 < 0xFC)
        return 6;
    if (b0 < 0xFE)
        return 7;
    if (b0 == 0xFE)
        return 8;
    return 9;
}

std::uint64_t BigEndian(const std::uint8_t* p, int count)
{
    std::uint64_t v = 0;
    for (int i = 0; i < count; ++i)
        v = (v << 8) | p[i];
    return v;
}

}  // namespace

ConfigBuffer::ConfigBuffer(std::span<const std::byte> data) : ConfigBuffer(data.data(), data.size()) {}

ConfigBuffer::ConfigBuffer(const void* data, std::size_t size)
    : m_Bytes(static_cast<const std::uint8_t*>(data))
{
    // Positions and lengths are ints, so a size beyond INT_MAX could not be held in m_End.
    if (size > static_cast<std::size_t>(INT_MAX))
        throw ConfigFormatError("table file too large");
    m_End = static_cast<int>(size);
}

void ConfigBuffer::SetPosition(int value)
{
    // The end itself is a legal position, though the next read there fails.
    if (value < 0 || value > m_End)
        throw ConfigFormatError("row offset " + std::to_string(value) + " outside the file");
    m_Position = value;
}

void ConfigBuffer::Need(int count) const
{
    // Subtracting rather than adding keeps a huge count from overflowing: position 10 plus a count
    // near INT_MAX would not fit an int, while the bytes left always lie between 0 and m_End.
    if (m_End - m_Position < count)
        throw ConfigFormatError();
}

std::int32_t ConfigBuffer::ReadInt()
{
    Need(1);
    const std::uint8_t* p = m_Bytes + m_Position;
    const int length = CompactLength32(p[0]);
    Need(length);
    std::uint32_t v;
    // The length bits are masked off the first byte and the rest becomes the top of the value: 81
    // 2C gives (0x01 << 8) | 0x2C = 300.
    switch (length)
    {
        case 1:
            v = p[0];
            break;
        case 2:
            v = (std::uint32_t(p[0] & 0x3F) << 8) | p[1];
            break;
        case 3:
            v = (std::uint32_t(p[0] & 0x1F) << 16) | std::uint32_t(BigEndian(p + 1, 2));
            break;
        case 4:
            v = (std::uint32_t(p[0] & 0x0F) << 24) | std::uint32_t(BigEndian(p + 1, 3));
            break;
        default:
            // The low bits of the first byte are not part of the value in this form.
            v = std::uint32_t(BigEndian(p + 1, 4));
            break;
    }
    m_Position += length;
    return static_cast<std::int32_t>(v);
}

std::int64_t ConfigBuffer::ReadLong()
{
    Need(1);
    const std::uint8_t* p = m_Bytes + m_Position;
    const std::uint8_t b0 = p[0];
    // Below 0xF0 both widths share one encoding, and the result is at most 0x0FFFFFFF, so widening
    // it from int cannot bring in a sign.
    if (b0 < 0xF0)
        return ReadInt();
    const int length = CompactLength64(b0);
    Need(length);
    std::uint64_t v;
    switch (length)
    {
        case 5:
            v = (std::uint64_t(b0 & 0x07) << 32) | BigEndian(p + 1, 4);
            break;
        case 6:
            v = (std::uint64_t(b0 & 0x03) << 40) | BigEndian(p + 1, 5);
            break;
        case 7:
            v = (std::uint64_t(b0 & 0x01) << 48) | BigEndian(p + 1, 6);
            break;
        case 8:
            v = BigEndian(p + 1, 7);
            break;
        default:
            v = BigEndian(p + 1, 8);
            break;
    }
    m_Position += length;
    return static_cast<std::int64_t>(v);
}

// Does no check itself; the caller must have called Need for every float it takes.
std::uint32_t ConfigBuffer::ReadFloatBits()
{
    const std::uint8_t* p = m_Bytes + m_Position;
    m_Position += 4;
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

float ConfigBuffer::ReadFloat()
{
    Need(4);
    return std::bit_cast<float>(ReadFloatBits());
}

bool ConfigBuffer::ReadBool()
{
    Need(1);
    return m_Bytes[m_Position++] != 0;
}

std::string ConfigBuffer::ReadString()
{
    const std::int32_t count = ReadSize();
    if (count <= 0)
        return {};
    Need(count);
    std::string text = DecodeUtf8Lenient(m_Bytes + m_Position, static_cast<std::size_t>(count));
    m_Position += count;
    return text;
}

Vector2 ConfigBuffer::ReadVector2()
{
    // One check covers both components, so a short buffer fails before x is consumed.
    Need(8);
    const float x = std::bit_cast<float>(ReadFloatBits());
    const float y = std::bit_cast<float>(ReadFloatBits());
    return {x, y};
}

Vector3 ConfigBuffer::ReadVector3()
{
    Need(12);
    const float x = std::bit_cast<float>(ReadFloatBits());
    const float y = std::bit_cast<float>(ReadFloatBits());
    const float z = std::bit_cast<float>(ReadFloatBits());
    return {x, y, z};
}

std::string DecodeUtf8Lenient(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < bytes.size();)
    {
        const Ostrand::Platform::Utf8::Decoded decoded = Ostrand::Platform::Utf8::DecodeOne(bytes.substr(i));
        if (decoded.Valid)
        {
            out.append(bytes.substr(i, decoded.Length));
        }
        else
        {
            Ostrand::Platform::Utf8::Append(out, Ostrand::Platform::Utf8::Replacement);
        }
        // An invalid sequence is also stepped over by its decoded length, which has to be at least
        // 1 or the loop would never end.
        i += decoded.Length;
    }
    return out;
}

}  // namespace Cfg
