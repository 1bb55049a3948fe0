/*
 * Builds the JSON tables of a small shop and the logged-in player who buys from it. ShopRow turns
 * each ShopRowSpec into the text of one table row, ShopSources lays those rows and the related
 * pass, gift, unlock and stage rows over the default sources, and ShopTest supplies the result
 * through Sources(). Tests then record purchases with the goods manager, move the server clock and
 * read the player's record. Plain ids tie the tables to each other, so an id that changes must
 * change in each table that names it.
 */
#pragma once

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../core/ClockFixture.h"
#include "../core/PropsFixture.h"
#include "core/popup/WindowPopupMgr.h"
#include "core/reddot/RedDotMgr.h"
#include "core/reward/RewardList.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/TimeHelper.h"
#include "game/DataMgr.h"
#include "liveops/GoodsMgr.h"

namespace Ostrand::Game::Testing
{

// Prop ids of the shop fixture, besides gold 1 and gems 2.
namespace ShopProps
{
inline constexpr int Shard = 20;
inline constexpr int IdleGold = 30;
inline constexpr int RemoveAd = 32;
inline constexpr int AutoBlessing = 33;
inline constexpr int PremiumPass = 51;
inline constexpr int DragonCrystal = 53;
// The first-charge gift rows in ShopSources spell out 57 and 58 as literals, so these two values
// and that JSON must change together.
inline constexpr int FirstGift = 57;
inline constexpr int SecondGift = 58;
inline constexpr int LostChest = 1501;  // its chest row is missing
}  // namespace ShopProps

// The defaults describe a store purchase at 6.0 on the Purchase page with no limit. The rows in
// ShopSources use designated initializers, which must follow the declaration order, so moving a
// field here breaks the rows that name it.
struct ShopRowSpec
{
    int Id = 0;
    std::string Page = "Purchase";
    int SubPage = 0;
    // ShopRow treats two values specially: "Iap" gets a Sku and "Prop" gets a PropPrice. A "Free"
    // row has neither.
    std::string BuyType = "Iap";
    double Price = 6.0;
    std::string Limit = "None";
    // Zero means no cap, whatever the limit type: ShopQueriesTest expects such an item to stay
    // buyable after two purchases.
    int PurchaseLimit = 0;
    std::vector<std::pair<int, int>> Items;  // (props id, count)
    std::vector<std::pair<int, int>> FirstBuy;
};

// Joins the entries with commas placed before each one but the first, so there is no trailing
// comma to make the JSON invalid. The pair (2, 300) becomes an entry with Index 2 and Num 300. An
// empty vector gives [], which is what rows without a first-purchase bonus carry.
inline std::string ShopItems(const std::vector<std::pair<int, int>>& items)
{
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        text += (i == 0 ? "" : ",") + std::string("{\"Type\":\"Props\",\"Index\":") + std::to_string(items[i].first) +
                ",\"Num\":" + std::to_string(items[i].second) + ",\"BgPath\":\"\"}";
    }
    return text + "]";
}

// The text is put together without escaping, so Page, BuyType and Limit must not contain quotes or
// backslashes. Columns the spec has no field for get the same fixed value in each row.
inline std::string ShopRow(const ShopRowSpec& s)
{
    const bool store = s.BuyType == "Iap";
    char price[32];
    // Two decimals keep the price short and exact to the cent: 0.99 gives 0.99 and 68 gives 68.00,
    // where std::to_string would write 68.000000.
    std::snprintf(price, sizeof price, "%.2f", s.Price);
    // A "Prop" row costs 10 of prop 2 whatever s.Price holds, so the weekly offer is priced at 10
    // gems although its Price is 0. The Sku comes from the id, so offer 1002 is sold as
    // test.offer.1002.
    return "{\"Id\":" + std::to_string(s.Id) + ",\"Loc\":1,\"Page\":\"" + s.Page +
           "\",\"SubPage\":" + std::to_string(s.SubPage) + ",\"ShopItems\":" + ShopItems(s.Items) +
           ",\"Price\":" + price + ",\"BuyType\":\"" + s.BuyType + "\",\"ShopLimitType\":\"" + s.Limit +
           "\",\"PropPrice\":" + (s.BuyType == "Prop" ? "[{\"Id\":2,\"Num\":\"10\"}]" : "[]") +
           ",\"PurchaseLimit\":" + std::to_string(s.PurchaseLimit) +
           ",\"DiscountValue\":0,\"PriceDes\":[],\"Style\":0,\"Name\":0,\"Sku\":\"" +
           (store ? "test.offer." + std::to_string(s.Id) : std::string()) +
           "\",\"FirstBuyItems\":" + ShopItems(s.FirstBuy) + "}";
}

