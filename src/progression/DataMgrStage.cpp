#include "progression/DataMgrStage.h"

namespace Ostrand::Game
{

void DataMgrStage::InitStage() {}

}  // namespace Ostrand::Game
