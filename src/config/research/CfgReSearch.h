#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/StatsType.h"
#include "config/shared/GradeValue.h"
#include "config/shared/GradeValueM.h"

#include <string>
#include <vector>

namespace Cfg::ReSearch
{

// A research node, researched level by level for ore cubes and time; level L + 1 costs
// ResourceCost and TimeCost at L + 1, and level L gives Improvement at L.
struct CfgReSearch : ConfigRecord<CfgReSearch, "ReSearch.CfgReSearch">
{
    std::int32_t Id = 0;
    StatsType Type{};
    bool IsRatio = false;
    std::vector<std::int32_t> Condition;  // prerequisite nodes, each at its MaxLevel
    std::int32_t MaxLevel = 0;
    GradeValueM ResourceCost;
    GradeValueM TimeCost;  // seconds
    GradeValue Improvement;
    std::int32_t TitleId = 0;  // text id
    std::int32_t DesId = 0;    // text id
    std::string IconPath;
    std::string IconGrayPath;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Type", Type);
        v("IsRatio", IsRatio);
        v("Condition", Condition);
        v("MaxLevel", MaxLevel);
        v("ResourceCost", ResourceCost);
        v("TimeCost", TimeCost);
        v("Improvement", Improvement);
        v("TitleId", TitleId);
        v("DesId", DesId);
        v("IconPath", IconPath);
        v("IconGrayPath", IconGrayPath);
    }
};

struct TbReSearch final : MapTable<TbReSearch, CfgReSearch, &CfgReSearch::Id, "ReSearch.TbReSearch">
{
    using MapTable::MapTable;
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::ReSearch

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::ReSearch::CfgReSearch)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::ReSearch::TbReSearch)
