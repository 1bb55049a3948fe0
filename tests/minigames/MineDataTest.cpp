/*
 * Checks the mine's saved data apart from its board controller: the arithmetic of bonuses and
 * periods, the repair of unplayable boards, depth, pickaxe recovery and saving. The rule cases
 * call static functions on plain values; the others work on one account record and a clock moved
 * by hand. Recovery is worked out when it is asked for, so a case waits, calls
 * CheckMineRecoveryCountDownTime and only then reads the pickaxes.
 */
#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "MineFixture.h"
#include "config/enums/MineType.h"
#include "minigames/DataMgrMine.h"
#include "platform/Log.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::MineType;

constexpr int Mud = static_cast<int>(MineType::Mud);
constexpr int Rock = static_cast<int>(MineType::Rock);
constexpr int Empty = static_cast<int>(MineType::Empty);

TEST(MineRulesTest, ThePeriodAndTheOreBonusAreComputedInSinglePrecision)
{
    // Bonuses are in ten-thousandths and the result is cut down: 10 ore with 2500 makes 12.5 and
    // pays 12.
    struct Ore
    {
        int ore;
        float bonus;
        int expected;
    };
    // 100 x 1.05 rounds to 104.99999 in float (105 in double).
    for (const Ore c : {Ore{100, 500, 104}, Ore{10, 2500, 12}, Ore{100, 5000, 150}, Ore{30, 0, 30}, Ore{0, 9000, 0}})
    {
        EXPECT_EQ(DataMgrMine::MineAdditionOreCube(c.ore, c.bonus), c.expected) << c.ore << " @ " << c.bonus;
    }
    struct Period
    {
        int seconds;
        float bonus;
        int expected;
    };
    // The bonus divides the period and the result rounds up: 600 / 1.5 = 400, and 60 / 1.3 = 46.2
    // gives 47. A bonus of -10000 makes the divisor 0, and the infinite result comes out as
    // INT_MIN.
    for (const Period c : {Period{600, 0, 600}, Period{600, 5000, 400}, Period{60, 3000, 47}, Period{0, 0, 0},
                           Period{600, -10000, INT_MIN}})
    {
        EXPECT_EQ(DataMgrMine::MinePickaxRecoverTime(c.seconds, c.bonus), c.expected)
            << c.seconds << " @ " << c.bonus;
    }
    const float inf = std::numeric_limits<float>::infinity();
    // Casting a float outside int's range is undefined in C++, so FloatToInt has to give these
    // values a fixed answer.
    for (const float value : {inf, -inf, std::numeric_limits<float>::quiet_NaN(), 3e9f, -3e9f})
    {
        EXPECT_EQ(DataMgrMine::FloatToInt(value), INT_MIN) << value;
    }
    // This is 2^31 - 128, the largest float that still fits an int. Within the range, fractions
    // are dropped toward zero.
    EXPECT_EQ(DataMgrMine::FloatToInt(2147483520.0f), 2147483520);
    EXPECT_EQ(DataMgrMine::FloatToInt(-12.9f), -12);
}

TEST(MineRulesTest, ABoardThatCannotBePlayedIsRepairedToSixColumnsOfSevenKnownCells)
{
    const TileData lit{Empty, -1, -1, -1, 0, 1};
    TileMapData map;
    map.Row = 3;
    map.DataList.assign(7, std::vector<TileData>(7, lit));
    map.DataList[0].resize(4);                           // 3 cells missing
    map.DataList[1][0] = TileData{9, -1, -1, -1, 0, 1};  // unknown kind
    map.DataList[2][0] = TileData{Rock, 4, 11, 5, 0, 0};  // a reward on a rock
    map.DataList[3][0] = TileData{Mud, 42, 11, 5, 0, 0};  // unknown reward
    map.DataList[4][0] = TileData{Rock, -1, -1, -1, 7, 1};  // hits the rules never make
    const int repaired = DataMgrMine::RepairMineMap(map);
    ASSERT_EQ(map.DataList.size(), 6u);
    for (const auto& column : map.DataList)
        EXPECT_EQ(column.size(), 7u);
    EXPECT_EQ(map.DataList[0][6], (TileData{Rock, -1, -1, -1, 0, 0}));
    EXPECT_EQ(map.DataList[1][0], (TileData{Rock, -1, -1, -1, 0, 0}));
    // A known reward on rock is kept by turning the cell to mud, while an unknown reward is
    // removed. Surplus hits fall to 1, the most a standing rock can have, since the second hit
    // opens it.
    EXPECT_EQ(map.DataList[2][0].cellType, Mud);
    EXPECT_EQ(map.DataList[2][0].rewardType, 4);
    EXPECT_EQ(map.DataList[3][0].rewardType, -1);
    EXPECT_EQ(map.DataList[4][0].clickCnt, 1);
    EXPECT_EQ(map.Row, 7);
    // 7 cells of the dropped column, 3 missing, 4 fixed cells, the row count.
    EXPECT_EQ(repaired, 7 + 3 + 4 + 1);
    // One repair must be enough: a repaired board counts as sound, or the next start would report
    // it again.
    TileMapData sound = map;
    EXPECT_EQ(DataMgrMine::RepairMineMap(sound), 0);
    EXPECT_EQ(sound, map);
}

class MineDataTest : public MineTest
{
protected:
    // Makes an unlit, all-rock board if the record has none and otherwise returns the stored one,
    // so writes through the reference change the account.
    TileMapData& Board()
    {
        auto& mine = *Record().MineData;
        if (!mine.TileMapData)
        {
            mine.TileMapData.emplace();
            mine.TileMapData->Row = 7;
            mine.TileMapData->DataList.assign(6, std::vector<TileData>(7, TileData{Rock, -1, -1, -1, 0, 0}));
        }
        return *mine.TileMapData;
    }
    void Wait(double seconds) { m_Clock.Advance(seconds); }
};

