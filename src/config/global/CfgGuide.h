#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/global/CfgGuideStep.h"
#include "config/shared/GuideConfig.h"

#include <string>
#include <vector>

namespace Cfg::Global
{

// One tutorial guide.
struct CfgGuide : ConfigRecord<CfgGuide, "Global.CfgGuide">
{
    std::int32_t Id = 0;
    std::vector<GuideConfig> Conditions;  // all must hold for the guide to start
    std::vector<GuideConfig> Triggers;    // game events that queue the guide
    std::string StartUI;                  // the window that must be on top; empty: any
    std::int32_t FirstStep = 0;
    const CfgGuideStep* FirstStep_Ref = nullptr;
    bool IsWeak = false;          // false: a main guide, one at a time in list order
    bool ShowFailedTips = false;  // the lost-stage tips still show while this main guide runs

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Conditions", Conditions);
        v("Triggers", Triggers);
        v("StartUI", StartUI);
        v("FirstStep", FirstStep, Ref<TbGuideStep>(FirstStep_Ref));
        v("IsWeak", IsWeak);
        v("ShowFailedTips", ShowFailedTips);
    }
};

struct TbGuide final : MapTable<TbGuide, CfgGuide, &CfgGuide::Id, "Global.TbGuide">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Global

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Global::CfgGuide)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Global::TbGuide)
