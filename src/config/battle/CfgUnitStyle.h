#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/battle/CfgBullet.h"
#include "config/enums/SoundType.h"
#include "platform/Vector.h"

#include <functional>
#include <string>
#include <utility>

namespace Ostrand::Platform
{
class SkeletonGraphic;
}

namespace Cfg::Battle
{

// The look of a unit: its skeleton, shadow, HP bar, muzzle and effects. Lengths are in hundredths
// of a world unit.
struct CfgUnitStyle : ConfigRecord<CfgUnitStyle, "Battle.CfgUnitStyle">
{
    using Vector2 = Ostrand::Platform::Vector2;

    std::int32_t Id = 0;
    std::int32_t Name = 0;  // text id; not shown
    SoundType AtkSfx{};
    std::int32_t Bullet = 0;  // 0: strikes without a projectile
    const CfgBullet* Bullet_Ref = nullptr;
    Vector2 ShootPos;
    std::int32_t Height = 0;
    std::int32_t ShadowType = 0;
    Vector2 ShadowSize;
    std::int32_t HpBarType = 0;  // 0 short, 1 long with the value, 2 none
    float Scale = 0;
    std::string Skin;
    std::string ResPath;
    Vector2 HittedEffPos;
    std::string HittedEffPath;
    std::string DeathEffPath;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Name", Name);
        v("AtkSfx", AtkSfx);
        v("Bullet", Bullet, Ref<TbBullet>(Bullet_Ref));
        v("ShootPos", ShootPos);
        v("Height", Height);
        v("ShadowType", ShadowType);
        v("ShadowSize", ShadowSize);
        v("HpBarType", HpBarType);
        v("Scale", Scale);
        v("Skin", Skin);
        v("ResPath", ResPath);
        v("HittedEffPos", HittedEffPos);
        v("HittedEffPath", HittedEffPath);
        v("DeathEffPath", DeathEffPath);
    }

    using SkeletonLoaded = std::function<void(Ostrand::Platform::SkeletonGraphic&)>;

    // Shows the style in an interface skeleton: starts loading the skeleton data at ResPath from the
    // default asset package and returns; once loaded, the view takes the data, the skin Skin, the
    // scale (x mirrored when flipX) and loops "idle" on track 0, then onLoaded runs. A view destroyed
    // meanwhile is left alone; a load that fails is logged and leaves the view as it was, without
    // calling onLoaded.
    void SetSkeleton(Ostrand::Platform::SkeletonGraphic& skeleton, bool flipX,
                     SkeletonLoaded onLoaded = nullptr) const;
    // The name the screens call it by.
    void SetSpine(Ostrand::Platform::SkeletonGraphic& skeleton, bool flipX,
                  SkeletonLoaded onLoaded = nullptr) const
    {
        SetSkeleton(skeleton, flipX, std::move(onLoaded));
    }
};

struct TbUnitStyle final : MapTable<TbUnitStyle, CfgUnitStyle, &CfgUnitStyle::Id, "Battle.TbUnitStyle">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Battle

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Battle::CfgUnitStyle)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Battle::TbUnitStyle)
