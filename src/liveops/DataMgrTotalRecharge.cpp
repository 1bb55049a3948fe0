/*
 * Runs the cumulative recharge activity on three pieces of saved state: the end time, the tiers
 * already granted and the flag of the daily free item. Loading starts the activity if it may
 * start, mails what an ended one still owes, then builds and refreshes the red dots; an unlock
 * message can start it later. The money total is summed from the shop record's day entries on
 * demand, so no second counter has to be kept in step. Claims and the mail mark tiers in the same
 * list, which is what keeps a tier from being granted by both.
 */
#include "liveops/DataMgrTotalRecharge.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "config/global/CfgProps.h"
#include "config/ranking/CfgTotalChargeRewards.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/popup/WindowPopupMgr.h"
#include "core/reddot/RedDotMgr.h"
#include "core/reward/RewardList.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrFirstCharge.h"
#include "platform/Format.h"
#include "platform/Guid.h"

namespace Ostrand::Game
{

namespace
{

const Cfg::Ranking::CfgTotalChargeRewards* Settings()
{
    // Null without the table, so callers test the result before reading Duration, Rewards or
    // FreeItem.
    auto* table = Cfg::Ranking::TbTotalChargeRewards::Instance();
    return table ? &table->Data() : nullptr;
}

bool Locked()
{
    // Without an unlock manager the feature counts as unlocked.
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    return unlocks && unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::TotalRecharge);
}

// Grants the items in one list change and queues the reward window with them.
void GrantAndShow(DataMgrCore& core, const std::vector<Cfg::Item>& items, PropsDeltaType reason)
{
    // Two lists are built because they can differ: every item goes into the grant, while an item
    // without a props row has nothing to display and is left out of the window. Saving is left to
    // the caller, which has changed the record as well.
    PropsDeltaList grant;
    RewardList shown;
    auto* props = Cfg::Global::TbProps::Instance();
    for (const Cfg::Item& item : items)
    {
        grant.emplace_back(item.Id, item.Num);
        if (const Cfg::Global::CfgProps* row = props ? props->GetOrDefault(item.Id) : nullptr)
        {
            shown.emplace_back(row, item.Num);
        }
    }
    core.HandlePropsDeltaList(grant, reason);
    if (WindowPopupMgr* popups = WindowPopupMgr::Instance())
    {
        popups->PushWindow(DataMgrFirstCharge::UICommGetName, {shown});
    }
}

}  // namespace

void DataMgrTotalRecharge::InitTotalRecharge()
{
    AccountData* data = Core().Data();
    if (!data)
    {
        return;
    }
    // A record from before this activity has no such part yet; the steps below return early
    // without it.
    if (!data->TotalRechargeData)
    {
        data->TotalRechargeData.emplace();
    }
    // Once per manager, however often the record is loaded.
    if (!m_ListensToUnlocks)
    {
        // The handler captures this and stays in the event group, so a second registration would
        // run it twice for each unlock message.
        m_ListensToUnlocks = true;
        Core().eventGroup.Add<SystemUnLockChange>([this](SystemUnLockChange& message)
                                                  { OnTotalRechargeMgrHandleMessage(message); });
    }
    // The order matters. Starting first fixes an end time in the future, so the reissue check
    // right after it finds nothing ended. The dot nodes must exist before the refresh sets their
    // state.
    CheckStartActivityTotalRecharge();
    CheckReissueTotalRecharge();
    InitTotalRechargeRedDots();
    RefreshTotalRechargeRedDots();
}

void DataMgrTotalRecharge::SetTotalRechargeInitialData()
{
    if (AccountData* data = Core().Data())
    {
        // Replaces the whole part, so the end time and the granted tiers of an earlier record are
        // dropped together.
        data->TotalRechargeData = TotalRechargeData{};
    }
}

void DataMgrTotalRecharge::OnTotalRechargeMgrHandleMessage(const SystemUnLockChange& message)
{
    if (message.SystemUnLockType == Cfg::SystemUnLockType::TotalRecharge)
    {
        // The message is taken as a hint that something changed; the lock state itself is read
        // again inside the call.
        CheckStartActivityTotalRecharge();
    }
}

