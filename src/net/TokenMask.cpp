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
    const std::size_t length = units.size();
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^
                                     static_cast<unsigned char>(units[i % length] & 0xFF));
    }
    return true;
}

}  // namespace Ostrand::Game
