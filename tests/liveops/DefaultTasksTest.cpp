// The default task data, played as a new account would: every row of the main chain is fulfilled
// by the events the game sends (and the record writes of the rules that send them) and claimed.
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

// Feeds DefaultData() in as the table sources and turns one task row into whatever completes it.
// Where a row is judged by stored state, the record is written before the event goes out, so
// anything that reads the record on that event finds the new value.
class DefaultTasksTest : public TaskTest
{
protected:
    std::map<std::string, std::string> Sources() const override { return DefaultData(); }

    // The best dungeon stage of a kind, as the battle keeps it.
    int* BestStage(int kind)
    {
        // Hands out a pointer into the record so the caller can raise the field in place. Kinds
        // other than 1 to 3 have no such field and give null, which callers must check.
        switch (kind)
        {
            case 1:
                return &Record().MaxGemStageId;
            case 2:
                return &Record().MaxCoinStageId;
            case 3:
                return &Record().MaxRelicStageId;
            default:
                return nullptr;
        }
    }
    // Passes the dungeon stage numRequire of a kind, as the battle does.
    void PassDungeon(int kind, int numRequire)
    {
        // The field holds the stage after the passed one, so a requirement of 4 stores 5. The
        // maximum keeps a later, easier row from lowering it: a stored 9 stays 9. A kind without a
        // field changes nothing.
        if (int* best = BestStage(kind))
        {
            *best = std::max(*best, numRequire + 1);
        }
    }

    // Plays what the row asks for.
    void Fulfil(const Cfg::Output::CfgAssignment& row)
    {
        const int n = row.NumRequire;
        switch (row.TaskActionType)
        {
            case TaskActionType::Adverture:
                // Passing stage n leaves the player on n + 1, and the event carries the same pair.
                // An account already further on keeps its stage.
                Record().MainStageId = std::max(Record().MainStageId, n + 1);
                Battle::StagePassedEvent::SendEventMessage(StageType::Main, n, n + 1);
                break;
            case TaskActionType::Enemy:
                Times(n, [] { Battle::StageEnemyDead::SendEventMessage(StageType::Main); });
                break;
            case TaskActionType::ShopGet:
            {
                // Props types other than Gear and Skill fall through to Pet.
                const Summon kind = row.PropsType == Cfg::PropsType::Gear    ? Summon::Equipment
                                    : row.PropsType == Cfg::PropsType::Skill ? Summon::Skill
                                                                             : Summon::Pet;
                // One event carries the whole amount n, unlike the kill and mining rows, which
                // send an event per unit.
                ShopExpUpdateEvent::SendEventMessage(kind, 0, n, n);
                break;
            }
            case TaskActionType::Dungeon:
                PassDungeon(static_cast<int>(row.StageType), n);
                Times(n, [&] { Battle::StagePassedEvent::SendEventMessage(row.StageType, 1, 0); });
                break;
            case TaskActionType::MineTile:
                Times(n, [] { MineTileEvent::SendEventMessage(); });
                break;
            case TaskActionType::ReSearch:
                // emplace() replaces the research data, so levels left by earlier rows are dropped
                // and only entry 1 remains. The event has no arguments, so the level must be
                // stored before it is sent.
                Record().ReSearchData.emplace()[1] = n;
                ReSearchUpgradeEvent::SendEventMessage();
                break;
            case TaskActionType::UngradeSlime:
                Times(n, [] { LeaderUpgradeEvent::SendEventMessage(3, 2); });
                break;
            case TaskActionType::EquipmentLevel:
                // The requirement is a level to reach, not a number of upgrades, so a single write
                // and a single event are enough.
                Record().Equipments[row.EquipmentType] = n;
                CombineEquipmentUpdateEvent::SendEventMessage(row.EquipmentType, n, 0);
                break;
            case TaskActionType::EquipmentEnhance:
                Record().EquipmentEnhanceLevels[row.StatsType] = n;
                EquipmentEnhanceStatsLevelUpdateEvent::SendEventMessage(row.StatsType, n, false);
                break;
            case TaskActionType::CombineEquipment:
                PassDungeon(static_cast<int>(row.EquipmentType), n);
                Times(n, [&] { CombineSuccussEvent::SendEventMessage(row.EquipmentType); });
                break;
            default:
                // ADD_FAILURE records the failure without leaving the function. A new action type
                // in the default chain needs its own case here.
                ADD_FAILURE() << "row " << row.Id << " of a kind the chain cannot play: "
                              << Cfg::EnumToString(row.TaskActionType);
        }
    }
};

TEST_F(DefaultTasksTest, TheMainChainIsClaimedEndToEndBySentEvents)
{
    const auto& rows = Cfg::Output::TbAssignment::Instance()->DataList();
    ASSERT_FALSE(rows.empty());
    Heard<AssignmentComplete> completes;
    std::vector<int> visited;
    // The bound allows one step more than there are rows, so a chain that never refuses a claim
    // still ends and then fails the count check below.
    for (std::size_t step = 0; step <= rows.size(); ++step)
    {
        const Cfg::Output::CfgAssignment* row = nullptr;
        bool complete = false;
        int progress = 0;
        ASSERT_TRUE(m_Data->GetAssignment(row, complete, progress)) << "at id " << Record().AssignmentData->Id;
        visited.push_back(row->Id);
        Fulfil(*row);
        // The first call's results are a snapshot taken before the row was played, so they have to
        // be fetched again.
        ASSERT_TRUE(m_Data->GetAssignment(row, complete, progress));
        ASSERT_TRUE(complete) << "row " << row->Id << " stays incomplete at progress " << progress;
        // A refused claim ends the walk. The row is already in visited by then, which is why there
        // is one completion message fewer than visited rows: 5 visited rows would mean 4 messages.
        if (!m_Data->ReceiveAssignment())
        {
            break;
        }
    }
    // Every row but those of the jump types was current once, in order; the last stays current.
    const auto& jumps = Cfg::Global::TbCommon::Instance()->Data().JumpTaskActionTypes;
    const auto played = std::count_if(rows.begin(), rows.end(), [&](const Cfg::Output::CfgAssignment* r)
                                      { return std::find(jumps.begin(), jumps.end(), r->TaskActionType) == jumps.end(); });
    EXPECT_EQ(static_cast<std::ptrdiff_t>(visited.size()), played);
    EXPECT_EQ(visited.back(), rows.back()->Id);
    EXPECT_EQ(completes.messages.size(), visited.size() - 1);
    EXPECT_EQ(Record().AssignmentData->Id, rows.back()->Id);
    // Strictly rising ids rule out a row that comes up twice, which the count alone could not tell
    // from a skipped one.
    for (std::size_t i = 1; i < visited.size(); ++i)
    {
        EXPECT_GT(visited[i], visited[i - 1]);
    }
}

}  // namespace
}  // namespace Ostrand::Game
