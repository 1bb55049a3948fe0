/*
 * Walks an ad configuration's reward ladder for a given experience, and finds a configuration by
 * its ad type.
 */
#include "config/output/CfgAdConfig.h"

#include <stdexcept>
#include "config/TableCode.h"

namespace Cfg::Output
{

bool CfgAdConfig::GetLvAndExp(std::int32_t exp, std::int32_t& currExp, const GradeReward*& gradeReward) const
{
    if (AdRewards.empty())
        throw std::out_of_range("ad configuration " + std::to_string(Id) + " has no reward step");
    // Only a starting value: both returns inside the loop set the step again.
    gradeReward = &AdRewards.front();
    for (std::size_t i = 0; i < AdRewards.size(); ++i)
    {
        const GradeReward& step = AdRewards[i];
        // 64-bit, so that no experience or Exp of the data overflows the subtraction.
        const std::int64_t left = static_cast<std::int64_t>(exp) - step.Exp;
        // With steps of 10 and 20, experience 25 pays the first step, leaves 15, falls short of
        // the second and returns it with currExp 15.
        if (left < 0)
        {
            gradeReward = &step;
            currExp = exp;
            return false;
        }
        // The last step is paid too, so any surplus is dropped: with steps of 10 and 20, both 30
        // and 40 give currExp 0 and true.
        if (i + 1 == AdRewards.size())
        {
            gradeReward = &step;
            currExp = 0;
            return true;
        }
        exp = static_cast<std::int32_t>(left);
    }
    return false;  // not reached: the last step returns
}

const CfgAdConfig* TbAdConfig::GetByAdType(Cfg::AdType adType)
{
    for (const CfgAdConfig* row : DataList())
        if (row->AdType == adType)
            return row;
    return nullptr;
}

}  // namespace Cfg::Output

OSTRAND_CONFIG_RECORD_CODE(Cfg::Output::CfgAdConfig)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Output, TbAdConfig)
