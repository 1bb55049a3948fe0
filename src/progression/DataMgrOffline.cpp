/*
 * Tracks how long the player has been away and how much gold a minute of that time is worth. The
 * start time lives in the account record, where 0 means the clock has not started. InitOffline has
 * to run with the feature unlocked before GetOfflineTime returns anything but 0.
 */
#include "progression/DataMgrOffline.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "config/output/CfgOfflineReward.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrShop.h"

namespace Ostrand::Game
{

void DataMgrOffline::InitOffline()
{
    AccountData* data = Core().Data();
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    if (data == nullptr || unlocks == nullptr || unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::OfflineReward))
    {
        return;
    }
    if (!data->OfflineData)
    {
        SetOfflineInitialData();
    }
    if (data->OfflineData->recoveryTime == 0)
    {
        // Set only while it is 0, so a repeated call leaves a running clock alone.
        data->OfflineData->recoveryTime = static_cast<int>(TimeHelper::GetTimeStamp());
    }
}

void DataMgrOffline::SetOfflineInitialData()
{
    AccountData* data = Core().Data();
    if (data == nullptr)
    {
        return;
    }
    // Replaces any idle data already held, which is why InitOffline calls this only when there is
    // none.
    OfflineData& offline = data->OfflineData.emplace();
    offline.weapons.emplace();
    offline.adWeapons.emplace();
}

Platform::BigInteger DataMgrOffline::GetOfflineMinuteCoin() const
{
    const AccountData* record = Core().Data();
    auto* table = Cfg::Output::TbOfflineReward::Instance();
    if (record == nullptr || table == nullptr)
    {
        return 0;
    }
    for (const Cfg::Output::CfgOfflineReward* row : table->DataList())
    {
        if (row->Id >= record->MainStageId)
        {
            const int minutes = row->GoldCollectTime / 60;
            // Whole minutes only: 150 seconds count as 2, so 100 gold gives 50 a minute. Under 60
            // seconds the minutes are 0, and the test avoids dividing by it.
            return minutes > 0 ? row->GoldCollectNum / minutes : Platform::BigInteger(0);
        }
    }
    return 0;
}

int DataMgrOffline::GetOfflineTime() const
{
    const AccountData* data = Core().Data();
    if (data == nullptr || !data->OfflineData || data->OfflineData->recoveryTime == 0)
    {
        return 0;
    }
    const std::int64_t seconds = TimeHelper::GetTimeStamp() - data->OfflineData->recoveryTime;
    return static_cast<int>(std::clamp<std::int64_t>(seconds, INT_MIN, INT_MAX));
}

int DataMgrOffline::GetOfflineAdditionSecond()
{
    Family<DataMgrShop>().CheckShopTimeExpire();
    return 0;
}

}  // namespace Ostrand::Game
