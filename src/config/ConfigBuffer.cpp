#include "config/ConfigBuffer.h"

#include "config/ConfigFormatError.h"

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

ConfigBuffer::ConfigBuffer(const void* data, std::size_t size) : bytes(static_cast<const std::uint8_t*>(data))
{
    if (size > static_cast<std::size_t>(INT_MAX))
        throw ConfigFormatError("table file too large");
    end = static_cast<int>(size);
}

void ConfigBuffer::SetPosition(int value)
{
    if (value < 0 || value > end)
        throw ConfigFormatError("row offset " + std::to_string(value) + " outside the file");
    position = value;
}

void ConfigBuffer::Need(int count) const
{
    if (end - position < count)
        throw ConfigFormatError();
}

std::int32_t ConfigBuffer::ReadInt()
{
    Need(1);
    const std::uint8_t* p = bytes + position;
    const int length = CompactLength32(p[0]);
    Need(length);
    std::uint32_t v;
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
    position += length;
    return static_cast<std::int32_t>(v);
}

std::int64_t ConfigBuffer::ReadLong()
{
    Need(1);
    const std::uint8_t* p = bytes + position;
    const std::uint8_t b0 = p[0];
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
    position += length;
    return static_cast<std::int64_t>(v);
}

std::uint32_t ConfigBuffer::ReadFloatBits()
{
    const std::uint8_t* p = bytes + position;
    position += 4;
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
    return bytes[position++] != 0;
}

std::string ConfigBuffer::ReadString()
{
    const std::int32_t count = ReadSize();
    if (count <= 0)
        return {};
    Need(count);
    std::string text = DecodeUtf8Lenient(bytes + position, static_cast<std::size_t>(count));
    position += count;
    return text;
}

Vector2 ConfigBuffer::ReadVector2()
{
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
    std::string out;
    out.reserve(size);
    std::size_t i = 0;
    while (i < size)
    {
        const std::uint8_t b0 = data[i];
        if (b0 < 0x80)
        {
            out.push_back(static_cast<char>(b0));
            ++i;
            continue;
        }
        // Length and the allowed range of the second byte (excludes overlongs, surrogates and
        // code points above U+10FFFF).
        int length = 0;
        std::uint8_t lo = 0x80, hi = 0xBF;
        if (b0 >= 0xC2 && b0 <= 0xDF)
            length = 2;
        else if (b0 >= 0xE0 && b0 <= 0xEF)
        {
            length = 3;
            if (b0 == 0xE0)
                lo = 0xA0;
            else if (b0 == 0xED)
                hi = 0x9F;
        }
        else if (b0 >= 0xF0 && b0 <= 0xF4)
        {
            length = 4;
            if (b0 == 0xF0)
                lo = 0x90;
            else if (b0 == 0xF4)
                hi = 0x8F;
        }
        std::size_t valid = 1;
        if (length > 0)
        {
            for (; valid < static_cast<std::size_t>(length) && i + valid < size; ++valid)
            {
                const std::uint8_t b = data[i + valid];
                const std::uint8_t min = valid == 1 ? lo : 0x80;
                const std::uint8_t max = valid == 1 ? hi : 0xBF;
                if (b < min || b > max)
                    break;
            }
        }
        if (length > 0 && valid == static_cast<std::size_t>(length))
        {
            out.append(reinterpret_cast<const char*>(data + i), valid);
            i += valid;
        }
        else
        {
            out.append("\xEF\xBF\xBD");
            i += valid;  // the maximal subpart that looked valid, at least one byte
        }
    }
    return out;
}

}  // namespace Cfg
