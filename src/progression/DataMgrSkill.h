#pragma once

#include "core/data/DataMgrFamily.h"
#include "platform/BigInteger.h"

namespace Ostrand::Game
{

// Skills: levels, slots and their attack bonus. A part of DataMgr.
class DataMgrSkill : public DataMgrFamily
{
public:
    void InitSkill();
    void SetSkillInitialData();

    // Stat cache of the final stats: the owned skills' ATK ratio, basis points.
    Platform::BigInteger SkillAtkStatsEnhance;
};

}  // namespace Ostrand::Game
