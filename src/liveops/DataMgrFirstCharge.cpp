/*
 * Pays out bought gifts one day at a time, using a counter per gift id in the account record. Each
 * payout call raises the counter, saves, then grants the list for that day and queues a window
 * showing it. No date is kept here, so the caller decides when a day has passed: calling twice
 * pays two days. Owning a gift means holding a prop with the gift's id, which is also what stops
 * the purchase window from being offered.
 */
#include "liveops/DataMgrFirstCharge.h"

#include "config/global/CfgProps.h"
#include "config/purchase/CfgFirstChargeGift.h"
#include "core/l10n/L10nHelper.h"
#include "core/popup/WindowPopupMgr.h"
#include "core/reward/RewardList.h"
#include "core/unlock/SystemUnLockMgr.h"

namespace Ostrand::Game
{

void DataMgrFirstCharge::InitFirstCharge()
{
    AccountData* data = Core().Data();
    if (data && !data->FirstChargeData)
    {
        data->FirstChargeData.emplace();
    }
}

// Replaces the whole structure, so the day counts of all gifts start over.
void DataMgrFirstCharge::SetFirstChrageInitialData()
{
    if (AccountData* data = Core().Data())
    {
        data->FirstChargeData = FirstChargeData{};
    }
}

void DataMgrFirstCharge::TrySendFirstChargeDailyRewards(int giftId)
{
    AccountData* data = Core().Data();
    auto* gifts = Cfg::Purchase::TbFirstChargeGift::Instance();
    const Cfg::Purchase::CfgFirstChargeGift* gift = gifts ? gifts->GetOrDefault(giftId) : nullptr;
    if (!data || !gift || Core().GetPropsNum(giftId) <= 0)
    {
        return;
    }
    InitFirstCharge();
    // A reference into the map, so the increment below writes straight to the record. A gift seen
    // for the first time starts at 0.
    int& paidOut = data->FirstChargeData->GiftDays[giftId];
    const int index = paidOut;
    // Counted and saved before the grant, so a day is already marked as paid when its props are
    // handed out. With 3 daily lists, the first call pays index 0 and leaves 1; the fourth has
    // index 3, raises the count to 4 and returns without a grant.
    ++paidOut;
    Core().SaveData(false);
    if (index < 0 || static_cast<std::size_t>(index) >= gift->DailyRewards.size())
    {
        return;
    }
    PropsDeltaList grant;
    RewardList shown;
    auto* props = Cfg::Global::TbProps::Instance();
    for (const Cfg::Item& item : gift->DailyRewards[static_cast<std::size_t>(index)])
    {
        grant.emplace_back(item.Id, item.Num);
        // An item without a props row is still granted but left out of the window, which needs the
        // row to display it.
        if (const Cfg::Global::CfgProps* row = props ? props->GetOrDefault(item.Id) : nullptr)
        {
            shown.emplace_back(row, item.Num);
        }
    }
    Core().HandlePropsDeltaList(grant, PropsDeltaType::Drop_FirstChargeDaily);
    if (WindowPopupMgr* popups = WindowPopupMgr::Instance())
    {
        popups->PushWindow(UICommGetName, {shown, 0, L10nHelper::GetLanguage(gift->RewardsTitle)});
    }
}

void DataMgrFirstCharge::SendAllFirstChargeDailyRewards()
{
    auto* gifts = Cfg::Purchase::TbFirstChargeGift::Instance();
    if (!gifts)
    {
        return;
    }
    // Gifts the player does not own are skipped inside the call, so their counts do not move.
    for (const Cfg::Purchase::CfgFirstChargeGift* gift : gifts->DataList())
    {
        TrySendFirstChargeDailyRewards(gift->Id);
    }
}

// Days count from 1 here, while the reward lists are indexed from 0: after one payout the count is
// 1, so day 1 is reached and day 2 is not. An unknown gift gives false.
bool DataMgrFirstCharge::DailyRewardsHasGot(int giftId, int day) const
{
    const AccountData* data = Core().Data();
    if (!data || !data->FirstChargeData)
    {
        return false;
    }
    auto it = data->FirstChargeData->GiftDays.find(giftId);
    return it != data->FirstChargeData->GiftDays.end() && it->second >= day;
}

void DataMgrFirstCharge::TryPopUpFirstChargeGift()
{
    auto* gifts = Cfg::Purchase::TbFirstChargeGift::Instance();
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    WindowPopupMgr* popups = WindowPopupMgr::Instance();
    if (!gifts || !popups)
    {
        return;
    }
    int position = 0;
    for (const Cfg::Purchase::CfgFirstChargeGift* gift : gifts->DataList())
    {
        // A gift counts as open when there is no unlock manager to ask.
        const bool open = !unlocks || !unlocks->CheckSystemIsLocked(gift->SystemType);
        if (open && Core().GetPropsNum(gift->Id) <= 0)
        {
            popups->PushWindow(UIFirstChargeName, {position});
            return;
        }
        // Counts the skipped rows too, since the window is given a place in the whole table: with
        // row 0 owned and row 1 locked, an open row 2 is passed as 2.
        ++position;
    }
}

}  // namespace Ostrand::Game
