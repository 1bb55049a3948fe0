/*
 * Keeps the claim records behind the secret shop and turns them into red dots and make-up mails.
 * DataMgrShop::ShopBuy writes the purchase side (end times, paying days, the pack's counters); the
 * methods here read that and record claims in SecretShopData. A claim method changes the record,
 * saves, then calls RefSecretShopRedPoint, in that order, since the dots are worked out from the
 * record. CheckSecretShopRewardMail compares the pack's counters with the day of its run and mails
 * what was missed.
 */
#include "liveops/DataMgrSecretShop.h"

#include <algorithm>
#include <cstdint>

#include "config/purchase/CfgIapTotal.h"
#include "config/purchase/CfgShopItem.h"
#include "core/reddot/RedDotMgr.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrMail.h"
#include "liveops/DataMgrShop.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

namespace
{

// Sub-page numbers of the secret shop's rows in TbShopItem; RefSecretShopRedPoint gives each of
// the three its own dot.
constexpr int PackGiftSubPage = 1;
constexpr int PayingDaysSubPage = 2;
constexpr int CardsSubPage = 4;
// The first two sub-page 1 rows are gifts of their own; the pack's gifts follow them.
constexpr std::size_t PackGiftsSkipped = 2;
// Must agree with ShopBuy, which gives the pack a 7-day end time and counters of 7, and with the
// literal 6 in CheckSecretShopRewardMail.
constexpr int PackDays = 7;

// ShopTimes holds end times, so the rest is end minus now. The expiry sweep is not run here: an
// entry past its end but not yet removed gives a negative number, while a missing one gives 0.
int SecondsLeft(const AccountData* data, int shopId)
{
    if (!data || !data->ShopData || !data->ShopData->ShopTimes)
    {
        return 0;
    }
    auto it = data->ShopData->ShopTimes->find(shopId);
    if (it == data->ShopData->ShopTimes->end())
    {
        return 0;
    }
    return static_cast<int>(it->second - TimeHelper::GetTimeStamp());
}

}  // namespace

// Creates only what is missing and keeps existing claims, so it can be called before any write.
// Without account data it does nothing. An empty gift list stands for no pack; ShopBuy fills it.
void DataMgrSecretShop::InitSecretShop()
{
    AccountData* data = Core().Data();
    if (!data)
    {
        return;
    }
    if (!data->SecretShopData)
    {
        data->SecretShopData.emplace();
    }
    if (!data->SecretShopData->IapTotalRewards)
    {
        data->SecretShopData->IapTotalRewards.emplace();
    }
    if (!data->SecretShopData->IapSecretShopDayGifts)
    {
        data->SecretShopData->IapSecretShopDayGifts.emplace();
    }
}

// Replaces the whole sub-record, so claims, paying days and claim times are all dropped. It does
// not save.
void DataMgrSecretShop::SetSecretShopInitialData()
{
    AccountData* data = Core().Data();
    if (!data)
    {
        return;
    }
    SecretShopData fresh;
    fresh.IapTotalRewards.emplace();
    fresh.IapSecretShopDayGifts.emplace();
    data->SecretShopData = std::move(fresh);
}

// Not const because the sweep may erase an ended card and save. After it, the mere presence of the
// entry means the card is running.
bool DataMgrSecretShop::IsBuyMonthCard()
{
    Family<DataMgrShop>().CheckShopTimeExpire();
    const AccountData* data = Core().Data();
    return data && data->ShopData && data->ShopData->ShopTimes &&
           data->ShopData->ShopTimes->contains(DataMgrShop::MonthCardId);
}

int DataMgrSecretShop::GetMonthCardTime() const
{
    return SecondsLeft(Core().Data(), DataMgrShop::MonthCardId);
}

int DataMgrSecretShop::GetWeekCardTime() const
{
    return SecondsLeft(Core().Data(), DataMgrShop::WeekCardId);
}

// A missing sub-record counts as unclaimed. Callers have to check ownership themselves, as
// RefSecretShopRedPoint does.
bool DataMgrSecretShop::IsAllowRecVipCardDayReward() const
{
    const AccountData* data = Core().Data();
    return !(data && data->SecretShopData && TimeHelper::IsToday(data->SecretShopData->VipCardRecTime));
}