// Shop item ids of the fixture.
namespace Offers
{
inline constexpr int Gems = 1001;       // 300 gems, first purchase 300 more
inline constexpr int Cheap = 1002;      // 0.99
inline constexpr int Dear = 1003;       // 4.99
inline constexpr int DailyFree = 2001;  // free, 3 a day
inline constexpr int Weekly = 2101;     // 2 a week, paid with gems
inline constexpr int Forever = 3001;    // once
inline constexpr int RemoveAd = 1030;
inline constexpr int AutoBlessing = 1031;
inline constexpr int PlainSpecial = 3002;
inline constexpr int Pass = 4001;
inline constexpr int Broken = 4500;  // one entry has no props row
inline constexpr int IdleGold = 4600;
inline constexpr int LostChest = 4700;
// Repeated as the literals 5001 and 5002 in the ShopItemId of the first-charge gift rows, which is
// how a gift finds its offer.
inline constexpr int FirstGift = 5001;
inline constexpr int SecondGift = 5002;
// These three free offers sit on SecretShop sub page 1 and give 10, 20 and 30 gems, so the amount
// of a single gift tells which offer it came from.
inline constexpr int PackGiftA = 90110;
inline constexpr int PackGiftB = 90111;
inline constexpr int PackGiftC = 90112;
}  // namespace Offers

