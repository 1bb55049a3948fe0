/*
 * Checks the skill rules on edited tables: sites opened by stage, shards turned into levels, the
 * owned effect, placing a skill and the tips for locked places. Stage progress is written into the
 * record and then announced, since the rules react to the event. Shards are ordinary props, given
 * through the same prop change as other goods.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../net/NetFakes.h"
#include "ProgressionFixture.h"
#include "config/battle/CfgSkill.h"
#include "config/global/CfgSystemUnLock.h"
#include "core/events/BattleEvents.h"
#include "core/events/GrowthEvents.h"
#include "core/events/UIControlEvents.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::SystemUnLockType;

constexpr int Skill1Prop = 4601;
constexpr int Skill6Prop = 4606;

// The default data with skill 6 out of the game, the Weapon feature opening at stage 2 and the Armor
// at stage 3. Shards: 2 a level up to level 10, then 5, 10 and 20; nothing beyond level 100.
class SkillTest : public ProgressionTest
{
protected:
    // Runs before the tables load. It starts from the default rows and writes them all back, so
    // what is not touched here keeps its default.
    void EditTables(Cfg::TableFiles& files) override
    {
        auto skills = DefaultRows<Cfg::Battle::CfgSkill>("battle_tbskill");
        for (auto& row : skills)
        {
            // A row that is already out of the game stays out; only skill 6 is taken out in
            // addition.
            row.Valid = row.Valid && row.Id != 6;
        }
        TestCfg::WriteTable<Cfg::Battle::TbSkill>(files, skills);
        auto unlocks = DefaultRows<Cfg::Global::CfgSystemUnLock>("global_tbsystemunlock");
        auto& always = unlocks[0].SystemUnLockTypes;
        // The two features leave the first row before they are added to later ones; otherwise they
        // would be listed twice and open from the start.
        std::erase_if(always, [](SystemUnLockType t) { return t == SystemUnLockType::Weapon || t == SystemUnLockType::Armor; });
        unlocks[1].SystemUnLockTypes.push_back(SystemUnLockType::Weapon);
        unlocks[2].SystemUnLockTypes.push_back(SystemUnLockType::Armor);
        TestCfg::WriteTable<Cfg::Global::TbSystemUnLock>(files, unlocks);
    }

    void ReachStages(int mainStage, int maxStage)
    {
        Record().MainStageId = mainStage;
        Record().MaxMainStageId = maxStage;
        // The event names the stage just passed, one below the current one, and goes out after the
        // record is written, so that its listeners read the new stages.
        Battle::StagePassedEvent::SendEventMessage(Cfg::StageType::Main, mainStage - 1, 0);
    }
    void Give(int propsId, int n) { m_Data->HandlePropsDelta(propsId, n, false, PropsDeltaType::None); }
};

TEST_F(SkillTest, SitesOpenWithTheHighestStageEvenBelowIt)
{
    LogCapture log;
    // Skill sites open at stages 4, 7, 12, 17 and 22.
    ReachStages(3, 12);
    // The highest stage 12 opens the sites of 4, 7 and 12. Going by the current stage 3 would open
    // none.
    EXPECT_EQ(Record().SkillData->UnlockedSkillSiteCount, 3);
    // Three sites opened at once, but the message is logged once.
    EXPECT_EQ(log.Count(Platform::LogType::Log, "<color=yellow>解锁了技能位</color>"), 1);
}

TEST_F(SkillTest, UpgradeAllWalksTheValidSkillsOfTheTable)
{
    ReachStages(4, 4);
    Give(Skill1Prop, 5);  // every copy held counts as a shard, the first too
    Give(Skill6Prop, 5);
    EXPECT_TRUE(Lit(RedDotMgr::SlimeSkillUpgradeAll));
    SpendingLog spending;
    m_Data->UpgradeAllSkillLevelToMax();
    // Five shards pay 2 for level 2 and 2 for level 3; the 1 left over is too few for the next.
    EXPECT_EQ(m_Data->GetSkillLevel(1), 3);
    EXPECT_EQ(m_Data->GetSkillNum(1), 1);
    EXPECT_EQ(m_Data->GetSkillLevel(6), 1);  // not valid: left alone
    EXPECT_EQ(m_Data->GetSkillNum(6), 5);
    // Both levels are paid in one go, so there is a single spending record.
    EXPECT_EQ(spending.Count(PropsDeltaType::Cost_SkillUpgrade), 1);
    // Owned effect 200 + 100 a level: 400 for skill 1, 200 for skill 6.
    EXPECT_EQ(m_Data->SkillAtkStatsEnhance, 600);
    EXPECT_EQ(m_Data->GeSkillAtkEnhance(1), 400);

    // A skill the table lacks is left out, with an error.
    Record().SkillData->SkillsLevel[99] = 5;
    LogCapture log;
    m_Data->RefreshSkillsTotalAtkStatsEnhance();
    EXPECT_EQ(m_Data->SkillAtkStatsEnhance, 600);
    EXPECT_EQ(log.Count(Platform::LogType::Error, "no skill 99"), 1);
}

TEST_F(SkillTest, ASkillAtItsLastLevelNeverUpgradesWhateverItsShards)
{
    ReachStages(4, 4);
    Give(Skill1Prop, 1000);
    Record().SkillData->SkillsLevel[1] = 100;
    // The level was written by hand, so the badge has to be refreshed before it is read.
    m_Data->RefreshSkillRedDot();
    // The pair holds the shards held and the price of the next level; -1 says there is no next
    // level.
    EXPECT_EQ(m_Data->GetSkillUpgradeInfo(1), (std::pair<int, int>{1000, -1}));
    EXPECT_FALSE(m_Data->CheckSkillCanUpgrade(1));
    EXPECT_FALSE(Lit(RedDotMgr::SlimeSkillUpgradeAll));
    m_Data->UpgradeSkillLevel(1, -1);
    EXPECT_EQ(m_Data->GetSkillLevel(1), 100);

    // Shards held without a level entry level from 1.
    Record().SkillData->SkillsLevel.erase(1);
    // The second argument counts levels: 1 + 2 gives 3.
    m_Data->UpgradeSkillLevel(1, 2);
    EXPECT_EQ(Record().SkillData->SkillsLevel.at(1), 3);
}

TEST_F(SkillTest, PlacingASkillWaitsForTheNextSaveAndAnIndexOffTheListIsRefused)
{
    std::vector<int> heard;
    Platform::ListenerGroup group;
    // Packs both values into one number, so index 5 with skill 2 reads 502. The refused call would
    // have added 602.
    group.Add<UsingSkillChangeEvent>([&](UsingSkillChangeEvent& m) { heard.push_back(m.Index * 100 + m.SkillId); });
    m_Data->syncTimer = DataMgrCore::TimerIdle;
    // The last index of the list; 6 is the first one off it.
    m_Data->SetUsingSkill(5, 2);
    EXPECT_EQ(Record().SkillData->UsingSkillIds[5], 2);
    EXPECT_TRUE(m_Data->CheckSkillIsUsing(2));
    EXPECT_EQ(m_Data->syncTimer, DataMgrCore::TimerIdle);
    Give(1, 1);  // any prop change marks the record
    EXPECT_NE(m_Data->syncTimer, DataMgrCore::TimerIdle);

    LogCapture log;
    m_Data->SetUsingSkill(6, 2);
    EXPECT_EQ(log.Count(Platform::LogType::Error, "SetUsingSkill"), 1);
    EXPECT_EQ(heard, std::vector<int>{502});
}

TEST_F(SkillTest, TheTipsOfTheBarNameTheSkillSitesTheWeaponAndTheArmor)
{
    std::vector<std::string> tips;
    Platform::ListenerGroup group;
    group.Add<ShowCommonTipsEvent>([&](ShowCommonTipsEvent& m) { tips.push_back(m.Tips); });
    // Fetches the tip straight from the unlock rules, so the case does not depend on its wording.
    // The feature must still be locked, which holds for a new player.
    auto lockTip = [&](SystemUnLockType type)
    {
        std::string tip;
        int guide = 0;
        EXPECT_TRUE(m_Unlocks->CheckSystemIsLocked(type, tip, guide));
        return tip;
    };
    // Indexes 0 and 2 are skill sites, 6 is the weapon, 7 and 9 belong to the armor. The tips
    // below are numbered by their place in this list.
    for (int index : {0, 2, 6, 7, 9})
    {
        m_Data->SendSkillUnlockTips(index);
    }
    ASSERT_EQ(tips.size(), 5u);
    EXPECT_EQ(tips[0], lockTip(SystemUnLockType::Skill));
    EXPECT_EQ(tips[2], lockTip(SystemUnLockType::Weapon));
    EXPECT_EQ(tips[3], lockTip(SystemUnLockType::Armor));
    EXPECT_EQ(tips[4], tips[3]);
    // They differ because EditTables opens the two features at different stages.
    EXPECT_NE(tips[2], tips[3]);
    // Site 2 opens at stage 12, whose tip differs from the feature's at stage 4.
    EXPECT_FALSE(tips[1].empty());
    EXPECT_NE(tips[1], tips[0]);
}

}  // namespace
}  // namespace Ostrand::Game