TEST_F(MineDataTest, ANewRecordHasAnEmptyMineAndDepthZero)
{
    ASSERT_TRUE(Record().MineData.has_value());
    EXPECT_FALSE(Record().MineData->TileMapData.has_value());
    EXPECT_FALSE(Record().MineData->GenTileData.has_value());
    EXPECT_EQ(m_Data->GetMineDepth(), 0);
    EXPECT_EQ(m_Data->CheckMineRecoveryCountDownTime(), 0);
    Board().Row = 12;
    EXPECT_EQ(m_Data->GetMineDepth(), 11);
}

TEST_F(MineDataTest, TheDepthIsReportedWhenTheRankingsFirstLoad)
{
    Board().Row = 30;
    std::vector<RankingScoreHandleEvent> scores;
    Platform::ListenerGroup group;
    group.Add<RankingScoreHandleEvent>([&](RankingScoreHandleEvent& m) {
        // Other families report their own finals on the same load.
        if (m.Type == Cfg::RankActivity::ProgressMineDepth)
        {
            scores.push_back(m);
        }
    });
    // The flag marks a first load, and only that one reports. Row 30 gives a score of 29, the same
    // Row - 1 as the depth.
    RankingInfosUpdateEvent::SendEventMessage(false);
    EXPECT_TRUE(scores.empty());
    RankingInfosUpdateEvent::SendEventMessage(true);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].Type, Cfg::RankActivity::ProgressMineDepth);
    EXPECT_EQ(scores[0].FinalScore, 29u);
}

TEST_F(MineDataTest, PickaxesComeBackPeriodByPeriodUpToTheCap)
{
    const int cap = m_Data->GetMineMaxPickax();
    const int period = m_Data->GetMinePickaxRecoverTime();
    ASSERT_EQ(cap, 50);
    ASSERT_EQ(period, 600);
    Board();
    Hold(27, 45);
    // The call pays what is due as well as returning the seconds left. Below the cap with no
    // period running, it starts one and returns its full length.
    EXPECT_EQ(m_Data->CheckMineRecoveryCountDownTime(), period);
    const int start = Board().recoveryTime;
    EXPECT_GT(start, 0);
    // Three periods and a part: three pickaxes, the part carries over.
    Wait(3 * period + 100);
    // 1900 s are three periods of 600 and 100 s over: 45 becomes 48 and 500 s remain. The start
    // moves on by 1800, not to the present, which would lose the 100 s.
    EXPECT_EQ(m_Data->CheckMineRecoveryCountDownTime(), period - 100);
    EXPECT_EQ(m_Data->GetPropsNum(Cfg::PropsType::Pickaxe, 0).ToInt32(), 48);
    EXPECT_EQ(Board().recoveryTime, start + 3 * period);
    // Away long: only up to the cap, and the period stops.
    Wait(20 * period);
    EXPECT_EQ(m_Data->CheckMineRecoveryCountDownTime(), 0);
    EXPECT_EQ(m_Data->GetPropsNum(Cfg::PropsType::Pickaxe, 0).ToInt32(), cap);
    EXPECT_EQ(Board().recoveryTime, 0);
    // Above the cap nothing runs.
    Hold(27, cap + 7);
    // A leftover start time has to be cleared, or periods would be counted from it once the
    // holding drops below the cap.
    Board().recoveryTime = 5;
    EXPECT_EQ(m_Data->CheckMineRecoveryCountDownTime(), 0);
    EXPECT_EQ(Board().recoveryTime, 0);
    EXPECT_EQ(m_Data->GetPropsNum(Cfg::PropsType::Pickaxe, 0).ToInt32(), cap + 7);
}

TEST_F(MineDataTest, SavesKeepTheControllersObjectsAndClearForgetsBoth)
{
    TileMapData board;
    board.Row = 9;
    board.DataList.assign(6, std::vector<TileData>(7, TileData{Mud, -1, -1, -1, 0, 0}));
    m_Data->SaveMineData(board);
    TileMapData* stored = &*Record().MineData->TileMapData;
    EXPECT_EQ(*stored, board);
    stored->Row = 10;
    // Saving the stored board into itself must leave it in place, because the controller holds a
    // pointer to the board in the record.
    m_Data->SaveMineData(*stored);
    EXPECT_EQ(&*Record().MineData->TileMapData, stored);
    EXPECT_EQ(Record().MineData->TileMapData->Row, 10);
    m_Data->SaveMineGenData(std::vector<TileData>(12));
    EXPECT_EQ(Record().MineData->GenTileData->size(), 12u);
    Step();
    EXPECT_NE(StoredRecord(Uid).find("\"GenTileData\":["), std::string::npos);
    m_Data->ClearMineData();
    EXPECT_FALSE(Record().MineData->TileMapData.has_value());
    EXPECT_FALSE(Record().MineData->GenTileData.has_value());
}

TEST_F(MineDataTest, ASavedBoardThatCannotBePlayedIsRepairedAtStartUpWithAnError)
{
    int errors = 0;
    // The hook writes to a local by reference, so it must be removed before the test returns. One
    // error covers the whole repair, though four columns of seven cells are rebuilt.
    const int hook = Platform::Log::AddHook([&](std::string_view, std::string_view, Platform::LogType type) {
        errors += type == Platform::LogType::Error ? 1 : 0;
    });
    Board().DataList.resize(2);
    m_Data->InitMine();
    Platform::Log::RemoveHook(hook);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(Board().DataList.size(), 6u);
    EXPECT_EQ(Board().DataList[5][6], (TileData{Rock, -1, -1, -1, 0, 0}));
}

}  // namespace
}  // namespace Ostrand::Game
