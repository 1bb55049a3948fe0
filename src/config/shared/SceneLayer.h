#pragma once

#include "config/ConfigRecord.h"
#include "config/shared/Interval.h"

#include <string>
#include <vector>

namespace Cfg
{

// One scrolling layer of a battle scene: height (hundredths of a unit), drawing order (also its key
// within the scene), scroll speed in percent of the ground's, an unread flag, the gap between
// pieces and the asset paths of the pieces.
struct SceneLayer : ConfigRecord<SceneLayer, "SceneLayer">
{
    std::int32_t AnchorHeight = 0;
    std::int32_t Order = 0;
    std::int32_t Rate = 0;
    bool IsRandom = false;
    Interval ItemGap;
    std::vector<std::string> Items;

    template <class V>
    void Visit(V& v)
    {
        v("AnchorHeight", AnchorHeight);
        v("Order", Order);
        v("Rate", Rate);
        v("IsRandom", IsRandom);
        v("ItemGap", ItemGap);
        v("Items", Items);
    }
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::SceneLayer)
