#pragma once

#include "config/ConfigRecord.h"
#include "config/enums/LockType.h"

#include <vector>

namespace Cfg
{

// How an item or slot is unlocked. For a collectable, FrontId is the item of the same table that
// must be unlocked first (0 for none); for an ad-locked slot, the 1-based number of the ordinary
// slot that must be unlocked. LockParams[0] is the ad configuration (Ad) or the shop item (Pay,
// Package).
struct LockCfg : ConfigRecord<LockCfg, "LockCfg">
{
    std::int32_t FrontId = 0;
    Cfg::LockType LockType{};
    std::vector<std::int32_t> LockParams;

    template <class V>
    void Visit(V& v)
    {
        v("FrontId", FrontId);
        v("LockType", LockType);
        v("LockParams", LockParams);
    }
};

}  // namespace Cfg