inline std::map<std::string, std::string> ShopSources()
{
    // Works on its own map. Each assignment below replaces the whole text of a table, so none of
    // that table's default rows remain.
    auto sources = DefaultSources();
    sources["global_tbprops"] =
        Rows({PropsRow(1, "Gold", 0), PropsRow(2, "Gem", 0), PropsRow(ShopProps::Shard, "Gold", 0),
              PropsRow(ShopProps::IdleGold, "IdleGold", 0), PropsRow(ShopProps::RemoveAd, "RemoveAd", 0),
              PropsRow(ShopProps::AutoBlessing, "AutoBlessing", 0), PropsRow(ShopProps::PremiumPass, "PremiumPass", 0),
              PropsRow(ShopProps::DragonCrystal, "DragonCrystal", 0), PropsRow(ShopProps::FirstGift, "FirstChargeGift", 0),
              PropsRow(ShopProps::SecondGift, "FirstChargeGift", 0), PropsRow(ShopProps::LostChest, "ActivityChest", 99)});
    // Rows name only the fields that differ from the defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
    std::vector<ShopRowSpec> rows = {
        {.Id = Offers::Gems, .Price = 6.0, .Items = {{2, 300}}, .FirstBuy = {{2, 300}}},
        {.Id = Offers::Cheap, .Price = 0.99, .Items = {{1, 10}}},
        {.Id = Offers::Dear, .Price = 4.99, .Items = {{1, 10}}},
        {.Id = Offers::DailyFree, .Page = "Daily", .BuyType = "Free", .Price = 0, .Limit = "Day", .PurchaseLimit = 3,
         .Items = {{1, 100}}},
        {.Id = Offers::Weekly, .Page = "Weekly", .BuyType = "Prop", .Price = 0, .Limit = "Week", .PurchaseLimit = 2,
         .Items = {{1, 100}}},
        {.Id = Offers::Forever, .Page = "Package", .Limit = "Forever", .PurchaseLimit = 1, .Items = {{2, 10}}},
        {.Id = Offers::RemoveAd, .Page = "Special", .Price = 68, .Items = {{ShopProps::RemoveAd, 1}}},
        {.Id = Offers::AutoBlessing, .Page = "Special", .Price = 30, .Items = {{ShopProps::AutoBlessing, 1}}},
        {.Id = Offers::PlainSpecial, .Page = "Special", .Price = 12, .Items = {{2, 100}}},
        {.Id = Offers::Pass, .Page = "Pass", .Price = 30, .Items = {{ShopProps::PremiumPass, 1}}},
        {.Id = Offers::Broken, .Price = 6, .Items = {{9999, 1}, {2, 5}}},
        {.Id = Offers::IdleGold, .Price = 6, .Items = {{ShopProps::IdleGold, 2}}},
        {.Id = Offers::LostChest, .Price = 6, .Items = {{ShopProps::LostChest, 1}, {2, 7}}},
        {.Id = Offers::FirstGift, .Page = "FirstCharge", .Price = 6, .Limit = "Forever", .PurchaseLimit = 1,
         .Items = {{ShopProps::FirstGift, 1}}},
        {.Id = Offers::SecondGift, .Page = "FirstCharge", .Price = 30, .Limit = "Forever", .PurchaseLimit = 1,
         .Items = {{ShopProps::SecondGift, 1}}},
        {.Id = 90101, .Page = "SecretShop", .SubPage = 1, .BuyType = "Free", .Price = 0, .Limit = "Day",
         .PurchaseLimit = 1, .Items = {{1, 50}}},
        {.Id = 90102, .Page = "SecretShop", .SubPage = 1, .Price = 12, .Limit = "Forever", .PurchaseLimit = 1,
         .Items = {{2, 100}}},
        {.Id = Offers::PackGiftA, .Page = "SecretShop", .SubPage = 1, .BuyType = "Free", .Price = 0, .Limit = "Day",
         .PurchaseLimit = 1, .Items = {{2, 10}}},
        {.Id = Offers::PackGiftB, .Page = "SecretShop", .SubPage = 1, .BuyType = "Free", .Price = 0, .Limit = "Day",
         .PurchaseLimit = 1, .Items = {{2, 20}}},
        {.Id = Offers::PackGiftC, .Page = "SecretShop", .SubPage = 1, .BuyType = "Free", .Price = 0, .Limit = "Day",
         .PurchaseLimit = 1, .Items = {{2, 30}}},
        {.Id = 90201, .Page = "SecretShop", .SubPage = 2, .BuyType = "Free", .Price = 0, .Limit = "Day",
         .PurchaseLimit = 1, .Items = {{1, 50}}},
        {.Id = 90302, .Page = "SecretShop", .SubPage = 4, .Price = 98, .Items = {{2, 300}}},
        {.Id = 90303, .Page = "SecretShop", .SubPage = 4, .Price = 30, .Items = {{2, 300}}},
        {.Id = 90304, .Page = "SecretShop", .SubPage = 4, .Price = 12, .Items = {{2, 120}}},
    };
#pragma GCC diagnostic pop
    std::vector<std::string> shop;
    // Keeps the order of the specs, so the table rows come out in the order they are listed above.
    for (const ShopRowSpec& row : rows)
    {
        shop.push_back(ShopRow(row));
    }
    sources["purchase_tbshopitem"] = Rows(shop);
    // The running sums 1, 3, 6, 10 and so on are all different. A total of 10 covers exactly
    // levels 1 to 4 (1 + 2 + 3 + 4), and all 20 levels together need 210.
    std::vector<std::string> pass;
    for (int level = 1; level <= 20; ++level)
    {
        // Level n needs n experience, so a sum names the levels it covers.
        pass.push_back("{\"Level\":" + std::to_string(level) + ",\"Exp\":" + std::to_string(level) +
                       ",\"HighReward\":{\"DropsId\":2,\"Num\":\"1\",\"Possibility\":0},"
                       "\"NoneReward\":{\"DropsId\":1,\"Num\":\"1\",\"Possibility\":0}}");
    }
    sources["purchase_tbpasscard"] = Rows(pass);
    // Gift 57 has three daily rewards: 100 of prop 1, then 20 of prop 2, then both props at once
    // (300 and 30). Gift 58 has a single day, the shortest list a gift can have and still give
    // something.
    sources["purchase_tbfirstchargegift"] = Rows(
        {R"({"Id": 57, "ShopItemId": 5001, "SystemType": "FirstCharge", "DailyRewards": [[{"Id": 1, "Num": "100"}], [{"Id": 2, "Num": "20"}], [{"Id": 1, "Num": "300"}, {"Id": 2, "Num": "30"}]], "RewardsTitle": 0})",
         R"({"Id": 58, "ShopItemId": 5002, "SystemType": "FirstCharge", "DailyRewards": [[{"Id": 2, "Num": "1"}]], "RewardsTitle": 0})"});
    // Only days 1 and 3 have a row, so day 2 is a gap between two rewards.
    sources["purchase_tbiaptotal"] = Rows({R"({"Day": 1, "Rewards": [{"DropsId": 2, "Num": "100", "Possibility": 0}]})",
                                           R"({"Day": 3, "Rewards": [{"DropsId": 2, "Num": "300", "Possibility": 0}]})"});
    // One row with the condition None and zero requirements covers all six systems.
    // DogAdvGuideGift1, which the guide rows below name as their shop's unlock system, is not in
    // this list.
    sources["global_tbsystemunlock"] = Rows(
        {R"({"Id": 1, "SystemUnLockTypes": ["Shop", "SecretShop", "FirstCharge", "TotalRecharge", "Daily7", "DogAdvGuide"], "NumRequire": 0, "UnlockDay": 0, "LoginDay": 0, "SystemName": 0, "Condition": "None"})"});
    sources["output_tbdogadvguide"] = Rows(
        {R"({"StageId": 5, "Title": 0, "Reward": {"DropsId": 2, "Num": "50", "Possibility": 0}, "ChapterName": 0, "ShopId": 0, "ShopIdUnlockSystem": "DogAdvGuideGift1"})",
         R"({"StageId": 50, "Title": 0, "Reward": {"DropsId": 2, "Num": "100", "Possibility": 0}, "ChapterName": 0, "ShopId": 0, "ShopIdUnlockSystem": "DogAdvGuideGift1"})"});
    std::vector<std::string> stages;
    // The same two ids as the StageId values in the guide rows above. A stage added there needs
    // its row here too.
    for (int id : {5, 50})
    {
        stages.push_back("{\"Id\":" + std::to_string(id) +
                         R"(, "Name": "", "StageDegree": "Normal", "Chapter": 1, "Level": 1, "WaveNum": 1, "Nnumbers": [], "Enemies": [], "BossModel": 0, "SceneId": 0, "EnemyBaseStats": 0, "BossStats": 0, "BossDrops": {"DropsId": 1, "Num": "1", "Possibility": 0}, "CoinDrop": "1", "WaveCount": 1, "WaveStart": 0, "WaveGap": 0})");
    }
    sources["battle_tbmainstage"] = Rows(stages);
    // The common settings as the game ships them (the login gift's list among them), without the
    // lists that name rows of tables this fixture leaves empty.
    std::ifstream commonFile(std::string(OSTRAND_TEST_SOURCE_DIR) + "/../../data/tables/global_tbcommon.json");
    // Parsing throws when the file is absent or is not valid JSON, so a wrong path stops the test
    // here and not later with odd settings.
    nlohmann::json common = nlohmann::json::parse(commonFile);
    for (const char* field : {"MineTypes", "ShopGifts", "SkillSiteAdLockCfgs", "PetSiteAdLockCfgs", "AdBuffShopIds"})
    {
        // The key stays and only its content goes, so the row keeps its full set of fields. Just
        // the first row is touched.
        common["rows"][0][field] = nlohmann::json::array();
    }
    sources["global_tbcommon"] = common.dump();
    // Three steps, at 6, 30 and 98. The middle one gives two rewards and the outer ones a single
    // reward each, so both list lengths occur.
    sources["ranking_tbtotalchargerewards"] = Rows(
        {R"({"Duration": 604800, "ShowRole": 0, "ShowSkill": 0, "FreeItem": {"Id": 2, "Num": "20"}, "Rewards": [[6, [{"Id": 2, "Num": "300"}]], [30, [{"Id": 2, "Num": "1000"}, {"Id": 1, "Num": "10"}]], [98, [{"Id": 1, "Num": "5"}]]]})"});
    return sources;
}

