#pragma once

#include "config/ConfigBuffer.h"
#include "config/EnumTraits.h"

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Cfg
{

// Reading and naming the keys of index files: an int, an enumeration number or a string.
template <class K>
K ReadKey(ConfigBuffer& buffer)
{
    if constexpr (std::is_same_v<K, std::string>)
        return buffer.ReadString();
    else
        return static_cast<K>(buffer.ReadInt());
}

template <class K>
std::string KeyText(const K& key)
{
    if constexpr (std::is_same_v<K, std::string>)
        return "\"" + key + "\"";
    else if constexpr (ConfigEnum<K>)
        return EnumToString(key);
    else
        return std::to_string(static_cast<std::int64_t>(key));
}

template <class K1, class K2>
std::string KeyText(const std::pair<K1, K2>& key)
{
    return "(" + KeyText(key.first) + ", " + KeyText(key.second) + ")";
}

struct PairHash
{
    template <class K1, class K2>
    std::size_t operator()(const std::pair<K1, K2>& key) const
    {
        const std::size_t a = std::hash<K1>{}(key.first);
        const std::size_t b = std::hash<K2>{}(key.second);
        return a ^ (b + 0x9E3779B97F4A7C15ull + (a << 6) + (a >> 2));
    }
};

// Row offsets by key, in order of first occurrence in the index file.
template <class K, class Hash = std::hash<K>>
using IndexMap =
    tsl::ordered_map<K, std::int32_t, Hash, std::equal_to<K>, std::allocator<std::pair<K, std::int32_t>>,
                     std::vector<std::pair<K, std::int32_t>>>;

// The keys of an index map, in order.
template <class K, class Hash>
std::vector<K> KeysOf(const IndexMap<K, Hash>& index)
{
    std::vector<K> keys;
    keys.reserve(index.size());
    for (const auto& entry : index)
        keys.push_back(entry.first);
    return keys;
}

}  // namespace Cfg
