// The main task chain: counting by the listener, claims with the jump scan, and what is announced.
#include <gtest/gtest.h>

#include "TaskFixture.h"
#include "config/output/CfgAssignment.h"
#include "core/events/BattleEvents.h"
#include "core/events/CombineEvents.h"
#include "core/events/GrowthEvents.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/MineEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/StatsEvents.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::StageType;
using Cfg::TaskActionType;
using Summon = ShopExpUpdateEvent::ShopSummonType;

// The main chain's rows written without the builder's checks: the jump rows and the last row are
// ones it refuses, so the claims over them can be shown.
void WriteChain(Cfg::TableFiles& files, const std::vector<json>& rows)
{
    std::vector<Cfg::Output::CfgAssignment> records;
    for (const json& row : rows)
    {
        records.push_back(TestCfg::FromJson<Cfg::Output::CfgAssignment>(row));
    }
    TestCfg::WriteTable<Cfg::Output::TbAssignment>(files, records);
}

class MainChainTest : public TaskTest
{
protected:
    // Row 1 needs 30 kills and row 2 needs 5. Rows 6, 8 and 9 use the two jump types set below, so
    // a claim can pass over them, and row 11 has an action the chain does not handle. Tests use
    // MoveTo to start at the row they need.
    void EditFiles(Cfg::TableFiles& files) const override
    {
        WriteChain(files, {MainRow(1, "Enemy", 30), MainRow(2, "Enemy", 5), MainRow(3, "Dungeon", 1, {{"StageType", "Gem"}}),
                         MainRow(4, "ShopGet", 10, {{"PropsType", "Skill"}}), MainRow(5, "Adverture", 1),
                         MainRow(6, "SeeAd", 1), MainRow(7, "MineTile", 2), MainRow(8, "SeeAd", 1),
                         MainRow(9, "AttributePoint", 1), MainRow(10, "CombineEquipment", 1),
                         MainRow(11, "DayTask", 1)});
    }
    void EditCommon(Cfg::Global::CfgCommon& common) const override
    {
        // The order of this list matters to the jump scan: AttributePoint is compared before
        // SeeAd, so a SeeAd row followed by an AttributePoint row takes two scans.
        common.JumpTaskActionTypes = {TaskActionType::AttributePoint, TaskActionType::SeeAd};
    }

    int CurrentId() { return Record().AssignmentData->Id; }
    // Restarts the kill count as a claim does but leaves Assignments alone, so counters gathered
    // earlier still apply to the new row.
    void MoveTo(int id)
    {
        Record().AssignmentData->Id = id;
        Record().AssignmentData->Num = 0;
    }
    static void Kill(StageType type = StageType::Main) { Battle::StageEnemyDead::SendEventMessage(type); }
    // Returns the stored pairs of one action, where Key is the stage or shop type, or 0 when the
    // action has no such split, and Value is the count. It uses find so that asking for an absent
    // action does not add an entry to the record.
    std::vector<KeyValuePair<int, int>> Pairs(TaskActionType type)
    {
        auto& map = *Record().AssignmentData->Assignments;
        auto it = map.find(static_cast<int>(type));
        return it == map.end() ? std::vector<KeyValuePair<int, int>>{} : it->second;
    }
};

TEST_F(MainChainTest, ANewPlayerStartsAtRowOneAndKillsCountOnlyOnMainStages)
{
    EXPECT_EQ(CurrentId(), 1);
    EXPECT_EQ(Record().AssignmentData->Num, 0);
    Heard<AssignmentChange> changes;
    // 29 kills are one short of the 30 that row 1 needs. Had the gem stage kill counted as well,
    // the row would be complete and the claim below would go through.
    Times(29, [] { Kill(); });
    Kill(StageType::Gem);
    const Cfg::Output::CfgAssignment* row = nullptr;
    // Starts as true, the opposite of the expected answer, so the check fails if GetAssignment
    // leaves it unwritten.
    bool complete = true;
    int progress = 0;
    ASSERT_TRUE(m_Data->GetAssignment(row, complete, progress));
    EXPECT_EQ(row->Id, 1);
    EXPECT_FALSE(complete);
    EXPECT_EQ(progress, 29);
    ASSERT_EQ(changes.messages.size(), 29u);
    EXPECT_EQ(changes.messages.back().Progress, 29);
    EXPECT_FALSE(m_Data->ReceiveAssignment());
    EXPECT_EQ(CurrentId(), 1);
}