// A logged-in player on a Wednesday at 10:00 with the shop tables and the goods manager.
class ShopTest : public PropsTest
{
protected:
    // 2024-03-06 is a Wednesday.
    std::int64_t m_Now = DayClock(2024, 3, 6, 10);

    // A test class that needs other rows can override this again, start from ShopSources() and
    // replace single tables.
    std::map<std::string, std::string> Sources() const override { return ShopSources(); }
    void SetUp() override
    {
        PropsTest::SetUp();
        // Has to follow the base SetUp, because the manager is created in the engine that the base
        // fixture provides.
        m_Goods = m_Engine->Singletons().CreateSingleton<GoodsMgr>();
    }
    bool Lit(const std::string& dot) const { return m_RedDots->IsLogicAlreadyShow(dot); }
    // The reward lists queued for the reward window, oldest first; the queue is emptied.
    std::vector<RewardList> TakeQueuedRewards()
    {
        std::vector<RewardList> lists;
        for (const auto& queued : m_Popups->windowQueue)
        {
            if (queued.WindowName == GoodsMgr::UICommGetName)
            {
                // The reward window takes its list as the first user value, hence index 0. Entries
                // of other windows carry other data and are passed over.
                lists.push_back(queued.UserDatas.Get<RewardList>(0));
            }
        }
        // Drops the whole queue, including windows that were passed over above, so a test that
        // also checks other windows must look at them first. A second call in a row returns an
        // empty vector.
        m_Popups->windowQueue.clear();
        return lists;
    }
    void LogIn() override
    {
        // The server time is set before the login so that the login already runs on m_Now's day. A
        // test that wants another day has to change m_Now before this is called.
        m_Time->InitServerTime(m_Now);
        m_Data->Login(Uid, "");
        Step();
    }
    void SetNow(std::int64_t now)
    {
        // Stores the value as well as setting the clock, so that a later LogIn starts from the new
        // time and does not jump back to the old one.
        m_Now = now;
        m_Time->InitServerTime(now);
    }
    // The day change the game runs at the first login of a day.
    void NewDayAt(std::int64_t now)
    {
        // The clock must move first, since the check that follows has to see the new day. The
        // player stays logged in and the record is kept.
        SetNow(now);
        m_Data->LoginCheck();
    }

