#pragma once

#include <tsl/ordered_map.h>

#include <functional>

namespace Cfg
{

// The map of design data: iteration follows insertion, which is the file order.
template <class Key, class Value, class Hash = std::hash<Key>>
using OrderedMap = tsl::ordered_map<Key, Value, Hash>;

}  // namespace Cfg