TEST_F(MainChainTest, AClaimMovesOnRestartsTheKillCountAndAnnouncesOldThenNew)
{
    // Five kills more than row 1 needs. Row 2 asks for exactly 5, so carrying the surplus over
    // would complete it at once; the change message with progress 0 shows that the count restarts.
    Times(35, [] { Kill(); });
    // Both listeners append to one list, which records the order between the two message types.
    // CurrentId() is read inside the handler, at the moment the completion is announced.
    std::vector<std::string> order;
    Platform::ListenerGroup group;
    group.Add<AssignmentComplete>([&](AssignmentComplete& e)
                                  { order.push_back("complete " + std::to_string(e.AssignmentId) + " at " +
                                                    std::to_string(CurrentId())); });
    group.Add<AssignmentChange>([&](AssignmentChange& e)
                                { order.push_back("change " + std::to_string(e.AssignmentId) + " " +
                                                  std::to_string(e.IsCompleted) + " " + std::to_string(e.Progress)); });
    // The timer is set to idle and the analytics are cleared so that the checks after the claim
    // see nothing but what the claim itself caused.
    m_Data->syncTimer = DataMgr::TimerIdle;
    m_Analytics.clear();

    ASSERT_TRUE(m_Data->ReceiveAssignment());
    // The unlocks read the task id when the claim is announced: it has moved by then.
    EXPECT_EQ(order, (std::vector<std::string>{"complete 1 at 2", "change 2 0 0"}));
    EXPECT_EQ(CurrentId(), 2);
    EXPECT_EQ(m_Data->syncTimer, DataMgr::TimerNow);
    ASSERT_EQ(m_Analytics.size(), 1u);
    EXPECT_EQ(m_Analytics[0].Name, "main_task_receive");
    // The claimed row is the one the analytics name.
    EXPECT_EQ(m_Analytics[0].Dict.at("main_task"), 1);

    Times(5, [] { Kill(); });
    const Cfg::Output::CfgAssignment* row = nullptr;
    bool complete = false;
    int progress = 0;
    ASSERT_TRUE(m_Data->GetAssignment(row, complete, progress));
    EXPECT_TRUE(complete);
    EXPECT_EQ(progress, 5);
}

TEST_F(MainChainTest, OtherCountersAccumulateSoALaterRowMayBeCompleteAtOnce)
{
    Heard<AssignmentChange> changes;
    // The three skill summons add up, 2 + 3 + 5 = 10, under key 46. The pet summon goes under key
    // 47 and does not count towards the skill row.
    for (int exp : {2, 3, 5})
    {
        ShopExpUpdateEvent::SendEventMessage(Summon::Skill, 0, exp, exp);
    }
    ShopExpUpdateEvent::SendEventMessage(Summon::Pet, 0, 1, 1);
    Battle::StagePassedEvent::SendEventMessage(StageType::Gem, 4, 0);
    EXPECT_EQ(Pairs(TaskActionType::ShopGet), (std::vector<KeyValuePair<int, int>>{{46, 10}, {47, 1}}));
    // The pair holds the key of the gem stage type and the number of passes: one pass was made, so
    // the value is 1, not the stage number 4.
    EXPECT_EQ(Pairs(TaskActionType::Dungeon), (std::vector<KeyValuePair<int, int>>{{1, 1}}));
    // The current row counts kills: none of these is announced.
    EXPECT_TRUE(changes.messages.empty());

    // Row 4 asks for 10 skill summons, and they were counted while row 1 was current, so it is
    // complete on arrival.
    MoveTo(4);
    const Cfg::Output::CfgAssignment* row = nullptr;
    bool complete = false;
    int progress = 0;
    ASSERT_TRUE(m_Data->GetAssignment(row, complete, progress));
    EXPECT_TRUE(complete);
    EXPECT_EQ(progress, 10);

    MoveTo(3);
    // The second gem pass raises the stored count from 1 to 2, and that count is announced because
    // row 3 is now the current row.
    Battle::StagePassedEvent::SendEventMessage(StageType::Gem, 5, 0);
    ASSERT_EQ(changes.messages.size(), 1u);
    EXPECT_EQ(changes.messages[0].AssignmentId, 3);
    EXPECT_EQ(changes.messages[0].Progress, 2);
    EXPECT_FALSE(changes.messages[0].IsCompleted);  // gem stage 1 is passed once the best is above 1
}

