#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/AdType.h"
#include "config/shared/GradeReward.h"

#include <vector>

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Output
{

// One rewarded-ad placement: its limits, its timer and its reward ladder. The player record keeps
// per Id the ads watched today and ever and one timer.
struct CfgAdConfig : ConfigRecord<CfgAdConfig, "Output.CfgAdConfig">
{
    std::int32_t Id = 0;
    Cfg::AdType AdType{};
    std::int32_t AdTime = 0;  // seconds to the next ad, or the length of the timed effect the ad starts
    std::int32_t DayFreeCnt = 0;
    std::int32_t AdFirstFreeTime = 0;  // above 0: replaces AdTime after the very first ad
    std::int32_t AdTimesLimit = 0;
    std::int32_t AdText = 0;  // text id
    std::vector<GradeReward> AdRewards;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("AdType", AdType);
        v("AdTime", AdTime);
        v("DayFreeCnt", DayFreeCnt);
        v("AdFirstFreeTime", AdFirstFreeTime);
        v("AdTimesLimit", AdTimesLimit);
        v("AdText", AdText);
        v("AdRewards", AdRewards);
    }

    // The step of the reward ladder that an experience reaches, and the experience left within it.
    // True once the last step is completed, its own Exp paid too (at once when that Exp is 0). An
    // empty ladder raises std::out_of_range.
    bool GetLvAndExp(std::int32_t exp, std::int32_t& currExp, const GradeReward*& gradeReward) const;
};

struct TbAdConfig final : MapTable<TbAdConfig, CfgAdConfig, &CfgAdConfig::Id, "Output.TbAdConfig">
{
    using MapTable::MapTable;

    // The first row in index order whose placement is adType; none when no row has it.
    const CfgAdConfig* GetByAdType(Cfg::AdType adType);

    // Every row climbs its ladder: each needs a step.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Output

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Output::CfgAdConfig)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Output::TbAdConfig)