void DataMgrTotalRecharge::CheckStartActivityTotalRecharge()
{
    AccountData* data = Core().Data();
    const auto* settings = Settings();
    // A record with no duration is no activity (the table is missing or empty).
    if (!data || !data->TotalRechargeData || !settings || settings->Duration <= 0 || Locked() ||
        data->TotalRechargeData->EndTimeStamp != 0)
    {
        return;
    }
    // An end time other than 0 means the activity has already started, so it is set once and later
    // loads don't move it. With a Duration of 600 and a start at 1000 the end is 1600: the
    // activity still runs at 1600 and is over from 1601 on.
    data->TotalRechargeData->EndTimeStamp = TimeHelper::GetTimeStamp() + settings->Duration;
    Core().SaveData(false);
}

void DataMgrTotalRecharge::CheckReissueTotalRecharge()
{
    AccountData* data = Core().Data();
    const auto* settings = Settings();
    if (!data || !data->TotalRechargeData || !settings || Locked())
    {
        return;
    }
    TotalRechargeData& recharge = *data->TotalRechargeData;
    const std::int64_t now = TimeHelper::GetTimeStamp();
    // An end time of 0 means not started, so there is nothing to reissue. The end second itself
    // still belongs to the activity, matching IsRunning.
    if (recharge.EndTimeStamp <= 0 || now <= recharge.EndTimeStamp)
    {
        return;
    }
    const int total = GetTotalIapNum();
    std::vector<KeyValuePair<int, Platform::BigInteger>> rewards;
    // All owed tiers go into one mail, and equal items are not merged: if tiers 10 and 30 both
    // give item 1, with 100 and 200, the mail holds two entries. With a total of 30, tiers 10, 30
    // and 50, and tier 10 already claimed, just tier 30 is added.
    for (const auto& [threshold, items] : settings->Rewards)
    {
        if (threshold > total || IsReceivedTotalRechargeRewards(threshold))
        {
            continue;
        }
        for (const Cfg::Item& item : items)
        {
            rewards.push_back({item.Id, item.Num});
        }
        // Marking the tier here is what stops the next load from mailing it again.
        recharge.ReceivedRewards.push_back(threshold);
    }
    // On most loads after the end nothing is owed any more, and no empty mail is sent.
    if (rewards.empty())
    {
        return;
    }
    auto mail = std::make_shared<CMailData>();
    mail->Id = Platform::Guid::NewText();
    mail->Title = L10nHelper::GetLanguage(ReissueMailTextId);
    mail->Content = L10nHelper::GetLanguage(ReissueMailTextId);
    mail->Time = static_cast<int>(now);
    mail->StartTime = static_cast<int>(now);
    // Counted from the moment of sending, not from the end of the activity: 31536000 seconds are
    // 365 days, so a player who returns late still gets the full period.
    mail->EndTime = static_cast<int>(now + ReissueMailSeconds);
    mail->Statue = 0;
    mail->RecType = 0;
    mail->Rewards = std::move(rewards);
    SendClientMailEvent::SendEventMessage(mail);
    Core().SaveData(false);
}

std::int64_t DataMgrTotalRecharge::GetActivityTotalRechargeEndTimeStamp() const
{
    const AccountData* data = Core().Data();
    // 0 stands for both no record and not started.
    return data && data->TotalRechargeData ? data->TotalRechargeData->EndTimeStamp : 0;
}

int DataMgrTotalRecharge::GetTotalIapNum() const
{
    const AccountData* data = Core().Data();
    if (!data || !data->ShopData || !data->ShopData->ShopIaps)
    {
        return 0;
    }
    // Summed in a wider type and then clamped, so the result can't wrap: two days of 2000000000
    // add up to 4000000000 and are returned as 2147483647. A negative sum reads as 0.
    long long total = 0;
    for (const auto& [day, paid] : *data->ShopData->ShopIaps)
    {
        total += paid;
    }
    return static_cast<int>(std::clamp<long long>(total, 0, std::numeric_limits<int>::max()));
}

bool DataMgrTotalRecharge::IsReceivedTotalRechargeRewards(int threshold) const
{
    const AccountData* data = Core().Data();
    if (!data || !data->TotalRechargeData)
    {
        return false;
    }
    const std::vector<int>& received = data->TotalRechargeData->ReceivedRewards;
    return std::find(received.begin(), received.end(), threshold) != received.end();
}

