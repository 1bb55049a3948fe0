#pragma once

#include "config/ConfigRecord.h"
#include "config/battle/CfgEnemyModel.h"

#include <vector>

namespace Cfg
{

// The enemy models of one layer of a main stage.
struct LayerEnemies : ConfigRecord<LayerEnemies, "LayerEnemies">
{
    std::vector<std::int32_t> List;
    std::vector<const Battle::CfgEnemyModel*> List_Ref;

    template <class V>
    void Visit(V& v)
    {
        v("List", List, Ref<Battle::TbEnemyModel>(List_Ref));
    }
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::LayerEnemies)