TEST_F(MainChainTest, TheListenerCountsEachEventAsItsAction)
{
    Battle::StagePassedEvent::SendEventMessage(StageType::Main, 2, 3);
    Battle::StagePassedEvent::SendEventMessage(StageType::Trait, 1, 0);
    MineTileEvent::SendEventMessage();
    ReSearchUpgradeEvent::SendEventMessage();
    BaseStatsLevelUpdateEvent::SendEventMessage(Cfg::StatsType::HP, 3);
    CombineSuccussEvent::SendEventMessage(Cfg::EquipmentType::Ring);
    CombineEquipmentUpdateEvent::SendEventMessage(Cfg::EquipmentType::Shield, 4, 0);
    EquipmentEnhanceStatsLevelUpdateEvent::SendEventMessage(Cfg::StatsType::ATK, 2, false);
    LeaderUpgradeEvent::SendEventMessage(3, 2);
    ShopExpUpdateEvent::SendEventMessage(Summon::Equipment, 0, 4, 4);

    // Actions read from the rest of the record store nothing.
    const auto& map = *Record().AssignmentData->Assignments;
    // The expected order is not numeric. It follows the events that store something: the Trait
    // pass, the mined tile, the combine, the leader upgrade and the summon. The main stage pass,
    // research, stat levels and equipment levels leave no entry.
    std::vector<int> stored;
    for (const auto& [type, pairs] : map)
    {
        stored.push_back(type);
    }
    EXPECT_EQ(stored, (std::vector<int>{4, 5, 24, 7, 3}));
    EXPECT_EQ(Pairs(TaskActionType::Dungeon), (std::vector<KeyValuePair<int, int>>{{4, 1}}));
    EXPECT_EQ(Pairs(TaskActionType::MineTile), (std::vector<KeyValuePair<int, int>>{{0, 1}}));
    EXPECT_EQ(Pairs(TaskActionType::CombineEquipment), (std::vector<KeyValuePair<int, int>>{{0, 1}}));
    EXPECT_EQ(Pairs(TaskActionType::UngradeSlime), (std::vector<KeyValuePair<int, int>>{{0, 1}}));
    EXPECT_EQ(Pairs(TaskActionType::ShopGet), (std::vector<KeyValuePair<int, int>>{{43, 4}}));
    // None of these events is a kill, so the kill count of the current row must not move.
    EXPECT_EQ(Record().AssignmentData->Num, 0);
}

TEST_F(MainChainTest, TheJumpScanRepeatsWholeScansOverTheJumpTypes)
{
    // Rows 6 and 8 are SeeAd, row 9 AttributePoint. With the list in the order (AttributePoint,
    // SeeAd), the claim of row 7 passes row 8 in its first scan and row 9 only in a second one.
    MoveTo(5);
    // Makes row 5, which asks for main stage 1, complete. Its claim then passes the SeeAd row 6
    // and lands on row 7.
    Record().MainStageId = 2;
    ASSERT_TRUE(m_Data->ReceiveAssignment());
    EXPECT_EQ(CurrentId(), 7);
    Times(2, [] { MineTileEvent::SendEventMessage(); });
    ASSERT_TRUE(m_Data->ReceiveAssignment());
    // After the claim the candidate is row 8. The first scan finds no AttributePoint there, then
    // matches SeeAd and moves to 9; the second scan matches AttributePoint and moves to 10.
    // Stopping after one scan would leave the id at 9.
    EXPECT_EQ(CurrentId(), 10);
}

TEST_F(MainChainTest, TheChainsEndAndUnhandledRowsStopClaims)
{
    Platform::Testing::CapturedLog log;
    // Sent while row 1 is still current: the combine is stored anyway, so row 10 is already
    // complete after the move.
    CombineSuccussEvent::SendEventMessage(Cfg::EquipmentType::Weapon);
    MoveTo(10);
    // Row 11 exists, but the chain does not handle its action.
    ASSERT_TRUE(m_Data->ReceiveAssignment());
    EXPECT_EQ(CurrentId(), 11);
    EXPECT_FALSE(m_Data->ReceiveAssignment());
    EXPECT_TRUE(log.Contains(Platform::LogType::Error, "未处理的任务类型：DayTask"));

    // A current id without a row: counts are kept, nothing is announced, claims do nothing.
    MoveTo(40);
    Heard<AssignmentChange> changes;
    // The kill still raises Num because counting does not depend on finding a row; just the
    // announcement does.
    Kill();
    EXPECT_EQ(Record().AssignmentData->Num, 1);
    EXPECT_TRUE(changes.messages.empty());
    EXPECT_FALSE(m_Data->ReceiveAssignment());
    EXPECT_TRUE(log.Contains(Platform::LogType::Warning, "Data.AssignmentData.Id = 40"));
}

