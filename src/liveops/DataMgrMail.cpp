#include "liveops/DataMgrMail.h"

namespace Ostrand::Game
{

void DataMgrMail::InitMail() {}

void DataMgrMail::SetMailData() {}

Platform::Task<bool> DataMgrMail::RemoveLimitTimeMail()
{
    co_return false;
}

void DataMgrMail::AddMail() {}

void DataMgrMail::RefMailRedPoint() {}

}  // namespace Ostrand::Game
