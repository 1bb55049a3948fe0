#include "liveops/DataMgrDaily7.h"

namespace Ostrand::Game
{

void DataMgrDaily7::InitDaily7() {}

void DataMgrDaily7::SetDaily7Data() {}

}  // namespace Ostrand::Game
