/*
 * Tracks which milestone stages have had their gift claimed, as a list of stage ids in the account
 * record, and derives the badge from it. The badge is recomputed at load and after each recorded
 * claim by comparing the guide table with the highest main stage and the claimed ids. Other
 * changes, such as reaching a new stage, need their own call to the check.
 */
#include "liveops/DataMgrChapterGift.h"

#include <algorithm>

#include "config/output/CfgDogAdvGuide.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"

namespace Ostrand::Game
{

void DataMgrChapterGift::InitChapterGift()
{
    AccountData* data = Core().Data();
    if (data && !data->ChapterGift)
    {
        data->ChapterGift.emplace();
    }
    CheckChapterGiftRedPoint();
}

void DataMgrChapterGift::SetChapterGiftData()
{
    if (AccountData* data = Core().Data())
    {
        data->ChapterGift = std::vector<int>{};
    }
}

bool DataMgrChapterGift::IsRecChapterGiftData(int stageId) const
{
    const AccountData* data = Core().Data();
    return data && data->ChapterGift &&
           std::find(data->ChapterGift->begin(), data->ChapterGift->end(), stageId) != data->ChapterGift->end();
}

// Appends without looking for the id first, so the caller asks IsRecChapterGiftData before
// granting.
void DataMgrChapterGift::RecordChapterGiftData(int stageId)
{
    AccountData* data = Core().Data();
    if (!data)
    {
        return;
    }
    if (!data->ChapterGift)
    {
        data->ChapterGift.emplace();
    }
    data->ChapterGift->push_back(stageId);
    // Must follow the append, because the check reads the list: before it, the gift just claimed
    // would still light the badge.
    CheckChapterGiftRedPoint();
    Core().SaveData(false);
}

void DataMgrChapterGift::CheckChapterGiftRedPoint()
{
    RedDotMgr* dots = RedDotMgr::Instance();
    const AccountData* data = Core().Data();
    if (!dots || !data)
    {
        return;
    }
    // Resetting first means that each later return, for a locked system, a missing table or no
    // open gift, leaves the badge reset.
    dots->ResetRedDotNode(RedDotMgr::ChapterGift);
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    auto* table = Cfg::Output::TbDogAdvGuide::Instance();
    // Without an unlock manager the system counts as open here.
    if (!table || (unlocks && unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::DogAdvGuide)))
    {
        return;
    }
    for (const Cfg::Output::CfgDogAdvGuide* row : table->DataList())
    {
        // The comparison includes the stage itself: with MaxMainStageId at 10, the gift of stage
        // 10 is open and that of 11 is not. One match is enough.
        if (row->StageId <= data->MaxMainStageId && !IsRecChapterGiftData(row->StageId))
        {
            dots->ShowRedDotNode(RedDotMgr::ChapterGift);
            return;
        }
    }
}

}  // namespace Ostrand::Game
