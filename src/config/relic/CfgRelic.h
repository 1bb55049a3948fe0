#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/RarityType.h"
#include "config/enums/RelicClass.h"
#include "config/enums/RelicType.h"
#include "config/shared/GradeValue.h"
#include "config/shared/LockCfg.h"

#include <string>
#include <vector>

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Relic
{

// One relic; Id is also the Index of its props entry. The relic draw takes, in row order, the first
// relic with LockType None that the player does not own.
struct CfgRelic : ConfigRecord<CfgRelic, "Relic.CfgRelic">
{
    std::int32_t Id = 0;
    RarityType Rarity{};
    BigInteger Cost;  // relic coins of the draw
    Cfg::LockCfg LockCfg;
    GradeValue OwnedEffect;           // by relic level
    std::int64_t MaxOwnedEffect = 0;  // in place of OwnedEffect at the class's MaxLevel
    std::string IconPath;
    RelicClass Class{};
    RelicType Type{};
    std::int32_t Name = 0;  // text id
    std::int32_t Desc = 0;  // text id
    std::vector<std::int32_t> Params;
    std::vector<GradeValue> GradeParams;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Rarity", Rarity);
        v("Cost", Cost);
        v("LockCfg", LockCfg);
        v("OwnedEffect", OwnedEffect);
        v("MaxOwnedEffect", MaxOwnedEffect);
        v("IconPath", IconPath);
        v("Class", Class);
        v("Type", Type);
        v("Name", Name);
        v("Desc", Desc);
        v("Params", Params);
        v("GradeParams", GradeParams);
    }
};

struct TbRelic final : MapTable<TbRelic, CfgRelic, &CfgRelic::Id, "Relic.TbRelic">
{
    using MapTable::MapTable;
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Relic

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Relic::CfgRelic)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Relic::TbRelic)
