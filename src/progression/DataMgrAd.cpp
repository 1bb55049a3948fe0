/*
 * Keeps an account's ad record and derives bonuses and red dots from it. AddAdCount writes a view
 * into the maps for daily counts, totals and times, GetAd reads them back, and RefAdRedPoint turns
 * the answers into dots and books a delayed call to look again when a wait ends. InitAd comes
 * first, as it completes the record and subscribes the handlers that keep bonuses and dots
 * current. The pack getters scale times, prices and bonuses by what was bought in the shop.
 */
#include "progression/DataMgrAd.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "config/LoadedRows.h"
#include "config/global/CfgAdVip.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/purchase/CfgShopItem.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/StatsEvents.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrShop.h"
#include "platform/Engine.h"
#include "sdk/SdkEventHelp.h"

namespace Ostrand::Game
{

using Cfg::AdType;
using Cfg::Output::CfgAdConfig;

namespace
{

bool IsBlessing(AdType adType)
{
    return adType == AdType::BattleBuffGold || adType == AdType::BattleBuffAtk || adType == AdType::BattleBuffCd;
}

// Without an unlock manager a feature counts as locked, so no dot is lit before its state can be
// asked.
bool IsUnlocked(Cfg::SystemUnLockType type)
{
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    return unlocks != nullptr && !unlocks->CheckSystemIsLocked(type);
}

// A missing map reads like a missing id, so GetAd can work on a record whose maps are not all
// there yet.
int Count(const std::optional<Platform::OrderedMap<int, int>>& counts, int id)
{
    if (!counts)
    {
        return 0;
    }
    auto it = counts->find(id);
    return it == counts->end() ? 0 : it->second;
}

// Takes a 64-bit sum or difference and pins it to the int range, where a plain cast could turn a
// far future time negative.
int ClampToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// The badge re-checks run on the manager of the time they fire, which may be gone by then.
void RefreshAdRedPointLater()
{
    if (auto* ad = dynamic_cast<DataMgrAd*>(DataMgrCore::Instance()))
    {
        ad->RefAdRedPoint();
    }
}

using Cfg::Global::Common;

// Entry `index` of a per-pack list of the common settings; 0 when the list is short.
int PackValue(const std::vector<std::int32_t>& values, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)]
                                                                          : 0;
}

}  // namespace

// Decides what an ad's SeeTimes entry means: the length of an effect for these types, the
// timestamp at which the ad is ready again for the others.
bool DataMgrAd::IsDurationAdType(AdType adType)
{
    return IsBlessing(adType) || adType == AdType::BattleSpeedX2 || adType == AdType::AutoMerge;
}

// Finds the row's id and hands over to the overload by id. On false `cfg` is null and the numbers
// are 0, so test the answer before touching `cfg`.
bool DataMgrAd::GetAd(AdType adType, const CfgAdConfig*& cfg, int& dayCnt, int& totalCnt, int& nextTime)
{
    cfg = nullptr;
    dayCnt = totalCnt = nextTime = 0;
    auto* table = Cfg::Output::TbAdConfig::Instance();
    const CfgAdConfig* row = table ? table->GetByAdType(adType) : nullptr;
    if (row == nullptr)
    {
        return false;
    }
    return GetAd(row->Id, cfg, dayCnt, totalCnt, nextTime);
}

