#include "liveops/DataMgrMail.h"

namespace Ostrand::Game
{

void DataMgrMail::InitMail() {}

void DataMgrMail::SetMailData() {}

}  // namespace Ostrand::Game
