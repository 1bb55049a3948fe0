#include "progression/DataMgrAd.h"

namespace Ostrand::Game
{

void DataMgrAd::InitAd() {}

void DataMgrAd::SetAdInitialData() {}

}  // namespace Ostrand::Game
