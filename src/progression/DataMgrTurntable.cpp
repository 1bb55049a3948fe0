#include "progression/DataMgrTurntable.h"

namespace Ostrand::Game
{

void DataMgrTurntable::InitTurntable() {}

void DataMgrTurntable::SetTurntableInitialData() {}

}  // namespace Ostrand::Game
