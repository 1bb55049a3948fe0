#pragma once

#include <string>

#include "platform/OrderedMap.h"

namespace Ostrand::Game
{

// The content of one scope of the device store. The same key may live in more than one map; each
// typed getter looks only in its own.
struct LocalData
{
    Platform::OrderedMap<std::string, int> IntDatas;
    Platform::OrderedMap<std::string, float> FloatDatas;
    Platform::OrderedMap<std::string, std::string> StringDatas;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("IntDatas", s.IntDatas);
        v("FloatDatas", s.FloatDatas);
        v("StringDatas", s.StringDatas);
    }
    bool operator==(const LocalData&) const = default;
};

}  // namespace Ostrand::Game
