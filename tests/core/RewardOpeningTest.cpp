/*
 * Grants props and opens reward chests against small JSON tables, then reads back what the player
 * holds, which window was opened, which events were sent and what was logged. The fixture feeds
 * six chest rows and one idle-income row into the config tables, and the tests pick rows from them
 * by id. Some tests go through CfgPropsExt::Handler, which opens a granted chest and shows its
 * result in a window; others call the openings of CfgActivityChestExt directly and look at what
 * they return. Holdings in m_Data add up within a test, so later amounts build on earlier grants.
 * Windows are looked up after a Step.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "RewardFixture.h"
#include "config/ConfigFormatError.h"
#include "config/output/CfgActivityChest.h"
#include "core/reward/CfgActivityChestExt.h"
#include "core/reward/CfgPropsExt.h"
#include "core/reward/DropsExt.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Transform.h"

namespace Ostrand::Game
{
namespace
{

using Platform::BigInteger;
using Platform::LogType;
using namespace Testing;
using namespace Testing::RewardProps;
using Cfg::Output::TbActivityChest;

// JSON text for the kinds chests 2 and 6 draw from. Both share it, so chest 6 fails because of its
// weights and not for lack of candidates.
const std::string AllItemKinds = List({Quoted("Pet"), Quoted("Skill"), Quoted("Weapon"), Quoted("Armor")});

class RewardOpeningTest : public RewardTest
{
protected:
    // Table rows keyed by source name. The tests depend on the exact numbers here, so a changed
    // weight or amount must be followed through the expectations below.
    std::map<std::string, std::string> ExtraSources() const override
    {
        // Chest 3 gives its entries the weights 0 and 5 and pairs them by position with 11 and 12,
        // so a draw must yield the gem entry together with 12. Chest 5 has a single entry of
        // weight 0, which leaves nothing to draw. Chest 4 asks for 30 pets and, being AlreadyGot,
        // depends on what a test has made the player own.
        return {
            {"output_tbactivitychest",
             Rows({ActivityChestRow(1, "Drop", 0, List({DropsJson(Gold, 10), DropsJson(Gem, 3)}), "[]", "[]",
                                    1, 1, "[]"),
                   // Calculated: 2 props among pets, skills and weapons up to Epic (4).
                   ActivityChestRow(2, "None", 2, "[]", "[]", AllItemKinds, 1, 4,
                                    Weights({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}})),
                   ActivityChestRow(3, "DropRand", 0, List({DropsJson(Gold, 10, 0), DropsJson(Gem, 3, 5)}),
                                    "[11,12]", "[]", 1, 1, "[]"),
                   ActivityChestRow(4, "AlreadyGot", 30, "[]", "[]", List({Quoted("Pet")}), 1, 7,
                                    Weights({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}})),
                   ActivityChestRow(5, "DropRand", 0, List({DropsJson(Gold, 10, 0)}), "[]", "[]", 1, 1, "[]"),
                   // Calculated, but all weight on Exotic, which no candidate has.
                   ActivityChestRow(6, "None", 3, "[]", "[]", AllItemKinds, 1, 7, Weights({{7, 1}}))})},
            {"output_tbofflinereward",
             Rows({"{\"Id\":1000,\"GoldCollectNum\":\"10\",\"FreeGem\":0,\"AdGem\":0,\"SummonPossibilities\":"
                   "[],"
                   "\"GoldCollectTime\":60,\"ItemCollectTime\":0,\"TimeMax\":0,\"MaxTypeCount\":0,\"AdId\":0,"
                   "\"AdRewardTime\":0}"})},
        };
    }

    const Cfg::Global::CfgProps& Props(int id) { return Cfg::Global::TbProps::Instance()->Get(id); }
    const Cfg::Output::CfgActivityChest& Chest(int id) { return TbActivityChest::Instance()->Get(id); }
};

// The number of icons follows the amount but stops at 12: 30 gives 12, 12 gives 12 and 5 gives 5.
// Without a place no event is sent, yet the gold is still granted.
TEST_F(RewardOpeningTest, GrantsSendFlyingIconsOnlyFromAPlace)
{
    struct Case
    {
        int num;
        bool fromPlace;
        int icons;  // -1: no flying icons
    };
    Platform::Transform& place = Platform::GameObject::Create("Chest").GetTransform();
    place.SetPosition({3, 4, 0});
    // The cases share one player, so the expected holding is a running total: 30, 42, 47, then 77.
    BigInteger held = 0;
    for (const Case& c : std::vector<Case>{{30, true, 12}, {12, true, 12}, {5, true, 5}, {30, false, -1}})
    {
        std::vector<FloatItemEvent> flights;
        // Declared after flights, so it is destroyed first: its listener refers to flights and
        // must not outlive it.
        Platform::ListenerGroup group;
        group.Add<FloatItemEvent>([&](FloatItemEvent& m) { flights.push_back(m); });
        // Taken before the grant, since the check below is that the displayed counter has not
        // moved while the real holding has.
        const BigInteger shown = m_Data->UIGoldNum;

        CfgPropsExt::Handler(Props(Gold), c.num, c.fromPlace ? &place : nullptr, PropsDeltaType::None);
        held += c.num;
        EXPECT_EQ(m_Data->GetPropsNum(Gold), held);
        // Gains raise the displayed counter when their icons arrive, not before.
        EXPECT_EQ(m_Data->UIGoldNum, shown);
        if (c.icons < 0)
        {
            // With no event there is no flights[0] to inspect, so the case ends here.
            EXPECT_TRUE(flights.empty());
            continue;
        }
        ASSERT_EQ(flights.size(), 1u) << c.num;
        EXPECT_EQ(flights[0].Type, Cfg::PropsType::Gold);
        EXPECT_EQ(flights[0].ImgCount, c.icons);
        // The event carries the full amount even where the icons are capped: 30 gold travels on 12
        // icons.
        EXPECT_EQ(flights[0].DropNum, c.num);
        EXPECT_TRUE(flights[0].TopShow);
        // No camera: world units are screen points.
        EXPECT_EQ(flights[0].ScreenPos, Platform::Vector2(3, 4));
    }
}

TEST_F(RewardOpeningTest, LeadersIdleGoldAndDropsGoTheirOwnWays)
{
    CfgPropsExt::Handler(Props(Leader), 1, nullptr, PropsDeltaType::None);
    Step();
    EXPECT_EQ(m_Data->GetPropsNum(Leader), 1);
    const int* shown = m_Windows->Opened<int>(CfgPropsExt::LeaderNewObtainWindow);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(*shown, 3) << "the leader's index";

    // 2 hours of idle income at 10 gold a minute; the idle-gold prop itself is not held.
    CfgPropsExt::Handler(Props(IdleGold), 2, nullptr, PropsDeltaType::None);
    // The table row pays 10 gold per 60 seconds, so 2 hours are 2 * 60 * 10 = 1200.
    EXPECT_EQ(m_Data->GetPropsNum(Gold), 1200);
    EXPECT_EQ(m_Data->GetPropsNum(IdleGold), 0);

    Cfg::Drops drops;
    drops.DropsId = Gem;
    drops.Num = 4;
    DropsExt::Handler(drops, PropsDeltaType::None);
    // The overload with a number grants that number in place of drops.Num, so the two calls add 4
    // and 6 to make 10.
    DropsExt::Handler(drops, 6, PropsDeltaType::None);
    EXPECT_EQ(m_Data->GetPropsNum(Gem), 10);
    drops.DropsId = 999;  // no such props row: logged, nothing granted
    DropsExt::Handler(drops, PropsDeltaType::None);
    EXPECT_TRUE(m_Log.Contains(LogType::Error, "999"));
}

TEST_F(RewardOpeningTest, ActivityChestsOpenAsManyTimesAsGranted)
{
    // Granting a chest opens it on the spot: three chests turn into three openings, and the chest
    // prop itself stays at 0.
    CfgPropsExt::Handler(Props(DropChest), 3, nullptr, PropsDeltaType::None);
    Step();
    EXPECT_EQ(m_Data->GetPropsNum(Gold), 30);
    EXPECT_EQ(m_Data->GetPropsNum(Gem), 9);
    EXPECT_EQ(m_Data->GetPropsNum(DropChest), 0);
    const RewardList* listed = m_Windows->Opened<RewardList>(CfgPropsExt::CommGetWindow);
    ASSERT_NE(listed, nullptr);
    ASSERT_EQ(listed->size(), 6u) << "one list of the three openings";
    for (std::size_t i = 0; i < listed->size(); ++i)
    {
        // The list keeps the openings one after another, with the entries of an opening in table
        // order. Even positions are therefore 10 gold and odd ones 3 gems.
        EXPECT_EQ((*listed)[i].first->Id, i % 2 == 0 ? Gold : Gem);
        EXPECT_EQ((*listed)[i].second, i % 2 == 0 ? 10 : 3);
    }

    CfgPropsExt::Handler(Props(CalChest), 2, nullptr, PropsDeltaType::None);
    Step();
    const auto* drawnRows =
        m_Windows->Opened<std::vector<const Cfg::Global::CfgProps*>>(CfgPropsExt::PropChestWindow);
    ASSERT_NE(drawnRows, nullptr);
    EXPECT_EQ(drawnRows->size(), 4u) << "two openings of two props";
    BigInteger drawn = 0;
    for (const Cfg::Global::CfgProps* row : Cfg::Global::TbProps::Instance()->DataList())
    {
        // The first half of this test left 30 gold and 9 gems behind, so the sum must leave
        // currencies, chests and leaders out. Adding up amounts rather than rows means that a prop
        // drawn twice counts as 2.
        if (row->Index != 0 && row->Type != Cfg::PropsType::ActivityChest &&
            row->Type != Cfg::PropsType::Leader)
            drawn += m_Data->GetPropsNum(row->Id);
    }
    EXPECT_EQ(drawn, 4);
}

TEST_F(RewardOpeningTest, EachOpeningRefusesAChestOfAnotherKind)
{
    // Chest 1 is Drop, 2 is calculated and 3 is DropRand. Three openings with two wrong kinds for
    // each make the six pairs.
    const std::vector<std::pair<int, std::function<void(const Cfg::Output::CfgActivityChest&)>>> cases = {
        {2, [](const auto& c) { CfgActivityChestExt::OpenDropAndHandlerReward(c, PropsDeltaType::None); }},
        {3, [](const auto& c) { CfgActivityChestExt::OpenDropAndHandlerReward(c, PropsDeltaType::None); }},
        {1, [](const auto& c) { CfgActivityChestExt::OpenDropRand(c); }},
        {2, [](const auto& c) { CfgActivityChestExt::OpenDropRand(c); }},
        {1, [](const auto& c) { CfgActivityChestExt::OpenCalAndHandlerReward(c, PropsDeltaType::None); }},
        {3, [](const auto& c) { CfgActivityChestExt::OpenCalAndHandlerReward(c, PropsDeltaType::None); }},
    };
    for (const auto& [chest, open] : cases)
    {
        try
        {
            open(Chest(chest));
            // Reached when the opening did not throw. An exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << "chest " << chest << " opened";
        }
        catch (const Cfg::ConfigFormatError& e)
        {
            EXPECT_STREQ(e.what(), "调用错误的打开方法");
        }
    }
    // The refusal must come before anything is granted, so a wrong call leaves the holdings
    // untouched.
    EXPECT_EQ(m_Data->GetPropsNum(Gold), 0);
}

TEST_F(RewardOpeningTest, DropChestListsAndGrantsEveryEntryAndSavesNextFrame)
{
    const RewardList list = CfgActivityChestExt::OpenDropAndHandlerReward(Chest(1), PropsDeltaType::None);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].first->Id, Gold);
    EXPECT_EQ(list[0].second, 10);
    EXPECT_EQ(list[1].first->Id, Gem);
    EXPECT_EQ(m_Data->GetPropsNum(Gem), 3);
    // No Step runs in this test, so the timer is seen just as the grant left it, before a frame
    // can act on it.
    EXPECT_EQ(m_Data->syncTimer, DataMgr::TimerNow);
}

TEST_F(RewardOpeningTest, DropRandPicksByWeightAndGrantsNothing)
{
    // Repeated because a single draw could hit the gem entry by luck even if the weights were
    // ignored.
    for (int i = 0; i < 20; ++i)
    {
        const auto [drop, ad] = CfgActivityChestExt::OpenDropRand(Chest(3));
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->DropsId, Gem);  // the gold entry weighs 0
        EXPECT_EQ(ad, 12);
    }
    // This opening just returns the chosen entry; granting it is left to the caller.
    EXPECT_EQ(m_Data->GetPropsNum(Gem), 0);

    // The weights add up to 0, so the result is a null entry and an error in the log, not a
    // fallback to the first entry.
    const auto [none, noAd] = CfgActivityChestExt::OpenDropRand(Chest(5));
    EXPECT_EQ(none, nullptr);
    EXPECT_TRUE(m_Log.Contains(LogType::Error, "no drop weight"));
}

TEST_F(RewardOpeningTest, CalculatedChestCapsEachKindAtItsOwnHighestRarity)
{
    std::set<int> seen;
    // 200 openings of two props make 400 draws, enough for the seven possible ids to turn up in
    // practice. Rarity 5 has the same weight as the others, so its absence comes from the cap and
    // not from luck.
    for (int i = 0; i < 200; ++i)
    {
        for (const auto* row : CfgActivityChestExt::OpenCalAndHandlerReward(Chest(2), PropsDeltaType::None))
            seen.insert(row->Id);
    }
    // Pets of rarity 5 are above the chest's Epic cap; the weapon of rarity 5 too. Skills stop at their
    // own highest, 3, which the cap does not touch.
    EXPECT_EQ(seen, (std::set<int>{Pet(1), Pet(2), Pet(3), Pet(4), Skill(11), Skill(12), Weapon(21)}));
    // The first log line gives the highest rarity found for each kind, the second the same values
    // after the chest's cap. Legendary is lowered to Epic, while Rare and Common are below the cap
    // and stay.
    EXPECT_TRUE(
        m_Log.Contains(LogType::Log,
                       "[Rarity] maxWeaponRarity=Legendary maxArmorRarity=Common maxPetRarity=Legendary "
                       "maxSkillRarity=Rare"));
    EXPECT_TRUE(m_Log.Contains(LogType::Log,
                               "[Rarity] cfgMax maxWeaponRarity=Epic maxArmorRarity=Common maxPetRarity=Epic "
                               "maxSkillRarity=Rare"));
}

TEST_F(RewardOpeningTest, AlreadyGotChestDrawsOwnedItemsOnly)
{
    // Chest 4 allows rarities up to 7, so pet 5, which the cap of chest 2 shuts out, can be drawn
    // here.
    Own("Pet", {2, 5});
    std::map<int, int> counts;
    const auto rows = CfgActivityChestExt::OpenCalAndHandlerReward(Chest(4), PropsDeltaType::None);
    ASSERT_EQ(rows.size(), 30u);
    for (const auto* row : rows)
        ++counts[row->Id];
    EXPECT_EQ(counts.size(), 2u);
    // Repeats are granted each time: 30 rows spread over two pets add up to 30 held.
    EXPECT_EQ(m_Data->GetPropsNum(Pet(2)) + m_Data->GetPropsNum(Pet(5)), 30);
}

TEST_F(RewardOpeningTest, CalculatedChestWithoutUsableDrawsEndsWithAnError)
{
    // No candidate: nothing owned.
    EXPECT_TRUE(CfgActivityChestExt::OpenCalAndHandlerReward(Chest(4), PropsDeltaType::None).empty());
    EXPECT_TRUE(m_Log.Contains(LogType::Error, "没有存在已有的道具，装备，宠物、技能"));
    // Candidates, but the only weighted rarity has none: the draw gives up instead of looping.
    EXPECT_TRUE(CfgActivityChestExt::OpenCalAndHandlerReward(Chest(6), PropsDeltaType::None).empty());
    // The 3 is the count asked for in the row of chest 6. Its whole weight sits on rarity 7, so no
    // draw succeeds and the returned list is empty.
    EXPECT_TRUE(m_Log.Contains(LogType::Error, "0 of 3 props drawn"));
}

}  // namespace
}  // namespace Ostrand::Game
