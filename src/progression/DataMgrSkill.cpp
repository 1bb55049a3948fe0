#include "progression/DataMgrSkill.h"

namespace Ostrand::Game
{

void DataMgrSkill::InitSkill() {}

void DataMgrSkill::SetSkillInitialData() {}

}  // namespace Ostrand::Game
