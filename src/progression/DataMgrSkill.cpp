#include "progression/DataMgrSkill.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrSkill::InitSkill()
{
    Platform::StandIn("DataMgrSkill", "InitSkill");
}

void DataMgrSkill::SetSkillInitialData()
{
    Platform::StandIn("DataMgrSkill", "SetSkillInitialData");
}

}  // namespace Ostrand::Game