// Not a pure read: it creates a missing ad record and, with auto blessing bought, starts a battle
// buff that has run out, which counts a view and saves.
bool DataMgrAd::GetAd(int adId, const CfgAdConfig*& cfg, int& dayCnt, int& totalCnt, int& nextTime)
{
    cfg = nullptr;
    dayCnt = totalCnt = nextTime = 0;
    auto* table = Cfg::Output::TbAdConfig::Instance();
    const CfgAdConfig* row = table ? table->GetOrDefault(adId) : nullptr;
    AccountData* data = Core().Data();
    if (row == nullptr || data == nullptr)
    {
        return false;
    }
    cfg = row;
    if (!data->AdData)
    {
        SetAdInitialData();
    }
    AdData& ad = *data->AdData;
    dayCnt = Count(ad.SeeDays, adId);
    totalCnt = Count(ad.SeeTotals, adId);
    int stored = 0;
    if (ad.SeeTimes)
    {
        if (auto it = ad.SeeTimes->find(adId); it != ad.SeeTimes->end())
        {
            stored = it->second;
            // A duration ad gives its stored length as it is. Others give the wait left: 1,000
            // stored at time 940 gives 60, and at 1,010 gives -10, which callers treat as ready.
            // Without an entry the answer stays 0.
            nextTime = IsDurationAdType(row->AdType) ? stored : ClampToInt(stored - TimeHelper::GetTimeStamp());
        }
    }
    // `stored` is also 0 for an ad never seen, so a buff starts on the first call after the
    // purchase as well as after running out.
    if (Family<DataMgrShop>().IsBuyAutoBlessing && IsBlessing(row->AdType) && stored <= 0)
    {
        if (!ad.SeeTimes)
        {
            ad.SeeTimes.emplace();
        }
        (*ad.SeeTimes)[adId] = row->AdTime;
        nextTime = row->AdTime;
        AdRewardEvent::SendEventMessage(row->AdType);
        // Counted as a normal view, not a free one. AddAdCount sets the entry again, with the
        // extra time of the best pack on top.
        AddAdCount(row->AdType, false);
    }
    return true;
}

bool DataMgrAd::AddAdCount(AdType adType, bool isFree)
{
    auto* table = Cfg::Output::TbAdConfig::Instance();
    const CfgAdConfig* row = table ? table->GetByAdType(adType) : nullptr;
    return row != nullptr && AddAdCount(row->Id, isFree);
}

bool DataMgrAd::AddAdCount(int adId, bool isFree)
{
    auto* table = Cfg::Output::TbAdConfig::Instance();
    const CfgAdConfig* row = table ? table->GetOrDefault(adId) : nullptr;
    AccountData* data = Core().Data();
    if (row == nullptr || data == nullptr)
    {
        return false;
    }
    if (SdkEventHelp* sdk = SdkEventHelp::Instance())
    {
        // 2 marks a free view, 3 a view with ads removed by purchase, 1 the rest. Free is tested
        // first, so a free view stays 2 even when ads are removed.
        sdk->AdReward(row->Id, Cfg::EnumToString(row->AdType), isFree ? 2 : (CheckShopRemoveAd() ? 3 : 1));
    }
    // The writes below dereference the three maps, so they must exist from here on.
    SetAdInitialData();
    AdData& ad = *data->AdData;
    // Outside the battle buffs, an ad with neither a daily free count nor a limit gets no SeeDays
    // entry, which also keeps DayAdReset from erasing its time.
    if (IsBlessing(row->AdType) || row->DayFreeCnt > 0 || row->AdTimesLimit > 0)
    {
        (*ad.SeeDays)[adId] += 1;
    }
    int time = row->AdTime;
    if (auto it = ad.SeeTotals->find(adId); it != ad.SeeTotals->end())
    {
        it.value() += 1;
    }
    else
    {
        (*ad.SeeTotals)[adId] = 1;
        // Reached only when the ad has no total yet. With AdTime 600 and AdFirstFreeTime 60, the
        // first wait is 60 and later ones are 600.
        if (row->AdFirstFreeTime >= 1)
        {
            time = row->AdFirstFreeTime;
        }
    }
    // A running effect is set anew, never lengthened by a second count.
    (*ad.SeeTimes)[adId] = IsDurationAdType(row->AdType)
                               ? time + GetAdBuffAdditionTime(time)
                               : ClampToInt(TimeHelper::GetTimeStamp() + time);
    // Comes after the map writes, as the dots are worked out from the new counts and times.
    RefAdRedPoint();
    Core().SaveData(false);
    return true;
}

// Ads with a daily count lose it, along with their wait or running effect. SeeTotals is kept, so
// progress built on the totals survives the day. Expects the account data to be loaded.
void DataMgrAd::DayAdReset()
{
    auto& ad = Core().Data()->AdData;
    if (!ad || !ad->SeeDays)
    {
        return;
    }
    if (ad->SeeTimes)
    {
        // Has to run before the clear below, because the daily map supplies the ids to erase.
        for (const auto& [adId, count] : *ad->SeeDays)
        {
            ad->SeeTimes->erase(adId);
        }
    }
    ad->SeeDays->clear();
}

