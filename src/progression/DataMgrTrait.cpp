#include "progression/DataMgrTrait.h"

namespace Ostrand::Game
{

void DataMgrTrait::InitTrait() {}

void DataMgrTrait::SetTraitInitialData() {}

}  // namespace Ostrand::Game