std::string DataMgrTotalRecharge::GetTotalRechargeRewardsRedDotName(int threshold)
{
    // The threshold is the key of the dot, so creating and refreshing must both take the name from
    // here. Tier 30 gives "TotalRechargeRewards_30".
    return Platform::Format::Composite("TotalRechargeRewards_{0}", threshold);
}

void DataMgrTotalRecharge::ReceiveTotalRechargeRewards(int threshold)
{
    AccountData* data = Core().Data();
    const auto* settings = Settings();
    if (!data || !data->TotalRechargeData || !settings || IsReceivedTotalRechargeRewards(threshold))
    {
        return;
    }
    // A threshold that is not a configured tier ends here, before anything is recorded.
    auto tier = settings->Rewards.find(threshold);
    if (tier == settings->Rewards.end())
    {
        return;
    }
    // Marked before the grant, so code that the grant sets off and that asks about this tier
    // already finds it received. The save follows both steps and stores them together.
    data->TotalRechargeData->ReceivedRewards.push_back(threshold);
    GrantAndShow(Core(), tier->second, PropsDeltaType::Drop_TotalRecharge);
    Core().SaveData(false);
    RefreshTotalRechargeRedDots();
}

void DataMgrTotalRecharge::GetTotalRechargeFreeItem()
{
    AccountData* data = Core().Data();
    const auto* settings = Settings();
    if (!data || !data->TotalRechargeData || !settings || data->TotalRechargeData->GotDailyFreeItem)
    {
        return;
    }
    // Set before the grant for the same reason as a tier; DailyCheckTotalRecharge clears it again.
    data->TotalRechargeData->GotDailyFreeItem = true;
    GrantAndShow(Core(), {settings->FreeItem}, PropsDeltaType::Drop_TotalRechargeFreeGem);
    Core().SaveData(false);
    RefreshTotalRechargeRedDots();
}

void DataMgrTotalRecharge::DailyCheckTotalRecharge()
{
    auto& recharge = Core().Data()->TotalRechargeData;
    if (recharge)
    {
        recharge->GotDailyFreeItem = false;
    }
    RefreshTotalRechargeRedDots();
}

void DataMgrTotalRecharge::InitTotalRechargeRedDots()
{
    RedDotMgr* dots = RedDotMgr::Instance();
    const auto* settings = Settings();
    if (!dots || !settings)
    {
        return;
    }
    for (const auto& [threshold, items] : settings->Rewards)
    {
        const std::string name = GetTotalRechargeRewardsRedDotName(threshold);
        // Loading can run more than once, so a node that exists is kept instead of being added a
        // second time.
        if (!dots->HasRedDotNode(name))
        {
            dots->AddRedDotNode(RedDotMgr::ActivityTotalRecharge, name, true);
        }
    }
}

bool DataMgrTotalRecharge::IsRunning() const
{
    const std::int64_t end = GetActivityTotalRechargeEndTimeStamp();
    // An end time of 0 does not count as over, so an unlocked activity that has not started yet
    // passes as running.
    return !Locked() && !(end > 0 && TimeHelper::GetTimeStamp() > end);
}

void DataMgrTotalRecharge::RefreshTotalRechargeRedDots()
{
    RedDotMgr* dots = RedDotMgr::Instance();
    const AccountData* data = Core().Data();
    const auto* settings = Settings();
    // Locked or over: the dots keep their last state.
    if (!dots || !data || !data->TotalRechargeData || !settings || !IsRunning())
    {
        return;
    }
    if (!data->TotalRechargeData->GotDailyFreeItem)
    {
        dots->ShowRedDotNode(RedDotMgr::ActivityTotalRechargeFreeItem);
    }
    else
    {
        dots->HideRedDotNode(RedDotMgr::ActivityTotalRechargeFreeItem);
    }
    const int total = GetTotalIapNum();
    for (const auto& [threshold, items] : settings->Rewards)
    {
        const std::string name = GetTotalRechargeRewardsRedDotName(threshold);
        // Hidden first and shown again if claimable, so a tier that was claimed since the last
        // refresh loses its dot. With a total of 30 and tiers 10, 30 and 50, of which 10 is
        // received, only the dot of 30 ends up shown.
        dots->HideRedDotNode(name);
        if (threshold <= total && !IsReceivedTotalRechargeRewards(threshold))
        {
            dots->ShowRedDotNode(name);
        }
    }
}

}  // namespace Ostrand::Game