void DataMgrAd::SetAdInitialData()
{
    AccountData* data = Core().Data();
    if (data == nullptr)
    {
        return;
    }
    if (!data->AdData)
    {
        data->AdData.emplace();
    }
    // Also completes a record saved before one of the maps existed.
    AdData& ad = *data->AdData;
    // Fills only what is missing, so calling this again keeps the counts already there.
    for (auto* counts : {&ad.SeeDays, &ad.SeeTotals, &ad.SeeTimes})
    {
        if (!*counts)
        {
            counts->emplace();
        }
    }
}

void DataMgrAd::InitAd()
{
    SetAdInitialData();
    // The handlers capture `this`, so the group must let go of them before the manager is
    // destroyed.
    auto& group = Core().eventGroup;
    group.Add<AdRewardEvent>([this](AdRewardEvent& m) { OnAdRewardEvent(m); });
    group.Add<AdResetEvent>([this](AdResetEvent&) { OnAdStatueChange(); });
    group.Add<SystemUnLockChange>([this](SystemUnLockChange&) { OnAdStatueChange(); });
    group.Add<ShopItemBuySuccessEvent>([this](ShopItemBuySuccessEvent&) { OnAdStatueChange(); });
    group.Add<BattleBufferEvent>([this](BattleBufferEvent& m) { OnBattleBufferEvent(m); });
    group.Add<PropsNumUpdateEvent>([this](PropsNumUpdateEvent& m) { OnAdPropNumChange(m); });
    // The ad VIP ratios of the views so far count from the start of the run: without them the
    // power would miss the level until the first ad of the run.
    RefAdLevelAddition();
    AdStatsUpdateEvent::SendEventMessage();
}

void DataMgrAd::OnAdRewardEvent(const AdRewardEvent&)
{
    AccountData* data = Core().Data();
    if (data == nullptr)
    {
        return;
    }
    SetAdInitialData();
    data->AdData->AllSeeAdCnt += 1;
    // The stats event goes out only when the level moves, while the dots are refreshed after each
    // counted reward.
    if (RefAdLevelAddition())
    {
        AdStatsUpdateEvent::SendEventMessage();
    }
    RefAdRedPoint();
}

void DataMgrAd::OnAdStatueChange()
{
    RefAdRedPoint();
}

void DataMgrAd::OnAdPropNumChange(const PropsNumUpdateEvent& message)
{
    if (message.Cfg == nullptr)
    {
        return;
    }
    // These are the tickets ShopSummonPageRedPoint asks for; a change of another prop leaves the
    // dots alone.
    switch (message.Cfg->Type)
    {
        case Cfg::PropsType::MagicGearTicket:
        case Cfg::PropsType::SkillTicket:
        case Cfg::PropsType::PetTicket:
            RefAdRedPoint();
            break;
        default:
            break;
    }
}

void DataMgrAd::OnBattleBufferEvent(const BattleBufferEvent& message)
{
    int addition = message.Addition;
    // The extra of pack 2 goes only on top of a positive addition: 50 with an extra of 20 is kept
    // as 70, while 0 stays 0 and so clears the bonus.
    if (addition > 0 && IsBuyAdBuff(2))
    {
        addition += GetAdBuffHighExtraAddition(message.AdType);
    }
    switch (message.AdType)
    {
        case AdType::BattleBuffGold:
            AdBufferGoldStats = addition;
            break;
        case AdType::BattleBuffAtk:
            AdBufferAtkStats = addition;
            break;
        case AdType::BattleBuffCd:
            AdBufferCdStats = addition;
            break;
        default:
            break;
    }
    RefAdLevelAddition();
    AdStatsUpdateEvent::SendEventMessage();
}