bool DataMgrSecretShop::IsAllowRecMonthCardDayReward() const
{
    const AccountData* data = Core().Data();
    return !(data && data->SecretShopData && TimeHelper::IsToday(data->SecretShopData->MonthCardRecTime));
}

bool DataMgrSecretShop::IsAllowRecWeekCardDayReward() const
{
    const AccountData* data = Core().Data();
    return !(data && data->SecretShopData && TimeHelper::IsToday(data->SecretShopData->WeekCardRecTime));
}

// Needs account data to be loaded: InitSecretShop can create the sub-record but not the account.
// The reward itself is not granted here.
void DataMgrSecretShop::RecVipCardDayReward()
{
    InitSecretShop();
    Core().Data()->SecretShopData->VipCardRecTime = static_cast<int>(TimeHelper::GetTimeStamp());
    Core().SaveData(false);
    RefSecretShopRedPoint();
}

void DataMgrSecretShop::RecMonthCardDayReward()
{
    InitSecretShop();
    Core().Data()->SecretShopData->MonthCardRecTime = static_cast<int>(TimeHelper::GetTimeStamp());
    Core().SaveData(false);
    RefSecretShopRedPoint();
}

void DataMgrSecretShop::RecWeekCardDayReward()
{
    InitSecretShop();
    Core().Data()->SecretShopData->WeekCardRecTime = static_cast<int>(TimeHelper::GetTimeStamp());
    Core().SaveData(false);
    RefSecretShopRedPoint();
}

// Despite the name this is a sum of money, not a number of purchases: ShopBuy adds each price cut
// to whole units, so 4.99 and 9.99 on one day give 13.
int DataMgrSecretShop::GetCurrDayIapCount() const
{
    const AccountData* data = Core().Data();
    if (!data || !data->ShopData || !data->ShopData->ShopIaps)
    {
        return 0;
    }
    auto it = data->ShopData->ShopIaps->find(TimeHelper::GetCurrDayYMD());
    return it == data->ShopData->ShopIaps->end() ? 0 : it->second;
}

// The number of paying days: ShopBuy adds at most one a day, and the pack's reissue can add more.
int DataMgrSecretShop::GetIapTotal6Cnt() const
{
    const AccountData* data = Core().Data();
    return data && data->SecretShopData ? data->SecretShopData->IapTotal6Cnt : 0;
}

bool DataMgrSecretShop::IsAllowIapTotalDayReward(int day) const
{
    const AccountData* data = Core().Data();
    if (!data || !data->SecretShopData || !data->SecretShopData->IapTotalRewards)
    {
        return true;
    }
    const std::vector<int>& claimed = *data->SecretShopData->IapTotalRewards;
    return std::find(claimed.begin(), claimed.end(), day) == claimed.end();
}

// Duplicates are not filtered; a repeated day is stored twice, which the lookup in
// IsAllowIapTotalDayReward does not mind.
void DataMgrSecretShop::AddIapTotalDayReward(int day)
{
    InitSecretShop();
    Core().Data()->SecretShopData->IapTotalRewards->push_back(day);
    Core().SaveData(false);
    RefSecretShopRedPoint();
}

void DataMgrSecretShop::ShopTotal15Reset()
{
    auto& secretShop = Core().Data()->SecretShopData;
    if (!secretShop)
    {
        return;
    }
    secretShop->IapTotal6Cnt = 0;
    // With the record time cleared, a purchase later on the same day can count as the first paying
    // day of the new run.
    secretShop->IapTotalRecordTime = 0;
    if (secretShop->IapTotalRewards)
    {
        secretShop->IapTotalRewards->clear();
    }
}

// Without a record or counter the answer is no, the opposite of the card and ladder checks, which
// treat a missing record as unclaimed.
bool DataMgrSecretShop::IsAllowIapDayGiftCnt(int index) const
{
    const AccountData* data = Core().Data();
    if (!data || !data->SecretShopData || !data->SecretShopData->IapSecretShopDayGifts || index < 0)
    {
        return false;
    }
    const std::vector<int>& gifts = *data->SecretShopData->IapSecretShopDayGifts;
    return static_cast<std::size_t>(index) < gifts.size() && gifts[static_cast<std::size_t>(index)] > 0;
}

