#include "liveops/DataMgrChapterGift.h"

namespace Ostrand::Game
{

void DataMgrChapterGift::InitChapterGift() {}

void DataMgrChapterGift::SetChapterGiftData() {}

}  // namespace Ostrand::Game