// Derives the level from AllSeeAdCnt and caches its two bonuses. The caches are written even when
// the level is unchanged; the answer only says whether it differs from the level cached before.
bool DataMgrAd::RefAdLevelAddition()
{
    const AccountData* data = Core().Data();
    auto* table = Cfg::Global::TbAdVip::Instance();
    if (data == nullptr || table == nullptr || table->DataList().empty())
    {
        return false;
    }
    const int exp = data->AdData ? data->AdData->AllSeeAdCnt : 0;
    const Cfg::Global::TbAdVip::ExpAndLv level = table->GetExpAndLv(exp);
    const bool changed = level.Lv != cacheAdLv;
    cacheAdLv = level.Lv;
    // The first bonus goes to HP unless it names ATK, the second to ATK unless it names HP. With
    // HP 10 followed by HP 5, the HP cache ends at 5.
    if (const Cfg::Global::CfgAdVip* row = level.CfgAdVip)
    {
        (row->StatsType1 == Cfg::StatsType::ATK ? AdVipAtkStats : AdVipHpStats) = row->Addition1;
        // Written second: when both name one cache, this one stays.
        (row->StatsType2 == Cfg::StatsType::HP ? AdVipHpStats : AdVipAtkStats) = row->Addition2;
    }
    return changed;
}

void DataMgrAd::RefAdRedPoint()
{
    RedDotMgr* dots = RedDotMgr::Instance();
    if (IsUnlocked(Cfg::SystemUnLockType::Shop))
    {
        // Reset first, since the code below only shows dots: one whose reason is gone would
        // otherwise stay lit.
        if (dots)
        {
            dots->ResetRedDotNode(RedDotMgr::ShopDay);
            dots->ResetRedDotNode(RedDotMgr::ShopGetAd);
        }
        const bool day = Family<DataMgrShop>().ShopSummonDayRedPoint();
        // Asked even without a dot manager, because the call also books the next look at the
        // summon ads.
        const bool summon = ShopSummonPageRedPoint();
        if (dots && day)
        {
            dots->ShowRedDotNode(RedDotMgr::ShopDay);
        }
        if (dots && summon)
        {
            dots->ShowRedDotNode(RedDotMgr::ShopGetAd);
        }
    }

    Platform::Engine* engine = Platform::Engine::Current();
    // Done before the unlock test and the early returns, so a turntable call booked by an earlier
    // refresh does not outlive this one.
    if (engine)
    {
        engine->Delayed().Cancel(wheelFreeTime);
        engine->Delayed().Cancel(wheelAdime);
    }
    wheelFreeTime = {};
    wheelAdime = {};

    if (!IsUnlocked(Cfg::SystemUnLockType::Turntable))
    {
        return;
    }
    if (dots)
    {
        dots->ResetRedDotNode(RedDotMgr::Turntable);
    }
    const CfgAdConfig* cfg = nullptr;
    int dayCnt = 0;
    int totalCnt = 0;
    int nextTime = 0;
    // GetAd is tested first because `cfg` is null when it fails. With a DayFreeCnt of 3 and 3
    // views today it ends here, with no dot and no later look.
    if (!GetAd(AdType::LotteryTurntable, cfg, dayCnt, totalCnt, nextTime) || dayCnt >= cfg->DayFreeCnt)
    {
        return;
    }
    if (nextTime <= 0)
    {
        if (dots)
        {
            dots->ShowRedDotNode(RedDotMgr::Turntable);
        }
    }
    else if (engine)
    {
        // The wait left is the delay, so the next refresh falls when the ad should be ready and
        // can take the branch above.
        wheelFreeTime = engine->Delayed().Call(nextTime, RefreshAdRedPointLater, true);
    }
}

