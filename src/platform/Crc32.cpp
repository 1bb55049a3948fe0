/*
 * Computes CRC-32 one byte at a time, low bit first, with a 256-entry table built at compile time.
 */
#include "platform/Crc32.h"

#include <array>

namespace Ostrand::Platform
{
namespace
{

constexpr std::array<std::uint32_t, 256> MakeTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i)
    {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
        {
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[i] = c;
    }
    return table;
}

constexpr auto Table = MakeTable();

}  // namespace

std::uint32_t Crc32(const void* data, std::size_t size, std::uint32_t crc)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Undoes the final inversion of an earlier call, so data can be fed in pieces: pass the
    // previous result as crc. Empty input returns crc unchanged.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
    {
        crc = Table[(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
    }
    return ~crc;
}

std::uint32_t Crc32(std::span<const std::byte> data, std::uint32_t crc)
{
    return Crc32(data.data(), data.size(), crc);
}

}  // namespace Ostrand::Platform