// Uses up one claim, so the counter goes down: 7 becomes 6, and 0 stays 0.
void DataMgrSecretShop::AddIapDayGiftCnt(int index)
{
    AccountData* data = Core().Data();
    // A claim of a gift the pack has no row or counter for is refused rather than written anywhere.
    const std::size_t giftRows = SevenDayPackGifts().size();
    if (!data || !data->SecretShopData || !data->SecretShopData->IapSecretShopDayGifts || index < 0 ||
        static_cast<std::size_t>(index) >= data->SecretShopData->IapSecretShopDayGifts->size() ||
        static_cast<std::size_t>(index) >= giftRows)
    {
        Platform::Log::Error(Platform::Format::Composite("AddIapDayGiftCnt: no gift of the pack at index {0}", index));
        return;
    }
    int& left = (*data->SecretShopData->IapSecretShopDayGifts)[static_cast<std::size_t>(index)];
    left = std::max(0, left - 1);
    Core().SaveData(false);
    RefSecretShopRedPoint();
}

// The position in the result is the index into IapSecretShopDayGifts, so reordering these rows in
// the table shifts which counter belongs to which gift. The pointers belong to the table.
std::vector<const Cfg::Purchase::CfgShopItem*> DataMgrSecretShop::SevenDayPackGifts()
{
    std::vector<const Cfg::Purchase::CfgShopItem*> gifts;
    auto* table = Cfg::Purchase::TbShopItem::Instance();
    if (!table)
    {
        return gifts;
    }
    std::size_t seen = 0;
    for (const Cfg::Purchase::CfgShopItem* row : table->DataList())
    {
        if (row->Page != Cfg::ShopItemPage::SecretShop || row->SubPage != PackGiftSubPage)
        {
            continue;
        }
        // Counts matching rows only: the first two see 0 and 1 and are skipped, the third sees 2
        // and becomes gift 0.
        if (seen++ >= PackGiftsSkipped)
        {
            gifts.push_back(row);
        }
    }
    return gifts;
}

// Finds which day of the run today is, mails each gift's surplus claims and lowers its counter to
// match. A second call on the same day mails nothing more, as no counter is then above the day's
// figure. Once CheckShopTimeExpire has dropped the pack's entry nothing is mailed, so the last
// reissue, where dayStart equals the end time, needs this call to come before that sweep.
void DataMgrSecretShop::CheckSecretShopRewardMail()
{
    AccountData* data = Core().Data();
    if (!data)
    {
        return;
    }
    const bool held = data->ShopData && data->ShopData->ShopTimes &&
                      data->ShopData->ShopTimes->contains(DataMgrShop::SevenDayPackId);
    // Also taken when the pack was never bought, so the logged text alone does not prove that it
    // ran out.
    if (!held || !data->SecretShopData || !data->SecretShopData->IapSecretShopDayGifts ||
        data->SecretShopData->IapSecretShopDayGifts->empty())
    {
        Platform::Log::Info("60元购买7天已经过期");
        return;
    }
    const std::vector<const Cfg::Purchase::CfgShopItem*> gifts = SevenDayPackGifts();
    const std::int64_t expiry = data->ShopData->ShopTimes->at(DataMgrShop::SevenDayPackId);
    std::vector<int>& claimsLeft = *data->SecretShopData->IapSecretShopDayGifts;
    for (int k = 0; k < PackDays; ++k)
    {
        // The day after the purchase day, plus k days.
        const std::int64_t dayStart = expiry - 6 * TimeHelper::SecondsPerDay + k * TimeHelper::SecondsPerDay;
        if (!TimeHelper::IsToday(dayStart))
        {
            continue;
        }
        // Claims that should remain with today's still open: 6 on the day after purchase (k = 0),
        // 4 at k = 2, and 0 at k = 6, when the run is over.
        const int keep = PackDays - 1 - k;
        int largest = 0;
        for (std::size_t index = 0; index < claimsLeft.size(); ++index)
        {
            const int c = claimsLeft[index];
            // Fewer claims left than the day calls for means nothing was missed; raising the
            // counter to keep would hand out extra claims.
            if (c < keep)
            {
                continue;
            }
            // A counter with no gift row has nothing to mail; it is left as it is.
            if (index >= gifts.size())
            {
                Platform::Log::Error(Platform::Format::Composite(
                    "CheckSecretShopRewardMail: the pack has no gift row at index {0}", static_cast<int>(index)));
                continue;
            }
            // One mail for each missed day. At k = 2 keep is 4, so counters 7, 5 and 4 give 3, 1
            // and 0 mails and all end at 4.
            const int d = c - keep;
            for (int i = 0; i < d; ++i)
            {
                Family<DataMgrMail>().AddClientShopMail(*gifts[index]);
            }
            claimsLeft[index] = keep;
            largest = std::max(largest, d);
            Platform::Log::Info(Platform::Format::Composite("补发,索引={0} 总次数={1} 应该补发天数={2}",
                                                            static_cast<int>(index), c, d));
        }
        // Only the gift with the most missed days matters, less one: with 3 missed days the
        // paying-day count rises by 2, and with 1 it stays.
        if (largest - 1 > 0)
        {
            Platform::Log::Info(Platform::Format::Composite("累天记录时间 补充天数={0}", largest - 1));
            data->SecretShopData->IapTotal6Cnt += largest - 1;
        }
        // At most one k can be today, so the rest need no look.
        break;
    }
    Family<DataMgrMail>().RefMailRedPoint();
}

