#pragma once

#include "config/ConfigRecord.h"

#include <string>

namespace Cfg
{

// The look of a summon machine for one props kind: an HTML colour text for the light and three
// props ids whose icons decorate it.
struct ShopGetStyle : ConfigRecord<ShopGetStyle, "ShopGetStyle">
{
    std::string BgColor;
    std::int32_t Icon1 = 0;
    std::int32_t Icon2 = 0;
    std::int32_t Icon3 = 0;

    template <class V>
    void Visit(V& v)
    {
        v("BgColor", BgColor);
        v("Icon1", Icon1);
        v("Icon2", Icon2);
        v("Icon3", Icon3);
    }
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::ShopGetStyle)
