#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Ostrand::Platform
{

// CRC-32 (IEEE 802.3, the zlib polynomial), as stored in asset package manifests.
std::uint32_t Crc32(std::span<const std::byte> data, std::uint32_t crc = 0);
std::uint32_t Crc32(const void* data, std::size_t size, std::uint32_t crc = 0);

}  // namespace Ostrand::Platform