// Clears the three dots, then lights each for which something can be claimed. ShopAllowBuy and the
// card checks sweep ended cards, so a refresh can change and save ShopTimes.
void DataMgrSecretShop::RefSecretShopRedPoint()
{
    Platform::Log::Info("RefSecretShopRedPoint");
    RedDotMgr* dots = RedDotMgr::Instance();
    AccountData* data = Core().Data();
    if (!dots || !data)
    {
        return;
    }
    dots->ResetRedDotNode(RedDotMgr::SecretShopDay);
    dots->ResetRedDotNode(RedDotMgr::SecretShopTotal);
    dots->ResetRedDotNode(RedDotMgr::SecretShopCard);
    auto* table = Cfg::Purchase::TbShopItem::Instance();
    // Without the shop table all three dots stay cleared, the ladder and card ones included.
    if (!table)
    {
        return;
    }
    auto& shop = Family<DataMgrShop>();
    const bool packHeld = data->SecretShopData && data->SecretShopData->IapSecretShopDayGifts &&
                          !data->SecretShopData->IapSecretShopDayGifts->empty();
    bool day = false;
    bool total = false;
    bool card = false;
    for (const Cfg::Purchase::CfgShopItem* row : table->DataList())
    {
        if (row->Page != Cfg::ShopItemPage::SecretShop)
        {
            continue;
        }
        const bool free = row->BuyType == Cfg::ShopBuyType::Free;
        // Paid rows count here only while the gift list is filled; free rows count regardless.
        // Testing the flag first spares further ShopAllowBuy calls once the dot is decided.
        if (row->SubPage == PackGiftSubPage && !day && (free || packHeld) && shop.ShopAllowBuy(*row))
        {
            day = true;
        }
        else if (row->SubPage == PayingDaysSubPage && !total && free && shop.ShopAllowBuy(*row))
        {
            total = true;
        }
        else if (row->SubPage == CardsSubPage && !card && free && shop.ShopAllowBuy(*row))
        {
            card = true;
        }
    }
    // The free row and the ladder share one dot, so the ladder is read only when the row has not
    // lit it.
    if (!total)
    {
        if (auto* ladder = Cfg::Purchase::TbIapTotal::Instance())
        {
            const int counted = GetIapTotal6Cnt();
            for (const Cfg::Purchase::CfgIapTotal* step : ladder->DataList())
            {
                // A step is due when its day is reached and unclaimed: with 3 counted days, steps
                // up to day 3 qualify.
                if (step->Day <= counted && IsAllowIapTotalDayReward(step->Day))
                {
                    total = true;
                    break;
                }
            }
        }
    }
    if (!card)
    {
        // Ownership goes first, because the claim checks alone say yes for a card the player does
        // not hold.
        card = (shop.IsBuyVipCard() && IsAllowRecVipCardDayReward()) ||
               (IsBuyMonthCard() && IsAllowRecMonthCardDayReward()) ||
               (shop.IsBuyWeekCard() && IsAllowRecWeekCardDayReward());
    }
    if (day)
    {
        dots->ShowRedDotNode(RedDotMgr::SecretShopDay);
    }
    if (total)
    {
        dots->ShowRedDotNode(RedDotMgr::SecretShopTotal);
    }
    if (card)
    {
        dots->ShowRedDotNode(RedDotMgr::SecretShopCard);
    }
}

}  // namespace Ostrand::Game
