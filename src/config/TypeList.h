#pragma once

namespace Cfg
{

// A list of types, for code that works on every table of a list.
template <class... T>
struct TypeList
{
};

}  // namespace Cfg
