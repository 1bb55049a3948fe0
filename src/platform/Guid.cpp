#include "platform/Guid.h"

namespace Ostrand::Platform
{

std::string Guid::NewText(Random& random)
{
    unsigned char bytes[16];
    for (int i = 0; i < 16; i += 8)
    {
        const std::uint64_t word = random.NextUInt64();
        for (int j = 0; j < 8; ++j)
            bytes[i + j] = static_cast<unsigned char>(word >> (8 * j));
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant

    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i)
    {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text.push_back('-');
        text.push_back(Hex[bytes[i] >> 4]);
        text.push_back(Hex[bytes[i] & 0x0F]);
    }
    return text;
}

}  // namespace Ostrand::Platform