    // The reference points into the loaded shop table, so it must not be kept beyond the life of
    // the tables.
    static const Cfg::Purchase::CfgShopItem& Offer(int id) { return Cfg::Purchase::TbShopItem::Instance()->Get(id); }
    // Records the purchase straight with the goods manager, with no payment step and no check here
    // of whether the offer may still be bought. Buy(Offers::DailyFree, 3) makes three separate
    // records, and zero times makes none.
    void Buy(int id, int times = 1)
    {
        for (int i = 0; i < times; ++i)
        {
            m_Goods->RecordItem(Offer(id), false);
        }
    }
    Platform::BigInteger Held(int propsId) { return m_Data->GetPropsNum(propsId); }
    // Expects the record to hold its shop data already. Unlike the accessor of the same name in
    // ShopQueriesTest, it does not create the data when it is absent, and the same goes for
    // Secret().
    ShopData& Shop() { return *Record().ShopData; }
    SecretShopData& Secret() { return *Record().SecretShopData; }
    // Asks TimeHelper and does not work from m_Now, so it gives the day in the form the game's own
    // helper uses.
    std::int64_t Today() const { return TimeHelper::GetCurrDayYMD(); }

    // Filled by SetUp and not owned here: the engine's singletons hold the manager.
    GoodsMgr* m_Goods = nullptr;
    RedDotMgr* m_RedDots = nullptr;
    SystemUnLockMgr* m_Unlocks = nullptr;
    WindowPopupMgr* m_Popups = nullptr;
};

}  // namespace Ostrand::Game::Testing