// True when an unlocked summon machine has a ticket, or when the week card is bought and its ad is
// ready and below the limit. Waits met on the way are gathered so that the dots can be worked out
// again later.
bool DataMgrAd::ShopSummonPageRedPoint()
{
    struct Machine
    {
        Cfg::SystemUnLockType Unlock;
        Cfg::PropsType Ticket;
        AdType Ad;
    };
    static constexpr Machine Machines[] = {
        {Cfg::SystemUnLockType::GearSummon, Cfg::PropsType::MagicGearTicket, AdType::ShopEquip},
        {Cfg::SystemUnLockType::SkillSummon, Cfg::PropsType::SkillTicket, AdType::ShopSkill},
        {Cfg::SystemUnLockType::PetSummon, Cfg::PropsType::PetTicket, AdType::ShopPet},
    };
    shopSummonAdTime.clear();
    bool answer = false;
    for (const Machine& machine : Machines)
    {
        if (!IsUnlocked(machine.Unlock))
        {
            continue;
        }
        if (Core().GetPropsNum(machine.Ticket, 0) > 0)
        {
            answer = true;
            // One reason is enough, so the remaining machines are not asked; waits gathered before
            // the break still count for the delayed call.
            break;
        }
        const CfgAdConfig* cfg = nullptr;
        int dayCnt = 0;
        int totalCnt = 0;
        int nextTime = 0;
        if (!GetAd(machine.Ad, cfg, dayCnt, totalCnt, nextTime))
        {
            continue;
        }
        if (Family<DataMgrShop>().IsBuyWeekCard() && dayCnt < cfg->AdTimesLimit && nextTime <= 0)
        {
            answer = true;
            break;
        }
        shopSummonAdTime.push_back(nextTime);
    }
    if (!shopSummonAdTime.empty())
    {
        const int soonest = *std::min_element(shopSummonAdTime.begin(), shopSummonAdTime.end());
        // Waits of 300 and 120 book one call after 120. The fixed id lets the cancel drop the call
        // of an earlier refresh, so repeated refreshes do not pile up.
        if (soonest > 0)
        {
            if (Platform::Engine* engine = Platform::Engine::Current())
            {
                engine->Delayed().Cancel(ShopSummonAdCallId);
                engine->Delayed().Call(soonest, RefreshAdRedPointLater, true, ShopSummonAdCallId);
            }
        }
    }
    return answer;
}

// Goes from the first prop of type RemoveAd to the first special-page item that carries it, and
// answers from that item alone. An entry in ShopTimes is enough, whatever its value; missing
// tables or shop data answer false.
bool DataMgrAd::CheckShopRemoveAd() const
{
    const AccountData* data = Core().Data();
    auto* props = Cfg::Global::TbProps::Instance();
    auto* shop = Cfg::Purchase::TbShopItem::Instance();
    if (data == nullptr || props == nullptr || shop == nullptr || !data->ShopData || !data->ShopData->ShopTimes)
    {
        return false;
    }
    const auto& propsRows = props->DataList();
    auto removeAd = std::find_if(propsRows.begin(), propsRows.end(), [](const Cfg::Global::CfgProps* row)
                                 { return row->Type == Cfg::PropsType::RemoveAd; });
    if (removeAd == propsRows.end())
    {
        return false;
    }
    const int removeAdId = (*removeAd)->Id;
    for (const Cfg::Purchase::CfgShopItem* row : shop->DataList())
    {
        if (row->Page != Cfg::ShopItemPage::Special)
        {
            continue;
        }
        const bool carries = std::any_of(row->ShopItems.begin(), row->ShopItems.end(),
                                         [&](const Cfg::ShopItem& item) { return item.Index == removeAdId; });
        if (carries)
        {
            return data->ShopData->ShopTimes->contains(row->Id);
        }
    }
    return false;
}

// `index` picks a pack from AdBuffShopIds. A short list or a shop id of 0 means there is no such
// pack, and it counts as not bought.
bool DataMgrAd::IsBuyAdBuff(int index) const
{
    const Cfg::Global::CfgCommon* common = Common();
    auto* shop = Cfg::Purchase::TbShopItem::Instance();
    if (common == nullptr || shop == nullptr)
    {
        return false;
    }
    const int shopId = PackValue(common->AdBuffShopIds, index);
    const Cfg::Purchase::CfgShopItem* item = shopId != 0 ? shop->GetOrDefault(shopId) : nullptr;
    return item != nullptr && Family<DataMgrShop>().GetShopBuyCnt(*item) > 0;
}

bool DataMgrAd::IsBuyAdBuff3() const
{
    return IsBuyAdBuff(0) || IsBuyAdBuff(1) || IsBuyAdBuff(2);
}

int DataMgrAd::GetAdBuffFreeCnt() const
{
    return IsBuyAdBuff(0) ? 1 : 0;
}

int DataMgrAd::GetAdBuffExp() const
{
    return IsBuyAdBuff(1) ? 2 : 1;
}

// Tried from 2 down to 0, so the highest bought pack alone sets the percent and several packs do
// not add up. -1 tells callers there is none.
int DataMgrAd::BestAdBuffPack() const
{
    for (int pack = 2; pack >= 0; --pack)
    {
        if (IsBuyAdBuff(pack))
        {
            return pack;
        }
    }
    return -1;
}

