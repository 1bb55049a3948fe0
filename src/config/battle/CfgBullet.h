/*
 * Describes a bullet row and the table that finds it by Id. Visit is the one list of the fields: a
 * reader passed to it fills them in, so a new field needs both a member and a line there.
 */
#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

#include <string>

namespace Cfg::Battle
{

// A projectile. Lengths are in hundredths of a world unit, the delays in 1/10000 s.
struct CfgBullet : ConfigRecord<CfgBullet, "Battle.CfgBullet">
{
    std::int32_t Id = 0;
    std::int32_t FlyType = 0;  // 0 level, 1 arc, 2 drop
    std::int32_t DeltaHeight = 0;
    bool MainAxisY = false;
    bool ArrivedHit = false;
    std::int32_t Speed = 0;
    // A length: 150 is 1.5 world units.
    std::int32_t HitRange = 0;
    // A delay: 2500 is a quarter of a second.
    std::int32_t DelayMove = 0;
    std::int32_t DelayHide = 0;
    bool HitShake = false;
    bool HitNoRotatation = false;
    std::string ResPath;
    std::string HitEffectPath;

    template <class V>
    void Visit(V& v)
    {
        // ReadRow places the reader at the row's start and then calls Visit once, so this order
        // has to match the order of the fields in the data file.
        v("Id", Id);
        v("FlyType", FlyType);
        v("DeltaHeight", DeltaHeight);
        v("MainAxisY", MainAxisY);
        v("ArrivedHit", ArrivedHit);
        v("Speed", Speed);
        v("HitRange", HitRange);
        v("DelayMove", DelayMove);
        v("DelayHide", DelayHide);
        v("HitShake", HitShake);
        v("HitNoRotatation", HitNoRotatation);
        v("ResPath", ResPath);
        v("HitEffectPath", HitEffectPath);
    }
};

struct TbBullet final : MapTable<TbBullet, CfgBullet, &CfgBullet::Id, "Battle.TbBullet">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Battle

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Battle::CfgBullet)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Battle::TbBullet)
