#pragma once

#include "config/ConfigRecord.h"
#include "config/enums/LockType.h"

#include <cstddef>
#include <string>
#include <string_view>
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

    // The builder's check of a collectable's route, in row `row` of the table `ownTable`: FrontId
    // names a row of that same table, LockParams[0] the ad configuration (Ad) or the shop item (Pay,
    // Package) that unlocks it.
    void CheckRoute(TableChecks& checks, std::string_view ownTable, std::size_t row,
                    const std::string& field) const;

    // The same check of LockParams[0] alone, for a lock whose FrontId is not a row id.
    void CheckUnlocker(TableChecks& checks, std::string_view ownTable, std::size_t row,
                       const std::string& field) const;
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::LockCfg)
