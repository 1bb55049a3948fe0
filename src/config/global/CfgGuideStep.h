#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/GuideActionType.h"
#include "config/shared/GuideConfig.h"

#include <string>
#include <vector>

namespace Cfg::Global
{

// One step of a tutorial guide. A step whose id is above 899999 shows no tutorial overlay and
// only announces its start.
struct CfgGuideStep : ConfigRecord<CfgGuideStep, "Global.CfgGuideStep">
{
    std::int32_t Id = 0;
    std::int32_t GuideId = 0;
    std::int32_t NextId = 0;  // 0 ends the guide after this step
    bool PauseBattle = false;
    std::vector<GuideConfig> Conditions;  // all must hold, else the step is skipped
    std::vector<GuideConfig> Triggers;    // empty: the action starts at once
    float ActionDelay = 0;                // seconds between the action's start and its showing
    GuideActionType ActionType{};
    std::vector<std::string> ActionParams;  // parsed by the tutorial overlay per ActionType

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("GuideId", GuideId);
        v("NextId", NextId);
        v("PauseBattle", PauseBattle);
        v("Conditions", Conditions);
        v("Triggers", Triggers);
        v("ActionDelay", ActionDelay);
        v("ActionType", ActionType);
        v("ActionParams", ActionParams);
    }
};

struct TbGuideStep final : MapTable<TbGuideStep, CfgGuideStep, &CfgGuideStep::Id, "Global.TbGuideStep">
{
    using MapTable::MapTable;

    // A guide moving on reads its next step.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Global

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Global::CfgGuideStep)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Global::TbGuideStep)
