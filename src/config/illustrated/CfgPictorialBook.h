#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/PropsType.h"
#include "config/enums/StatsType.h"
#include "config/shared/GradeValue.h"
#include "config/shared/LockCfg.h"

#include <vector>

namespace Cfg::Illustrated
{

// One entry of the collection book: a group of collection items that together raise one stat by
// UpgradeValue at the entry's level (0: not yet raised).
struct CfgPictorialBook : ConfigRecord<CfgPictorialBook, "Illustrated.CfgPictorialBook">
{
    std::int32_t Id = 0;
    Cfg::LockCfg LockCfg;
    Cfg::PropsType PropsType{};
    Cfg::StatsType StatsType{};
    std::vector<std::int32_t> Ids;  // props ids of the grouped items
    bool IsRatio = false;
    GradeValue UpgradeValue;
    std::int32_t Name = 0;  // text id

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("LockCfg", LockCfg);
        v("PropsType", PropsType);
        v("StatsType", StatsType);
        v("Ids", Ids);
        v("IsRatio", IsRatio);
        v("UpgradeValue", UpgradeValue);
        v("Name", Name);
    }
};

struct TbPictorialBook final
    : MapTable<TbPictorialBook, CfgPictorialBook, &CfgPictorialBook::Id, "Illustrated.TbPictorialBook">
{
    using MapTable::MapTable;
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Illustrated

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Illustrated::CfgPictorialBook)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Illustrated::TbPictorialBook)
