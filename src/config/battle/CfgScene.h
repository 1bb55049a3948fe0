#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/shared/SceneLayer.h"
#include "platform/Vector.h"

#include <vector>

namespace Cfg::Battle
{

// A battle scene: the colour of the camera's environment mask (red, green, blue in 0 to 255) and
// the parallax layers.
struct CfgScene : ConfigRecord<CfgScene, "Battle.CfgScene">
{
    std::int32_t Id = 0;
    Ostrand::Platform::Vector3 EnvironmentColor;
    std::vector<SceneLayer> Layers;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("EnvironmentColor", EnvironmentColor);
        v("Layers", Layers);
    }
};

struct TbScene final : MapTable<TbScene, CfgScene, &CfgScene::Id, "Battle.TbScene">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Battle

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Battle::CfgScene)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Battle::TbScene)