// Gives only the extra, which AddAdCount adds to the base time. At 25 percent, 1,800 seconds give
// 450, and 10 seconds give 2.5, rounded to 2.
int DataMgrAd::GetAdBuffAdditionTime(int second) const
{
    const int pack = BestAdBuffPack();
    const Cfg::Global::CfgCommon* common = Common();
    if (pack < 0 || common == nullptr)
    {
        return 0;
    }
    // Single precision, the percent turned into a share first; halves go to the even neighbour.
    const float share = static_cast<float>(PackValue(common->AdBuffTimeAddition, pack)) / 100.0f;
    const float seconds = share * static_cast<float>(second);
    return static_cast<int>(std::nearbyint(seconds));
}

// Gives the best pack's share of the AdBuffProp amount, not what is left of it: 20 percent of 50
// gives 10.
int DataMgrAd::GetAdBuffCostGem() const
{
    const int pack = BestAdBuffPack();
    const Cfg::Global::CfgCommon* common = Common();
    if (pack < 0 || common == nullptr)
    {
        return 0;
    }
    const float share = static_cast<float>(PackValue(common->AdBuffCostGemSub, pack)) / 100.0f;
    const float gems = share * common->AdBuffProp.Num.ToFloat();
    return static_cast<int>(std::nearbyint(gems));
}

int DataMgrAd::GetAdBuffHighExtraAddition(AdType eAdType) const
{
    const Cfg::Global::CfgCommon* common = Common();
    if (common == nullptr || !IsBuyAdBuff(2))
    {
        return 0;
    }
    // AdBuffHighAddition is read in the order gold, attack, cooldown. The cases fix that order,
    // not the enum's values, so the list must keep it.
    switch (eAdType)
    {
        case AdType::BattleBuffGold:
            return PackValue(common->AdBuffHighAddition, 0);
        case AdType::BattleBuffAtk:
            return PackValue(common->AdBuffHighAddition, 1);
        case AdType::BattleBuffCd:
            return PackValue(common->AdBuffHighAddition, 2);
        default:
            return 0;
    }
}

void DataMgrAd::AdBuffLvAdd10()
{
    AccountData* data = Core().Data();
    if (data == nullptr || !IsBuyAdBuff(2))
    {
        return;
    }
    for (AdType adType : AutoBlessingAdTypes)
    {
        const CfgAdConfig* cfg = nullptr;
        int dayCnt = 0;
        int totalCnt = 0;
        int nextTime = 0;
        if (!GetAd(adType, cfg, dayCnt, totalCnt, nextTime) || cfg->AdRewards.empty())
        {
            continue;
        }
        std::int32_t currExp = 0;
        const Cfg::GradeReward* step = nullptr;
        if (cfg->GetLvAndExp(totalCnt, currExp, step))
        {
            continue;  // the top step
        }
        const auto above = std::count_if(cfg->AdRewards.begin(), cfg->AdRewards.end(),
                                         [&](const Cfg::GradeReward& r) { return r.Level > step->Level; });
        // Each level gained, ten at most, is priced at the Exp of the step GetLvAndExp gave. With
        // Exp 3 at level 5 of 20, 15 steps lie above, so 10 count and 30 is added; at level 17 it
        // is 3 steps and 9.
        const std::int64_t sum = static_cast<std::int64_t>(step->Exp) * std::min<std::int64_t>(above, 10);
        // The total is read again instead of taken from `totalCnt`, as GetAd may have counted a
        // view after filling it. SeeTotals must exist by now, which InitAd sees to.
        if (sum > 0)
        {
            (*data->AdData->SeeTotals)[cfg->Id] = ClampToInt(Count(data->AdData->SeeTotals, cfg->Id) + sum);
        }
    }
    Core().SaveData(false);
}

void DataMgrAd::AutoBlessingTimer()
{
    if (!IsUnlocked(Cfg::SystemUnLockType::BattleBlessings))
    {
        return;
    }
    for (AdType adType : AutoBlessingAdTypes)
    {
        const CfgAdConfig* cfg = nullptr;
        int dayCnt = 0;
        int totalCnt = 0;
        int nextTime = 0;
        // The results go unused: the call is made for the renewal inside GetAd, which restarts a
        // run-out buff while auto blessing is bought.
        GetAd(adType, cfg, dayCnt, totalCnt, nextTime);
    }
}

}  // namespace Ostrand::Game
