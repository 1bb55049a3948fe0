#pragma once

#include <tsl/ordered_map.h>

#include <functional>

namespace Ostrand::Platform
{

// Hash map that iterates in insertion order; the player record's maps are written in that order.
// A new key goes to the end, assigning an existing key keeps its place, and `erase` keeps the
// order of the rest (O(n)). Iterators give const pairs: change a value through `it.value()`,
// `operator[]` or `at`.
template <class Key, class T, class Hash = std::hash<Key>, class KeyEqual = std::equal_to<Key>>
using OrderedMap = tsl::ordered_map<Key, T, Hash, KeyEqual>;

}  // namespace Ostrand::Platform
