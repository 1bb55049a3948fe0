#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Skills: levels, slots and their attack bonus. A part of DataMgr.
class DataMgrSkill : public DataMgrFamily
{
public:
    void InitSkill();
    void SetSkillInitialData();
};

}  // namespace Ostrand::Game