class MainChainEndTest : public TaskTest
{
protected:
    void EditFiles(Cfg::TableFiles& files) const override
    {
        // The row after the first is of a jump type and also the last one, so the scan passes it
        // and finds no row to settle on.
        WriteChain(files, {MainRow(1, "Adverture", 1), MainRow(2, "SeeAd", 1)});
    }
    void EditCommon(Cfg::Global::CfgCommon& common) const override
    {
        common.JumpTaskActionTypes = {TaskActionType::SeeAd};
    }
};

TEST_F(MainChainEndTest, AClaimWithNoRowLeftAnswersFalseAndChangesNothing)
{
    // Row 1 is complete with this stage, so the false answer below comes from the lack of a next
    // row and not from unfinished progress.
    Record().MainStageId = 5;
    Heard<AssignmentComplete> completes;
    m_Data->syncTimer = DataMgr::TimerIdle;
    EXPECT_FALSE(m_Data->ReceiveAssignment());
    EXPECT_EQ(Record().AssignmentData->Id, 1);
    EXPECT_TRUE(completes.messages.empty());
    EXPECT_TRUE(m_Analytics.empty());
    // An untouched timer shows that the failed claim asked for no save, just as it sent no message
    // and no analytics.
    EXPECT_EQ(m_Data->syncTimer, DataMgr::TimerIdle);
}

class AssignmentLabelsTest : public TaskTest
{
protected:
    // Each text is its own id with a # in front, in every language column, so the label returned
    // tells directly which localization row was looked up.
    std::map<std::string, std::string> Sources() const override
    {
        std::vector<std::string> rows;
        for (int id = 410001; id <= 410040; ++id)
        {
            const std::string text = "#" + std::to_string(id);
            rows.push_back(TextRow(id, text, text, text));
        }
        return {{"global_tblocalization", Rows(rows)}};
    }
};

TEST_F(AssignmentLabelsTest, EachLabelNamesItsTextAndOthersAreEmpty)
{
    // The labels are fetched while this array is built, so it has to live inside the test body,
    // where the fixture has already loaded the texts. Values without a label, including the two
    // cast from plain numbers, must answer an empty string.
    struct Case
    {
        std::string text;
        const char* expected;
    } cases[] = {
        {AssignmentMgr::GetStageLanguage(StageType::Gem), "#410023"},
        {AssignmentMgr::GetStageLanguage(StageType::Relic), "#410039"},
        {AssignmentMgr::GetStageLanguage(StageType::Trait), "#410040"},
        {AssignmentMgr::GetStageLanguage(StageType::Main), ""},
        {AssignmentMgr::GetStatsLanguage(Cfg::StatsType::ATK), "#410011"},
        {AssignmentMgr::GetStatsLanguage(Cfg::StatsType::TS), "#410018"},
        {AssignmentMgr::GetStatsLanguage(Cfg::StatsType::AR), ""},
        {AssignmentMgr::GetPropLanguage(Cfg::PropsType::Gear), "#410020"},
        {AssignmentMgr::GetPropLanguage(Cfg::PropsType::Pet), "#410022"},
        {AssignmentMgr::GetPropLanguage(Cfg::PropsType::Gold), ""},
        {AssignmentMgr::GetStageDegreeLanguage(Cfg::StageDegree::Normal), "#410001"},
        {AssignmentMgr::GetStageDegreeLanguage(Cfg::StageDegree::Cocytus_I), "#410010"},
        {AssignmentMgr::GetStageDegreeLanguage(static_cast<Cfg::StageDegree>(400011)), ""},
        {AssignmentMgr::GetEquipmentLevelLanguage(Cfg::EquipmentType::Weapon), "#410028"},
        {AssignmentMgr::GetCombineEquipmentLanguage(Cfg::EquipmentType::Ring), "#410031"},
        {AssignmentMgr::GetCombineEquipmentLanguage(static_cast<Cfg::EquipmentType>(4)), ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.text, c.expected);
    }
}

}  // namespace
}  // namespace Ostrand::Game
