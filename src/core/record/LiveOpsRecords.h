/*
 * Holds the saved state of events, offers and shops as plain value types, mostly counters by id,
 * lists of ids and times. Nothing here expires or resets by itself: the rules that own a record
 * compare its times and clear its lists. Each type is an optional part of the account record and
 * reaches generic code through Members, where the order of the calls is the saved order.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/enums/RankActivity.h"
#include "core/record/RecordTypes.h"
#include "platform/OrderedMap.h"

// Sub-records of live operations: activities, tasks, first-charge gifts, the pass card, rankings,
// the secret shop, shop counters and the cumulative-recharge activity. Members in saved order.
namespace Ostrand::Game
{

struct ActivityData
{
    // A flat map from one id to one number, unlike the member of the same name in AssignmentData,
    // whose entries are lists of pairs.
    std::optional<Platform::OrderedMap<int, int>> Assignments;
    std::optional<std::vector<int>> OqiGrowUpRecData;
    std::optional<std::vector<int>> Diary7RecData;
    std::optional<std::vector<int>> Diary7RecExtraData;
    int Diary7StartTime = 0;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("Assignments", s.Assignments);
        v("OqiGrowUpRecData", s.OqiGrowUpRecData);
        v("Diary7RecData", s.Diary7RecData);
        v("Diary7RecExtraData", s.Diary7RecExtraData);
        v("Diary7StartTime", s.Diary7StartTime);
    }
    bool operator==(const ActivityData&) const = default;
};

struct AssignmentData
{
    // Task action type -> list of (sub-type, count).
    std::optional<Platform::OrderedMap<int, std::vector<KeyValuePair<int, int>>>> Assignments;
    // Id and Num are stored beside the map and are not derived from it, so a change to the map
    // leaves them as they are.
    int Id = 0;
    int Num = 0;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("Assignments", s.Assignments);
        v("Id", s.Id);
        v("Num", s.Num);
    }
    bool operator==(const AssignmentData&) const = default;
};

struct FirstChargeData
{
    // Not optional, so once the record exists the map can be read directly; only the record itself
    // has to be tested for presence.
    Platform::OrderedMap<int, int> GiftDays;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("GiftDays", s.GiftDays);
    }
    bool operator==(const FirstChargeData&) const = default;
};

struct PassCardData
{
    int Lv = 0;
    // The two reward lists are separate, so one entry can stand in either, both or neither. Each
    // may also be absent on its own.
    std::optional<std::vector<int>> NoneReward;
    std::optional<std::vector<int>> IapReward;
    // Quest id -> (expiry time, 0 until claimed / 1 once claimed).
    std::optional<Platform::OrderedMap<int, KeyValuePair<int, int>>> Quest;
    // The map above packs two numbers into each quest: 12 -> (1700000000, 1) means that quest 12
    // is claimed and has the expiry time 1700000000. This map holds a single number per key.
    std::optional<Platform::OrderedMap<int, int>> Assignments;
    int EndTime = 0;
    // Two independent numbers: nothing here keeps LvChestConsumeNum at or below LvChestNum, so the
    // code that changes them must hold any such limit.
    int LvChestNum = 0;
    int LvChestConsumeNum = 0;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("Lv", s.Lv);
        v("NoneReward", s.NoneReward);
        v("IapReward", s.IapReward);
        v("Quest", s.Quest);
        v("Assignments", s.Assignments);
        v("EndTime", s.EndTime);
        v("LvChestNum", s.LvChestNum);
        v("LvChestConsumeNum", s.LvChestConsumeNum);
    }
    bool operator==(const PassCardData&) const = default;
};

struct TotalRankingData
{
    // All three maps share the activity as key but are filled separately. An activity may have a
    // score and no entry in the lists, so a lookup in one map says nothing about the others.
    Platform::OrderedMap<Cfg::RankActivity, int> RankingScore;
    Platform::OrderedMap<Cfg::RankActivity, std::vector<int>> TopRankingGotTaskIds;
    Platform::OrderedMap<Cfg::RankActivity, std::vector<int>> TopRankingGotRoundIds;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("RankingScore", s.RankingScore);
        v("TopRankingGotTaskIds", s.TopRankingGotTaskIds);
        v("TopRankingGotRoundIds", s.TopRankingGotRoundIds);
    }
    bool operator==(const TotalRankingData&) const = default;
};

struct SecretShopData
{
    int IapTotal6Cnt = 0;
    int IapTotalRecordTime = 0;
    // Both lists may be absent, while the counters and times around them start at 0 and can be
    // read without a test.
    std::optional<std::vector<int>> IapTotalRewards;
    std::optional<std::vector<int>> IapSecretShopDayGifts;
    int VipCardRecTime = 0;
    int MonthCardRecTime = 0;
    int WeekCardRecTime = 0;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("IapTotal6Cnt", s.IapTotal6Cnt);
        v("IapTotalRecordTime", s.IapTotalRecordTime);
        v("IapTotalRewards", s.IapTotalRewards);
        v("IapSecretShopDayGifts", s.IapSecretShopDayGifts);
        v("VipCardRecTime", s.VipCardRecTime);
        v("MonthCardRecTime", s.MonthCardRecTime);
        v("WeekCardRecTime", s.WeekCardRecTime);
    }
    bool operator==(const SecretShopData&) const = default;
};

struct ShopData
{
    // The day, week and month counters are separate maps, so clearing one period leaves the other
    // two untouched. An absent map has to be created before the first count is stored.
    std::optional<Platform::OrderedMap<int, int>> ShopDays;
    std::optional<Platform::OrderedMap<int, int>> ShopWeeks;
    std::optional<Platform::OrderedMap<int, int>> ShopMonths;
    std::optional<Platform::OrderedMap<int, int>> Shops;
    std::optional<Platform::OrderedMap<int, int>> ShopTimes;
    std::optional<Platform::OrderedMap<int, int>> PurchaseHistory;
    // Day key (start of the day-clock day, unix seconds) -> amount paid that day.
    std::optional<Platform::OrderedMap<int, int>> ShopIaps;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("ShopDays", s.ShopDays);
        v("ShopWeeks", s.ShopWeeks);
        v("ShopMonths", s.ShopMonths);
        v("Shops", s.Shops);
        v("ShopTimes", s.ShopTimes);
        v("PurchaseHistory", s.PurchaseHistory);
        v("ShopIaps", s.ShopIaps);
    }
    bool operator==(const ShopData&) const = default;
};

struct TotalRechargeData
{
    // The only 64-bit field among these records. Copying it into an int, the type of the other
    // times here, would lose values above 2147483647.
    std::int64_t EndTimeStamp = 0;
    bool GotDailyFreeItem = false;
    // Starts as an empty list that is present, unlike the optional lists in other records, so it
    // can be searched or appended to at once.
    std::vector<int> ReceivedRewards;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("EndTimeStamp", s.EndTimeStamp);
        v("GotDailyFreeItem", s.GotDailyFreeItem);
        v("ReceivedRewards", s.ReceivedRewards);
    }
    bool operator==(const TotalRechargeData&) const = default;
};

}  // namespace Ostrand::Game
