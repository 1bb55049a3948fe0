#pragma once

#include <string>
#include <string_view>

namespace Ostrand::Platform
{

namespace detail
{
template <class T>
constexpr std::string_view RawTypeName()
{
    return __PRETTY_FUNCTION__;
}

// "a::b::C" inside the compiler's signature of RawTypeName<T> becomes "a.b.C".
inline std::string DottedTypeName(std::string_view raw)
{
    std::string_view::size_type begin = raw.find("T = ");
    if (begin == std::string_view::npos)
    {
        return std::string(raw);
    }
    begin += 4;
    std::string_view::size_type end = raw.find_first_of(";]", begin);
    std::string_view name = raw.substr(begin, end - begin);
    std::string result;
    result.reserve(name.size());
    for (std::string_view::size_type i = 0; i < name.size(); ++i)
    {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':')
        {
            result += '.';
            ++i;
        }
        else
        {
            result += name[i];
        }
    }
    return result;
}
}  // namespace detail

// The full name of a type with "." between namespaces, e.g. "Ostrand.Game.FsmInitialize" (the form
// the game uses to name states and windows). Taken from the compiler (GCC and Clang), worked out once
// per type: the player's moves and the windows ask for names every frame. Never destroyed, as
// singletons name themselves while the process ends.
template <class T>
const std::string& TypeName()
{
    static const std::string* const name = new std::string(detail::DottedTypeName(detail::RawTypeName<T>()));
    return *name;
}

}  // namespace Ostrand::Platform
