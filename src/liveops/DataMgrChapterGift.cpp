#include "liveops/DataMgrChapterGift.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrChapterGift::InitChapterGift()
{
    Platform::StandIn("DataMgrChapterGift", "InitChapterGift");
}

void DataMgrChapterGift::SetChapterGiftData()
{
    Platform::StandIn("DataMgrChapterGift", "SetChapterGiftData");
}

}  // namespace Ostrand::Game
