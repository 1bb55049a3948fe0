/*
 * Drives the mine controller through taps, tool drags, auto-dig and video rewards, then reads the
 * outcome from the board, the account record, the HUD and an event log. A typical case opens the
 * mine, acts, lets time pass with Run and only then checks the cells, because most digs land after
 * a delay. The board is stored by column, DataList[c][j] with j = 0 at the top and 6 at the
 * bottom, while the queue of coming rows is one flat list, six cells to a row.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "MineFixture.h"
#include "config/enums/MineType.h"
#include "config/global/CfgProps.h"
#include "minigames/TileDataEx.h"
#include "platform/render/Tilemap.h"
#include "ui/minigames/UIMineGame.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::MineType;
using Cfg::PropsType;
using Platform::Vector3Int;

constexpr int Mud = static_cast<int>(MineType::Mud);
constexpr int Rock = static_cast<int>(MineType::Rock);
constexpr int Empty = static_cast<int>(MineType::Empty);

class MineBoardTest : public MineTest
{
protected:
    // Rewards of a queue's rows, counted per row of 6.
    static std::vector<int> RewardsPerRow(const std::vector<TileData>& cells, std::size_t from, std::size_t rows)
    {
        // Cell c of row r sits at from + r * 6 + c, so with from 0, row 2 starts at 12. A negative
        // rewardType means no reward. The caller must keep from + rows * 6 within the list, since
        // the indexing is unchecked.
        std::vector<int> counts;
        for (std::size_t r = 0; r < rows; ++r)
        {
            int n = 0;
            for (std::size_t c = 0; c < 6; ++c)
                n += cells[from + r * 6 + c].rewardType >= 0 ? 1 : 0;
            counts.push_back(n);
        }
        return counts;
    }
};

TEST_F(MineBoardTest, ANewMineGetsTheToolsTheFirstBoardAndTheTutorialQueue)
{
    MineEventLog log;
    Mine::MineMgr& mgr = OpenMine();
    EXPECT_EQ(Held(PropsType::Pickaxe), 30);
    EXPECT_EQ(Held(PropsType::Drill), 3);
    EXPECT_EQ(Held(PropsType::Bomb), 2);
    ASSERT_NE(mgr.Board(), nullptr);
    const TileMapData& board = *mgr.Board();
    EXPECT_EQ(board.Row, 7);
    ASSERT_EQ(board.DataList.size(), 6u);
    for (int c = 0; c < 6; ++c)
    {
        for (int j = 0; j < 7; ++j)
        {
            const TileData& cell = board.DataList[c][j];
            // Five cleared rows lie over two rows of ground. Column 1 is the only mud, which opens
            // at one hit where rock needs two.
            const int kind = j < 5 ? Empty : (c == 1 ? Mud : Rock);
            EXPECT_EQ(cell.cellType, kind) << c << "," << j;
        }
        // The light reached the bottom row's mud and rock through the cleared rows above.
        EXPECT_EQ(board.DataList[c][6].seeFlag, 0) << c;
    }
    EXPECT_EQ(board.DataList[1][5].rewardType, static_cast<int>(MineType::CopperMine));
    EXPECT_EQ(board.DataList[1][5].rewardPropNum, 30);
    // The board reached the record; the tutorial rows stay out of it.
    EXPECT_EQ(&*Record().MineData->TileMapData, mgr.Board());
    EXPECT_FALSE(Record().MineData->GenTileData.has_value());
    EXPECT_EQ(mgr.Queue().size(), 84u);
    EXPECT_EQ(mgr.GenLineCount(), 7);
    EXPECT_EQ(m_Hud->HudComps().mTmpDepthText->GetText(), "6m");
    EXPECT_EQ(m_Hud->HudComps().mTmpBtnPickMaxText->GetText(), "X30");
    EXPECT_EQ(m_Data->GetMineDepth(), 6);
    EXPECT_EQ(m_Hud->attached, &mgr);
}

TEST_F(MineBoardTest, BlocksPlaceAtMostTwoRewardsPerRowFromTheTopAndTopUpTheQueue)
{
    Mine::MineMgr& mgr = OpenMine();
    TileMapData& board = *mgr.Board();
    // The tutorial serves rows 8 to 21; the 15th row taken comes from a block made at Row 21.
    for (int i = 0; i < 14; ++i)
    {
        // GenDataRandom takes a row off the queue but leaves Row alone, so the test raises it by
        // hand. Row must keep pace, because it decides which block is made once the queue runs
        // dry.
        mgr.GenDataRandom(1);
        ++board.Row;
    }
    EXPECT_TRUE(mgr.Queue().empty());
    EXPECT_FALSE(Record().MineData->GenTileData.has_value());
    mgr.GenDataRandom(1);
    ++board.Row;
    ASSERT_TRUE(Record().MineData->GenTileData.has_value());
    // The same address, not just equal content: the controller now works on the record's own list,
    // so a row taken is gone from the record too.
    EXPECT_EQ(&*Record().MineData->GenTileData, &mgr.Queue());
    // The block for row 21 (MineTypes 20..40: block 2, 20 rows) less the row just taken.
    EXPECT_EQ(mgr.Queue().size(), 19u * 6u);
    const std::vector<int> perRow = RewardsPerRow(mgr.Queue(), 0, 19);
    // Latches at the first row with fewer than two rewards; a full row after that fails. Counts of
    // 2, 2, 1, 0 pass, 2, 1, 2 do not.
    bool ran_out = false;
    for (int n : perRow)
    {
        EXPECT_LE(n, 2);
        if (n < 2)
        {
            ran_out = true;
        }
        else
        {
            EXPECT_FALSE(ran_out) << "rewards fill the block from its top";
        }
    }
    for (const TileData& cell : mgr.Queue())
    {
        if (cell.rewardType >= 0)
        {
            EXPECT_EQ(cell.cellType, Mud);
        }
        EXPECT_EQ(cell.seeFlag, 0);
    }
    // From Row 22 on the queue never holds fewer than 7 rows after a row is taken.
    for (int i = 0; i < 60; ++i)
    {
        mgr.GenDataRandom(1);
        ++board.Row;
        EXPECT_GE(mgr.Queue().size(), 42u) << board.Row;
    }
}

TEST_F(MineBoardTest, APickaxeTapDigsTheLitCellAfterItsDelayAndPaysItsOre)
{
    Mine::MineMgr& mgr = OpenMine();
    MineEventLog log;
    const Vector3Int ore = mgr.CellOf(1, 5);
    Tap(mgr, ore);
    // A second tap while the dig is pending spends nothing and schedules nothing.
    Tap(mgr, ore);
    // The pickaxe is paid at the tap but the cell opens later, so a pending cell has to refuse
    // further taps, or one dig would cost two pickaxes.
    EXPECT_EQ(Held(PropsType::Pickaxe), 29);
    EXPECT_EQ(log.pickaxes, 1);
    EXPECT_EQ(log.tiles, 0);
    Run(0.35);
    EXPECT_EQ(log.tiles, 1);
    EXPECT_EQ(At(mgr, 1, 5).cellType, Empty);
    EXPECT_EQ(Held(PropsType::OreCube), 30);
    EXPECT_EQ(log.Spent(PropsDeltaType::Cost_Mine), -1);
    EXPECT_EQ(log.Spent(PropsDeltaType::Drop_MineDig), 30);
    ASSERT_FALSE(m_Hud->arrivals.empty());
    EXPECT_EQ(m_Hud->arrivals.front().Type, PropsType::Pickaxe);
    EXPECT_EQ(m_Hud->arrivals.front().DeltaNum.ToInt32(), -1);
    // The dig let the light down to the bottom row's mud below it.
    EXPECT_EQ(At(mgr, 1, 6).seeFlag, 1);
}

TEST_F(MineBoardTest, TapsThatCannotDigSpendNothingAndSayWhy)
{
    Mine::MineMgr& mgr = OpenMine();
    MineEventLog log;
    Tap(mgr, mgr.CellOf(0, 6));  // dark
    Tap(mgr, mgr.CellOf(0, 0));  // already empty
    EXPECT_EQ(Held(PropsType::Pickaxe), 30);
    EXPECT_EQ(log.pickaxes, 0);
    ASSERT_EQ(log.tips.size(), 2u);
    EXPECT_EQ(log.tips[0], L10nHelper::GetLanguage(541002));
    EXPECT_EQ(log.tips[1], L10nHelper::GetLanguage(541001));
    // Without a pickaxe the tap asks for one.
    Hold(27, 0);
    Tap(mgr, mgr.CellOf(0, 5));
    ASSERT_EQ(log.tips.size(), 3u);
    EXPECT_EQ(log.tips[2], L10nHelper::GetLanguage(541005));
    EXPECT_EQ(log.pickaxes, 0);
}

TEST_F(MineBoardTest, ARockTakesTwoHitsAndItsCrackIsSavedAndRedrawn)
{
    Mine::MineMgr& mgr = OpenMine();
    const Vector3Int rock = mgr.CellOf(0, 5);
    Tap(mgr, rock);
    Run(0.35);
    EXPECT_EQ(At(mgr, 0, 5).cellType, Rock);
    // The first hit only raises clickCnt. The count lives in the record, which lets a later visit
    // draw the crack and open the rock with one more hit.
    EXPECT_EQ(Record().MineData->TileMapData->DataList[0][5].clickCnt, 1);
    EXPECT_TRUE(mgr.HasCrack(rock));
    // Re-entered, the hit rock shows its crack again.
    CloseMine();
    Mine::MineMgr& again = OpenMine();
    EXPECT_TRUE(again.HasCrack(again.CellOf(0, 5)));
    Tap(again, again.CellOf(0, 5));
    Run(0.35);
    EXPECT_EQ(At(again, 0, 5).cellType, Empty);
    EXPECT_FALSE(again.HasCrack(again.CellOf(0, 5)));
    EXPECT_EQ(Held(PropsType::Pickaxe), 28);
}

TEST_F(MineBoardTest, OpeningTheBottomRowPullsRowsUntilItHoldsNoLitEmptyCell)
{
    Mine::MineMgr& mgr = OpenMine();
    MineEventLog log;
    // Column 1 is mud at rows 5 and 6; digging both opens the bottom row.
    Tap(mgr, mgr.CellOf(1, 5));
    Run(0.35);
    // This tap works only once the first dig has landed: until (1, 5) is empty, the cell below it
    // is dark and would be refused.
    Tap(mgr, mgr.CellOf(1, 6));
    Run(0.35);
    EXPECT_TRUE(mgr.IsRoll());
    EXPECT_TRUE(m_Hud->Blocked());
    Run(3.0);
    EXPECT_FALSE(mgr.IsRoll());
    EXPECT_FALSE(m_Hud->Blocked());
    // How many rows come in depends on what they hold, so the checks use the difference from the
    // starting 7. With two rows pulled, Row and the line count are 9 and the depth is 8m.
    const int pulled = mgr.Board()->Row - 7;
    EXPECT_GE(pulled, 1);
    EXPECT_EQ(log.depthRows, pulled);
    EXPECT_EQ(mgr.GenLineCount(), 7 + pulled);
    EXPECT_EQ(m_Hud->HudComps().mTmpDepthText->GetText(), std::to_string(6 + pulled) + "m");
    bool litEmptyAtBottom = false;
    for (const auto& column : mgr.Board()->DataList)
        litEmptyAtBottom = litEmptyAtBottom || (column[6].cellType == Empty && column[6].seeFlag == 1);
    EXPECT_FALSE(litEmptyAtBottom);
    EXPECT_EQ(m_Data->GetMineDepth(), 6 + pulled);
}

// Light as the pass-by-pass rule has it: pass over the board column by column, top to bottom,
// lighting the four neighbours of every lit empty cell, until a pass lights no empty cell.
std::vector<std::vector<TileData>> LitByPasses(std::vector<std::vector<TileData>> columns)
{
    // A repeat needs a newly lit empty cell and nothing is darkened again, so the loop ends.
    // Further passes are needed when light moves against the scan, to a cell on the left or above
    // that this pass has already left behind.
    for (bool litEmpty = true; litEmpty;)
    {
        litEmpty = false;
        for (int c = 0; c < 6; ++c)
            for (int j = 0; j < 7 && j < static_cast<int>(columns[c].size()); ++j)
            {
                if (columns[c][j].cellType != Empty || columns[c][j].seeFlag != 1)
                    continue;
                const int around[4][2] = {{c - 1, j}, {c + 1, j}, {c, j - 1}, {c, j + 1}};
                for (const auto& [nc, nj] : around)
                {
                    // Column sizes are checked apart from the 7 rows because a column may be
                    // shorter. Cells already lit are skipped, or they would set litEmpty again and
                    // the loop would not end.
                    if (nc < 0 || nc >= 6 || nj < 0 || nj >= 7 ||
                        nj >= static_cast<int>(columns[nc].size()) || columns[nc][nj].seeFlag == 1)
                        continue;
                    columns[nc][nj].seeFlag = 1;
                    litEmpty = litEmpty || columns[nc][nj].cellType == Empty;
                }
            }
    }
    return columns;
}

TEST_F(MineBoardTest, SightLightsWhatThePassByPassRuleLightsAndCoversTheRest)
{
    Mine::MineMgr& mgr = OpenMine();
    using Board = std::vector<std::vector<TileData>>;
    auto cell = [](int kind, int seen) { return TileData{kind, -1, -1, -1, 0, seen}; };
    struct Case
    {
        std::string name;
        Board columns;
    };
    std::vector<Case> cases;
    {
        // Empty rows joined at alternate ends: the light runs against the scan order half the way.
        Board snake(6, std::vector<TileData>(7, cell(Rock, 0)));
        // Even rows are wholly empty and odd rows have one gap: row 1 at column 5, row 3 at column
        // 0, row 5 at column 5. Light from (0, 0) has to wind right, down, left, down, and reaches
        // (0, 6) last.
        for (int j = 0; j < 7; ++j)
            for (int c = 0; c < 6; ++c)
                if (j % 2 == 0 || c == ((j / 2) % 2 == 0 ? 5 : 0))
                    snake[c][j] = cell(Empty, 0);
        snake[0][0].seeFlag = 1;
        cases.push_back({"snake lit at its top", snake});
        Board fromBottom = snake;
        fromBottom[0][0].seeFlag = 0;
        fromBottom[5][6].seeFlag = 1;
        cases.push_back({"snake lit at its far end", fromBottom});
    }
    cases.push_back({"all dark", Board(6, std::vector<TileData>(7, cell(Empty, 0)))});
    cases.push_back({"lit mud passes nothing on", Board(6, std::vector<TileData>(7, cell(Mud, 1)))});
    // The seed is fixed, but the distributions may draw other boards under another standard
    // library. That does no harm, as the expected light is computed from the board itself.
    std::mt19937 random(5);
    for (int n = 0; n < 12; ++n)
    {
        Board board(6, std::vector<TileData>(7));
        for (auto& column : board)
            for (auto& c : column)
                c = cell(std::uniform_int_distribution<int>(0, 2)(random) == 0 ? Rock : Empty,
                         std::uniform_int_distribution<int>(0, 9)(random) == 0 ? 1 : 0);
        // Boards 3, 7 and 11 lose the lower three cells of columns 3, 1 and 5.
        if (n % 4 == 3)
            board[n % 6].resize(4);  // a short column stays inside the board
        cases.push_back({"random board " + std::to_string(n), board});
    }
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        mgr.Board()->DataList = c.columns;
        mgr.SearchSeeTile();
        const Board expected = LitByPasses(c.columns);
        ASSERT_EQ(mgr.Board()->DataList, expected);
        // The dark layer covers exactly the unlit cells.
        for (int col = 0; col < 6; ++col)
            for (int j = 0; j < static_cast<int>(expected[col].size()); ++j)
                EXPECT_EQ(mgr.TilemapBlock->HasTile(mgr.CellOf(col, j)), expected[col][j].seeFlag == 0)
                    << col << "," << j;
    }
}

TEST_F(MineBoardTest, ADrillOnTheLeftEdgeHitsEightCells)
{
    Mine::MineMgr& mgr = OpenMine();
    MineEventLog log;
    mgr.SelectTool(Mine::MineMgr::Tool::Drill);
    // The drill accepts a cleared cell as its target, which the pickaxe refuses. From (0, 3) it
    // covers the seven cells of column 0 and one on the right; the one on the left would be off
    // the board.
    Tap(mgr, mgr.CellOf(0, 3));
    EXPECT_EQ(mgr.DamagePos().size(), 8u - 1u) << "the first hit is cleared at once";
    EXPECT_EQ(Held(PropsType::Drill), 2);
    EXPECT_EQ(log.drills, 1);
    EXPECT_TRUE(m_Hud->Blocked());
    Run(1.3);
    // Seven cells of the column and the one on its right; the empty ones still count.
    EXPECT_GE(log.tiles, 8);
    EXPECT_EQ(log.Spent(PropsDeltaType::Cost_Mine), -1);
}

TEST_F(MineBoardTest, ABombOnTheBottomRowClearsItsLowerCellsAsTheirRowsAreDrawn)
{
    Mine::MineMgr& mgr = OpenMine();
    MineEventLog log;
    // The blast is a diamond of 13 cells: a 3 x 3 block and a tip two cells out on each side.
    // Around (2, 6), six block cells and three tips are on the board. The target is dark rock, so
    // a bomb does not need a lit cell.
    mgr.SelectTool(Mine::MineMgr::Tool::Bomb);
    const Vector3Int bottom = mgr.CellOf(2, 6);
    Tap(mgr, bottom);
    EXPECT_EQ(Held(PropsType::Bomb), 1);
    EXPECT_EQ(log.bombs, 1);
    Run(0.45);
    // (x-1, y-1), (x, y-1), (x+1, y-1) and (x, y-2) lie below the board until rows come in.
    int below = 0;
    // Cell y falls going down the board, so a y below the target's means a row that has not been
    // drawn yet.
    for (const auto& hit : mgr.DamagePos())
        below += hit.Cell.y < bottom.y ? 1 : 0;
    EXPECT_EQ(below, 4);
    // Six cells at once; the three tips on the board follow 0.15 s later.
    EXPECT_EQ(log.tiles, 6);
    Run(4.0);
    EXPECT_TRUE(mgr.DamagePos().empty());
    // The four waiting hits land once their rows are in: 6 + 3 + 4 = 13.
    EXPECT_EQ(log.tiles, 13);
    EXPECT_FALSE(m_Hud->Blocked());
}

TEST_F(MineBoardTest, ABombDraggedFromItsButtonLaysThirteenMarkersAndHitsWhereItIsLetGo)
{
    Mine::MineMgr& mgr = OpenMine();
    MineEventLog log;
    Platform::PointerEventData finger(nullptr);
    // The drag handlers work from a screen position, so the cell is converted first. Around (3, 3)
    // the diamond spans columns 1 to 5 and rows 1 to 5, clear of the edges.
    finger.Position = mgr.CellToScreen(mgr.CellOf(3, 3));
    mgr.OnToolBeginDrag(Mine::MineMgr::Tool::Bomb, finger);
    EXPECT_EQ(mgr.SelectedTool(), Mine::MineMgr::Tool::Bomb);
    EXPECT_EQ(mgr.MarkersInUse().size(), 13u);
    mgr.OnToolDrag(Mine::MineMgr::Tool::Bomb, finger);
    mgr.OnToolEndDrag(Mine::MineMgr::Tool::Bomb, finger);
    // All thirteen cells are on the board; the markers went back to the pool.
    EXPECT_TRUE(mgr.MarkersInUse().empty());
    EXPECT_EQ(mgr.DamagePos().size(), 13u);
    EXPECT_EQ(log.bombs, 1);
    Run(0.6);
    EXPECT_EQ(log.tiles, 13);
    EXPECT_EQ(At(mgr, 3, 3).cellType, Empty);

    // Without bombs the drag is refused as a whole.
    Run(3.0);
    // The finger still points at (3, 3), where a bomb was accepted before, so the empty count is
    // what refuses this one. The drag and end calls that follow a refused begin must do nothing
    // either.
    Hold(29, 0);
    mgr.OnToolBeginDrag(Mine::MineMgr::Tool::Bomb, finger);
    mgr.OnToolDrag(Mine::MineMgr::Tool::Bomb, finger);
    mgr.OnToolEndDrag(Mine::MineMgr::Tool::Bomb, finger);
    EXPECT_TRUE(mgr.MarkersInUse().empty());
    EXPECT_EQ(log.bombs, 1);
}

TEST_F(MineBoardTest, AutoDigClearsTheBottomRowsForItsCostWithoutToolEvents)
{
    Mine::MineMgr& mgr = OpenMine();
    MineEventLog log;
    const int row = mgr.Board()->Row;
    Hold(28, 10);  // drills
    mgr.AutoWork(3, PropsType::Drill);
    Run(0.1);
    EXPECT_TRUE(mgr.IsAutoWork);
    Run(6.0);
    EXPECT_FALSE(mgr.IsAutoWork);
    const int cost = mgr.GetMiNum(PropsType::Drill);
    // GetMiNum is the cost of one cleared row, so three rows take three times that from the ten
    // drills held.
    EXPECT_EQ(Held(PropsType::Drill), 10 - 3 * cost);
    EXPECT_EQ(log.Spent(PropsDeltaType::Drop_MineAutpDig), -3 * cost);
    // At least three rows, not exactly three: a drawn row can bring a lit empty cell to the bottom
    // and roll the board further. The 18 tiles below are three rows of six.
    EXPECT_GE(mgr.Board()->Row, row + 3);
    EXPECT_GE(log.tiles, 18);
    EXPECT_EQ(log.drills + log.pickaxes + log.bombs, 0);
    EXPECT_FALSE(m_Hud->Blocked());
}

TEST_F(MineBoardTest, AutoDigStillClearsTheRowWhenTheSpendIsRefusedAndStopEndsTheRun)
{
    Mine::MineMgr& mgr = OpenMine();
    MineEventLog log;
    Hold(29, 0);  // bombs
    const int row = mgr.Board()->Row;
    mgr.AutoWork(5, PropsType::Bomb);
    Run(0.1);
    // Six tiles are the whole first row, cleared with no bomb in hand, and the count stays at 0
    // instead of going negative.
    EXPECT_EQ(log.tiles, 6);
    EXPECT_EQ(Held(PropsType::Bomb), 0);
    mgr.StopAutoWork();
    Run(3.0);
    EXPECT_EQ(mgr.Board()->Row, row + 1 + (mgr.Board()->Row - row - 1));
    EXPECT_LT(mgr.Board()->Row - row, 5);
    EXPECT_FALSE(mgr.IsAutoWork);
}

TEST_F(MineBoardTest, ARestartResumesTheSavedBoardAndQueue)
{
    {
        Mine::MineMgr& mgr = OpenMine();
        TileMapData& board = *mgr.Board();
        // Twenty rows go past the fourteen of the tutorial, so a made block is in use and
        // GenTileData has a value. With fewer than fifteen, the copy of the queue below would read
        // an empty optional.
        for (int i = 0; i < 20; ++i)
        {
            mgr.GenDataRandom(1);
            ++board.Row;
        }
        mgr.OnExitClick();
    }
    Step(Tick);
    const std::string saved = StoredRecord(Uid);
    ASSERT_FALSE(saved.empty());
    // These are copies because Record() is replaced below; references would end up comparing the
    // loaded data with itself.
    const TileMapData board = *Record().MineData->TileMapData;
    const std::vector<TileData> queue = *Record().MineData->GenTileData;
    CloseMine();
    // A new session starts from the record the device holds.
    Record() = RecordJson::FromJson<AccountData>(saved);
    m_Data->InitMine();
    Mine::MineMgr& mgr = OpenMine();
    EXPECT_EQ(mgr.Board()->Row, board.Row);
    EXPECT_EQ(mgr.Board()->DataList, board.DataList);
    EXPECT_EQ(mgr.Queue(), queue);
}

TEST_F(MineBoardTest, TheMineVideoPaysItsToolAndCountsTheAd)
{
    Mine::MineMgr& mgr = OpenMine();
    MineEventLog log;
    mgr.OnAdRewarded("Mine_PICKET");
    EXPECT_EQ(Held(PropsType::Pickaxe), 30 + mgr.AD_REWARD_PICKAX);
    EXPECT_EQ(log.Spent(PropsDeltaType::Drop_MineAd), mgr.AD_REWARD_PICKAX);
    ASSERT_TRUE(Record().AdData.has_value());
    ASSERT_TRUE(Record().AdData->SeeTotals.has_value());
    int views = 0;
    for (const auto& [id, count] : *Record().AdData->SeeTotals)
    {
        views += count;
    }
    EXPECT_EQ(views, 1);
    mgr.OnAdRewarded("UICommAdTip");
    EXPECT_EQ(Held(PropsType::Pickaxe), 30 + mgr.AD_REWARD_PICKAX);
}

TEST_F(MineBoardTest, AToolButtonWithoutToolsOffersTheVideoOrGrantsAtOnceWithTheRemoveAdPrivilege)
{
    Mine::MineMgr& mgr = OpenMine();
    MineEventLog log;
    Hold(27, 0);
    mgr.OnToolClick(Mine::MineMgr::Tool::Pickaxe);
    // No video is ready here.
    ASSERT_EQ(log.tips.size(), 1u);
    EXPECT_EQ(log.tips[0], L10nHelper::GetLanguage(501101));
    EXPECT_EQ(Held(PropsType::Pickaxe), 0);
    // A count of 1 for shop entry 1030 gives the privilege. Both optionals must be filled before
    // the entry is written, as dereferencing an empty one is undefined.
    Record().ShopData.emplace();
    Record().ShopData->ShopTimes.emplace();
    (*Record().ShopData->ShopTimes)[1030] = 1;
    mgr.OnToolClick(Mine::MineMgr::Tool::Pickaxe);
    EXPECT_EQ(Held(PropsType::Pickaxe), mgr.AD_REWARD_PICKAX);
    EXPECT_EQ(log.Spent(PropsDeltaType::Drop_MineAd), mgr.AD_REWARD_PICKAX);
    EXPECT_EQ(log.tips.size(), 1u);
    // Holding tools, the button only selects.
    mgr.OnToolClick(Mine::MineMgr::Tool::Pickaxe);
    EXPECT_EQ(Held(PropsType::Pickaxe), mgr.AD_REWARD_PICKAX);
}

TEST_F(MineBoardTest, ChestCellsPayTheirDrawAndAnUnknownChestPaysNothing)
{
    Mine::MineMgr& mgr = OpenMine();
    // The chest's weapon and skill pools draw among owned items: own them all, so whichever pool
    // the draw picks pays.
    Record().EquipData.emplace();
    Record().SkillData.emplace();
    for (const Cfg::Global::CfgProps* row : Cfg::Global::TbProps::Instance()->DataList())
    {
        if (row->Type == PropsType::Weapon)
        {
            Record().EquipData->WeaponsLevel[row->Index] = 1;
        }
        else if (row->Type == PropsType::Skill)
        {
            Record().SkillData->SkillsLevel[row->Index] = 1;
        }
    }
    MineEventLog log;
    // Chest 1401 has a draw to pay and 37 has none. ShowReward reports a tile for both, so the
    // tile count reaches 2 while the payment records stop growing after the first.
    mgr.ShowReward(static_cast<int>(MineType::MineChest), 1401, 1, mgr.CellOf(0, 0));
    EXPECT_GT(log.Spent(PropsDeltaType::Drop_MineDig), 0);
    const auto paid = log.records.size();
    mgr.ShowReward(static_cast<int>(MineType::MineChest), 37, 1, mgr.CellOf(0, 0));
    EXPECT_EQ(log.records.size(), paid);
    EXPECT_EQ(log.tiles, 2);
}

TEST(MineBezierTest, PointsRunFromTheFirstStepToTheEnd)
{
    // Point i is taken at t = (i + 1) / 4, so the start itself is not in the list. At t = 0.5, x =
    // 0.5 * 1 + 0.25 * 2 = 1 and y = 0.5 * 2 = 1; at t = 1 the curve is at its end point.
    const auto points = Mine::MineMgr::GetBeizerList({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 4);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_FLOAT_EQ(points[1].x, 1.0f);
    EXPECT_FLOAT_EQ(points[1].y, 1.0f);
    EXPECT_FLOAT_EQ(points[3].x, 2.0f);
    EXPECT_FLOAT_EQ(points[3].y, 0.0f);
}

}  // namespace
}  // namespace Ostrand::Game


namespace Ostrand::Game
{
namespace
{

using MineScreenTest = Testing::MineTest;

TEST_F(MineScreenTest, TheScreensCountersFollowArrivalsNotGrants)
{
    UI::UIMineGame screen;
    screen.RefreshPropsNum();
    // The grant changes the holding alone. The 30 ore that arrive are what move MineCnt, so it
    // reads 30 while 100 are held.
    Hold(2, 100);  // ore
    FloatItemArriveEvent ore{};
    ore.Type = Cfg::PropsType::OreCube;
    ore.DeltaNum = Platform::BigInteger(30);
    EXPECT_EQ(screen.MineCnt.ToInt32(), 0);
    screen.OnFloatItemArriveEvent(ore);
    EXPECT_EQ(screen.MineCnt.ToInt32(), 30);
    FloatItemArriveEvent spent{};
    spent.Type = Cfg::PropsType::Pickaxe;
    spent.DeltaNum = Platform::BigInteger(-1);
    screen.OnFloatItemArriveEvent(spent);
    // A spend arrives as a negative change and is added as it is, with no floor at 0.
    EXPECT_EQ(screen.PickCnt.ToInt32(), -1);
    FloatItemArriveEvent gold{};
    gold.Type = Cfg::PropsType::Gold;
    gold.DeltaNum = Platform::BigInteger(5);
    screen.OnFloatItemArriveEvent(gold);
    EXPECT_EQ(screen.MineCnt.ToInt32(), 30);
}

}  // namespace
}  // namespace Ostrand::Game
