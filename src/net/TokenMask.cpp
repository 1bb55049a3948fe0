#include "net/TokenMask.h"

#include "platform/Utf8.h"

namespace Ostrand::Game
{

bool MaskWithToken(std::string& bytes, std::string_view token)
{
    const std::u16string units = Platform::Utf8::ToUtf16(token);
    if (units.empty())
    {
        return false;
    }
    // The key repeats over the text; walking it with its own index keeps a division off every byte.
    const std::size_t length = units.size();
    std::size_t k = 0;
    for (char& byte : bytes)
    {
        byte = static_cast<char>(static_cast<unsigned char>(byte) ^ static_cast<unsigned char>(units[k] & 0xFF));
        if (++k == length)
        {
            k = 0;
        }
    }
    return true;
}

}  // namespace Ostrand::Game
