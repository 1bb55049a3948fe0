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
}  // namespace detail

// The full name of a type with "." between namespaces, e.g. "Ostrand.Game.FsmInitialize" (the form
// the game uses to name states and windows). Taken from the compiler (GCC and Clang).
template <class T>
std::string TypeName()
{
    std::string_view raw = detail::RawTypeName<T>();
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

}  // namespace Ostrand::Platform
