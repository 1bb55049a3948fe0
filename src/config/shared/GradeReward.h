#pragma once

#include "config/ConfigRecord.h"

namespace Cfg
{

// One step of a rewarded-ad reward ladder: its level, the experience that completes it, the
// reward amount at that step.
struct GradeReward : ConfigRecord<GradeReward, "GradeReward">
{
    std::int32_t Level = 0;
    std::int32_t Exp = 0;
    std::int32_t RewardNum = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Level", Level);
        v("Exp", Exp);
        v("RewardNum", RewardNum);
    }
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::GradeReward)
