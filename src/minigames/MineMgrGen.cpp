// Row generation of the mine: the first board, the tutorial rows and the blocks of the depth tables.
#include <algorithm>

#include "config/gameplay/CfgMine.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgInitial.h"
#include "config/global/CfgProps.h"
#include "core/data/DataMgrCore.h"
#include "core/events/MineEvents.h"
#include "core/util/ExtensionsClass.h"
#include "minigames/MineMgr.h"
#include "minigames/UIMineGameComps.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace Mine
{

using namespace Ostrand;
using namespace Ostrand::Platform;
using Cfg::MineType;

namespace
{

// Supplies the reward id for SetReward. The first row of the kind in table order wins; -1 stands
// for a missing table or kind.
int FirstPropsId(Cfg::PropsType kind)
{
    if (auto* props = Cfg::Global::TbProps::Instance())
    {
        for (const auto* row : props->DataList())
        {
            if (row->Type == kind)
            {
                return row->Id;
            }
        }
    }
    return -1;
}

// The cell itself stays Mud and the prize sits in the reward fields, so a prize is dug out like
// ordinary mud. seeFlag is left alone, which lets GenFirstMap set it before placing its ore.
void SetReward(TileData& cell, MineType kind, Cfg::PropsType propsKind, int amount)
{
    cell.cellType = static_cast<int>(MineType::Mud);
    cell.rewardType = static_cast<int>(kind);
    cell.rewardPropId = FirstPropsId(propsKind);
    cell.rewardPropNum = amount;
}

// The tutorial rows: R rock, M mud, E empty, P pickaxe, C ore, B bomb.
constexpr const char* TutorialRows[] = {
    "RMRRRR", "RPRRRR", "RMERRR", "REEMPR", "RRPCMR", "RRRRCR", "RPEEER",
    "RMRRRR", "REERRR", "RBERRR", "RRCRRR", "RMPCRR", "CMRMMR", "MEEMEM",
};

}  // namespace

// The base of each generated cell: mud without a reward. The initialiser is positional, so a
// change to the order of TileData's fields must be carried over here.
TileData MineMgr::NewTileData()
{
    return TileData{static_cast<int>(MineType::Mud), -1, -1, -1, 0, 0};
}

void MineMgr::SetTileCopperMine(TileData& cell, int amount)
{
    SetReward(cell, MineType::CopperMine, Cfg::PropsType::CopperMine, amount);
}

void MineMgr::SetTilePickaxe(TileData& cell, int amount)
{
    SetReward(cell, MineType::Pickaxe, Cfg::PropsType::Pickaxe, amount);
}

void MineMgr::SetTileBmob(TileData& cell, int amount)
{
    SetReward(cell, MineType::Bomb, Cfg::PropsType::Bomb, amount);
}

// Pays the starting tools and builds the first board by rule instead of from the queue. It does
// not check for an earlier grant, so each call adds the tools again; it belongs to the start of a
// new mine.
void MineMgr::GenFirstMap()
{
    if (Game::DataMgrCore* core = Data())
    {
        if (const auto* initial = Cfg::Global::TbInitial::Instance())
        {
            const auto& row = initial->Data();
            core->HandlePropsDelta(Cfg::PropsType::Drill, BigInteger(row.InitialDrill), 0, false,
                                   Game::PropsDeltaType::None);
            core->HandlePropsDelta(Cfg::PropsType::Pickaxe, BigInteger(row.InitialPickaxe), 0, false,
                                   Game::PropsDeltaType::None);
            core->HandlePropsDelta(Cfg::PropsType::Bomb, BigInteger(row.InitialBomb), 0, false,
                                   Game::PropsDeltaType::None);
        }
    }
    TileMapData map;
    // Row counts the rows brought into play so far, and the first board already holds Rows of
    // them. GetFirstRow13 subtracts the same amount to find its place in the tutorial.
    map.Row = Rows;
    map.DataList.resize(Width);
    for (int c = 0; c < Width; ++c)
    {
        auto& column = map.DataList[static_cast<std::size_t>(c)];
        for (int j = 0; j < Rows; ++j)
        {
            TileData cell = NewTileData();
            // Rows 0 to 4 are open air. Below them column 1 is a shaft of mud and the other
            // columns are rock, which leads the first digs downwards.
            if (j < 5)
            {
                cell.cellType = static_cast<int>(MineType::Empty);
            }
            else
            {
                cell.cellType = static_cast<int>(c == 1 ? MineType::Mud : MineType::Rock);
            }
            // Just the bottom row starts unseen; the rows above it are visible from the beginning.
            cell.seeFlag = j == Rows - 1 ? 0 : 1;
            // DataList is indexed by column first and then by row from the top, so cells must be
            // pushed in rising j.
            column.push_back(cell);
        }
    }
    // Column 1, row 5 is the topmost mud cell of the shaft, so the first cell to dig there pays 30
    // ore.
    SetTileCopperMine(map.DataList[1][5], 30);
    m_MapInRecord = false;
    // `map` is moved from here and must not be used below. The move comes before RenderBoard so
    // that the new board is in place when drawing starts.
    m_LocalMap = std::move(map);
    RenderBoard();
    if (UI::UIMineGameHud* screen = UI::UIMineGameHud::Inst())
    {
        screen->RefreshPropsNum();
    }
}

// Appends the tutorial rows that have not been used yet to the queue. Once the depth reaches
// TutorialEndRow it adds nothing and leaves the supply to InitConfig.
void MineMgr::GetFirstRow13()
{
    TileMapData* board = Board();
    const int row = board ? board->Row : Rows;
    if (row >= TutorialEndRow)
    {
        Log::Info("超出 引导行");
        return;
    }
    int ore = 1;
    int pickaxes = 1;
    if (const auto* common = Cfg::Global::TbCommon::Instance())
    {
        for (const auto& depth : common->Data().MineTypes)
        {
            // Just the first section starting at depth 0 is consulted: the loop breaks after it
            // even when its block is missing. Ore and pickaxe amounts that are not found there
            // keep their default of 1.
            if (depth.Interval.Min != 0)
            {
                continue;
            }
            if (!depth.MineId_Ref.empty() && depth.MineId_Ref[0] != nullptr)
            {
                const auto& grids = depth.MineId_Ref[0]->MineGrids;
                auto copper = std::find_if(grids.begin(), grids.end(),
                                           [](const Cfg::MineGrid& g) { return g.MineType == MineType::CopperMine; });
                auto pick = std::find_if(grids.begin(), grids.end(),
                                         [](const Cfg::MineGrid& g) { return g.MineType == MineType::Pickaxe; });
                if (copper != grids.end())
                {
                    ore = copper->Item.Num.ToInt32();
                }
                if (pick != grids.end())
                {
                    pickaxes = pick->Item.Num.ToInt32();
                }
            }
            break;
        }
    }
    std::vector<TileData>& queue = Queue();
    // Skips the rows already handed out. At a depth of Rows + 3, still short of TutorialEndRow, r
    // starts at 3 and "REEMPR" is the next row queued. The bound 14 is the number of strings and
    // must change with them.
    for (int r = std::max(row - Rows, 0); r < 14; ++r)
    {
        for (int c = 0; c < Width; ++c)
        {
            TileData cell = NewTileData();
            // Each string must supply Width characters, since c runs over the whole width of the
            // board.
            switch (TutorialRows[r][c])
            {
            case 'R':
                cell.cellType = static_cast<int>(MineType::Rock);
                break;
            case 'E':
                cell.cellType = static_cast<int>(MineType::Empty);
                break;
            case 'P':
                SetTilePickaxe(cell, pickaxes);
                break;
            case 'C':
                SetTileCopperMine(cell, ore);
                break;
            case 'B':
                SetTileBmob(cell, 1);
                break;
            // 'M' needs no case of its own because NewTileData already returns mud.
            default:
                break;
            }
            // Cells are queued row by row from left to right, the order in which GenDataRandom
            // deals them out to the columns.
            queue.push_back(cell);
        }
    }
}

// Finds the depth section that holds the row, draws one of its block ids and looks it up. A null
// result is logged here, and InitConfig then leaves the queue as it is.
const Cfg::Gameplay::CfgMine* MineMgr::ChooseBlock(int row)
{
    int blockId = 0;
    const auto* common = Cfg::Global::TbCommon::Instance();
    const std::vector<Cfg::MineDepth>* types = common ? &common->Data().MineTypes : nullptr;
    const Cfg::MineDepth* chosen = nullptr;
    if (types)
    {
        for (const auto& depth : *types)
        {
            // The interval includes Min and excludes Max, so neighbouring sections can share a
            // border: with 0 to 20 and 20 to 40, row 20 belongs to the second.
            if (depth.Interval.Min <= row && row < depth.Interval.Max)
            {
                chosen = &depth;
                break;
            }
        }
        if (chosen == nullptr && !types->empty() && row >= types->back().Interval.Max)
        {
            // Deeper than the tables reach: the deepest blocks go on serving.
            Log::Warning(Format::Composite("Mine row {0} is beyond the depth tables; their last blocks serve", row));
            chosen = &types->back();
        }
    }
    if (chosen && !chosen->MineId.empty())
    {
        // `pick` is used as an index, so this relies on Range leaving out its upper end. The test
        // for an empty MineId list above keeps the range from being empty.
        const int pick = Random::Global().Range(0, static_cast<int>(chosen->MineId.size()));
        blockId = chosen->MineId[static_cast<std::size_t>(pick)];
    }
    auto* mines = Cfg::Gameplay::TbMine::Instance();
    const Cfg::Gameplay::CfgMine* block = mines ? mines->GetOrDefault(blockId) : nullptr;
    if (block == nullptr)
    {
        Log::Error(Format::Composite("Mine block {0} for row {1} is not in the mine table", blockId, row));
    }
    return block;
}

// Turns one block of the mine table into lines of cells and appends them to the queue. Cells
// already queued stay in front, which lets GenDataRandom top up early.
void MineMgr::InitConfig()
{
    TileMapData* board = Board();
    const int row = board ? board->Row : Rows;
    const Cfg::Gameplay::CfgMine* block = ChooseBlock(row);
    if (block == nullptr)
    {
        return;
    }
    Log::Info(Format::Composite("<color=green>深度 _cfgMine={0} Min = {1} Max = {2}</color>", block->Id,
                                block->Depth.Min, block->Depth.Max));
    // The block's depth span gives its height. A span from 20 to 30 is 10 lines, or 60 cells at a
    // width of six.
    const int lines = block->Depth.Max - block->Depth.Min;
    const int cells = lines * Width;

    std::vector<int> counts;
    counts.reserve(block->MineGrids.size());
    int sum = 0;
    for (const auto& grid : block->MineGrids)
    {
        // The value is taken once per entry and kept, because the sum below and the filling loop
        // must work with the same number.
        counts.push_back(grid.Interval.Value());
        sum += counts.back();
    }
    // A shortfall goes to the first mud entry: with 60 cells and a sum of 52, its count grows by
    // 8. A block without a mud entry keeps the gap, and the placing loop closes it with new mud.
    if (sum < cells)
    {
        Log::Info(Format::Composite("分配后还剩 cellCount = {0}，变成土", cells - sum));
        for (std::size_t g = 0; g < block->MineGrids.size(); ++g)
        {
            if (block->MineGrids[g].MineType == MineType::Mud)
            {
                counts[g] += cells - sum;
                break;
            }
        }
    }

    // These members are scratch lists kept between calls to reuse their memory. Old content must
    // be cleared first; the inner lists are emptied one by one so that they keep their storage
    // too.
    std::vector<TileData>& plain = m_GenPlain;
    plain.clear();
    std::vector<std::vector<TileData>>& byKind = m_GenRewardKinds;
    for (auto& list : byKind)
    {
        list.clear();
    }
    // Remembers the kinds in the order the block first names them, so the dealing below follows
    // the table and not the numeric order of the kinds.
    std::vector<int> kindOrder;
    for (std::size_t g = 0; g < block->MineGrids.size(); ++g)
    {
        const auto& grid = block->MineGrids[g];
        const int kind = static_cast<int>(grid.MineType);
        for (int n = 0; n < counts[g]; ++n)
        {
            if (grid.MineType == MineType::Mud || grid.MineType == MineType::Rock || grid.MineType == MineType::Empty)
            {
                TileData cell = NewTileData();
                cell.cellType = kind;
                plain.push_back(cell);
                continue;
            }
            if (std::find(kindOrder.begin(), kindOrder.end(), kind) == kindOrder.end())
            {
                kindOrder.push_back(kind);
            }
            // byKind is indexed by the number of the kind and grows on demand, so gaps between
            // kinds are merely empty lists.
            if (byKind.size() <= static_cast<std::size_t>(kind))
            {
                byKind.resize(static_cast<std::size_t>(kind) + 1);
            }
            // The cell type stays Mud from NewTileData; only the reward fields tell this cell from
            // plain mud.
            TileData cell = NewTileData();
            cell.rewardType = kind;
            cell.rewardPropId = grid.Item.DropsId;
            cell.rewardPropNum = grid.Item.Num.ToInt32();
            byKind[static_cast<std::size_t>(kind)].push_back(cell);
        }
    }
    std::vector<TileData>& rewards = m_GenRewards;
    rewards.clear();
    // Takes one reward of each kind per pass until a pass finds nothing, so kinds alternate
    // instead of coming in blocks. Three A, one B and two C come out as A B C A C A.
    for (std::size_t pass = 0;; ++pass)
    {
        bool took = false;
        for (int kind : kindOrder)
        {
            const auto& list = byKind[static_cast<std::size_t>(kind)];
            if (pass < list.size())
            {
                rewards.push_back(list[pass]);
                took = true;
            }
        }
        if (!took)
        {
            break;
        }
    }
    const int plainCount = static_cast<int>(plain.size());
    const int rewardCount = static_cast<int>(rewards.size());
    // A mismatch is only logged. Generation goes on, and the loop below still queues exactly
    // `cells` cells.
    if (plainCount + rewardCount != cells)
    {
        Log::Error(Format::Composite("生成格子 数量不一致  genCellCount = {0} | genTileCnt = {1} genRewardTileCnt={2}",
                                     cells, plainCount, rewardCount));
    }
    // Only the plain cells are shuffled; shuffling the rewards as well would undo their
    // alternation.
    Game::ExtensionsClass::Shuffle(plain);

    std::vector<TileData>& queue = Queue();
    queue.reserve(queue.size() + static_cast<std::size_t>(cells));
    int genIndex = 0;
    int genRewardIndex = 0;
    Random& random = Random::Global();
    for (int line = 0; line < lines; ++line)
    {
        // Two different columns of each line are chosen for rewards. The redraw loop can end only
        // when Width is at least 2.
        const int first = random.Range(0, Width);
        int second = random.Range(0, Width);
        while (second == first)
        {
            second = random.Range(0, Width);
        }
        for (int c = 0; c < Width; ++c)
        {
            // A line holds at most two rewards. A chosen column takes a plain cell once the
            // rewards have run out.
            if ((c == first || c == second) && genRewardIndex < rewardCount)
            {
                queue.push_back(rewards[static_cast<std::size_t>(genRewardIndex++)]);
            }
            else if (genIndex < plainCount)
            {
                queue.push_back(plain[static_cast<std::size_t>(genIndex++)]);
            }
            else
            {
                Log::Info(Format::Composite(
                    "奖励未分配完== genIndex = {0} genTileData={1} genRewardIndex={2} genRewardTileData={3}", genIndex,
                    plainCount, genRewardIndex, rewardCount));
                // Keeps each line complete when plain cells run out. With 10 lines of six, 25
                // rewards and 35 plain cells, 20 rewards and 35 plain cells are placed and the
                // last 5 places become new mud.
                queue.push_back(NewTileData());
            }
        }
    }
    Log::Info(Format::Composite("genLine = {0} | genCellCount = {1} genTotalTileData = {2} 行数 ", lines, cells,
                                static_cast<int>(queue.size())) +
              Format::Composite("genIndex = {0} genRewardIndex={1} _depthRow = {2}", genIndex, genRewardIndex, row));
    SaveGenTileData();
}

// Takes the next rows off the queue and returns them by column, refilling whenever the queue runs
// dry. A request for less than one row is raised to one.
std::vector<std::vector<TileData>> MineMgr::GenDataRandom(int rows)
{
    std::vector<std::vector<TileData>> taken(Width);
    const int wanted = std::max(rows, 1) * Width;
    int used = 0;
    std::vector<TileData>* queue = &Queue();
    for (int n = 0; n < wanted; ++n)
    {
        // At this point all queued cells have been taken, so the list can be cleared and the count
        // restarted. The pointer is fetched again after InitConfig, before the list is read.
        if (used >= static_cast<int>(queue->size()))
        {
            Log::Info("生成中格子使用完，增加格子");
            queue->clear();
            used = 0;
            InitConfig();
            queue = &Queue();
            // This adds a single cell, so while no block can be made the refill is tried again for
            // each further cell.
            if (queue->empty())
            {
                // No block could be made: dark mud keeps the board going.
                queue->push_back(NewTileData());
            }
        }
        // Dealing by n % Width turns the row order back into columns: with six columns, n = 7
        // lands in column 1 as its second cell.
        taken[static_cast<std::size_t>(n % Width)].push_back((*queue)[static_cast<std::size_t>(used++)]);
    }
    // The used cells are erased in one step, since erasing from the front of a vector shifts all
    // that follows. `used` restarts at each refill, so it cannot exceed the current size.
    queue->erase(queue->begin(), queue->begin() + used);
    TileMapData* board = Board();
    // Tops up before the queue is empty, but not during the tutorial, where a generated block
    // would be queued behind tutorial rows ahead of its time.
    if (board && board->Row >= TutorialEndRow && static_cast<int>(queue->size()) <= QueueTopUpCells)
    {
        Log::Info("小于预生成格子数量，准备生成");
        InitConfig();
    }
    Game::MineDepthAddEvent::SendEventMessage(1);
    return taken;
}

}  // namespace Mine
