#pragma once

#include "config/ConfigRecord.h"
#include "config/enums/ShopItemType.h"

#include <string>

namespace Cfg
{

// One content line of a shop offer: what it grants, the props id for a prop, the amount and a
// background path.
struct ShopItem : ConfigRecord<ShopItem, "ShopItem">
{
    ShopItemType Type{};
    std::int32_t Index = 0;
    std::int32_t Num = 0;
    std::string BgPath;

    template <class V>
    void Visit(V& v)
    {
        v("Type", Type);
        v("Index", Index);
        v("Num", Num);
        v("BgPath", BgPath);
    }

    // "x5" for most props; for an idle-gold prop the amount followed by the word for hours.
    std::string GetNumStr() const;
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::ShopItem)
