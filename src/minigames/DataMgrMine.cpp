/*
 * Keeps the mine part of the player record playable and turns elapsed time into pickaxes. InitMine
 * makes sure a mine record exists, passes a saved board through RepairMineMap and subscribes to
 * the ranking message whose handler reports the depth. The save methods put the controller's board
 * and queue into the record, and CheckMineRecoveryCountDownTime reads and advances recoveryTime on
 * that stored board. Cap and period combine a configuration value with a player stat, and the
 * static helpers hold the arithmetic so that it works without a record.
 */
#include "minigames/DataMgrMine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "config/enums/MineType.h"
#include "config/enums/RankActivity.h"
#include "config/enums/StatsType.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgInitial.h"
#include "core/events/ShopEvents.h"
#include "core/util/TimeHelper.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "progression/DataMgrStats.h"

namespace Ostrand::Game
{

namespace
{

using Cfg::MineType;

constexpr int Mud = static_cast<int>(MineType::Mud);
constexpr int Rock = static_cast<int>(MineType::Rock);
constexpr int Empty = static_cast<int>(MineType::Empty);
// RepairCell tests for a reward with a range check between these two, so the reward kinds have to
// stay contiguous in the enum.
constexpr int FirstReward = static_cast<int>(MineType::Gem);
constexpr int LastReward = static_cast<int>(MineType::MineChest);

TileData DarkRock()
{
    return TileData{Rock, -1, -1, -1, 0, 0};
}

// Fixes one cell in place; true when anything changed.
bool RepairCell(TileData& cell)
{
    // The untouched copy decides the result at the end, so a rule that writes back the same value
    // does not count as a repair.
    const TileData before = cell;
    if (cell.cellType != Mud && cell.cellType != Rock && cell.cellType != Empty)
    {
        cell = DarkRock();
        return true;
    }
    const bool reward = cell.rewardType >= FirstReward && cell.rewardType <= LastReward;
    // A rewardType from Mud to Empty is left as it stands; other values that are neither -1 nor a
    // reward are cleared with their prop id and count.
    if (!reward && cell.rewardType != -1 && (cell.rewardType < Mud || cell.rewardType > Empty))
    {
        cell.rewardType = -1;
        cell.rewardPropId = -1;
        cell.rewardPropNum = -1;
    }
    if (reward && cell.cellType == Empty)
    {
        // A cleared cell has paid out already.
        cell.rewardType = -1;
    }
    else if (reward && cell.cellType == Rock)
    {
        // The reward wins over the cell kind: rock that carries one becomes mud and the reward is
        // kept.
        cell.cellType = Mud;
    }
    cell.seeFlag = cell.seeFlag != 0 ? 1 : 0;
    // A cleared rock keeps its hit; only counts the rules never make are changed.
    cell.clickCnt = std::clamp(cell.clickCnt, 0, 1);
    return !(cell == before);
}

}  // namespace

void DataMgrMine::InitMine()
{
    AccountData* data = Core().Data();
    if (data == nullptr)
    {
        return;
    }
    if (!data->MineData)
    {
        data->MineData.emplace();
    }
    if (data->MineData->TileMapData)
    {
        const int repaired = RepairMineMap(*data->MineData->TileMapData);
        if (repaired > 0)
        {
            Platform::Log::Error(Platform::Format::Composite(
                "The saved mine board could not be played as saved: {0} cells repaired", repaired));
            // Saved only after a repair, so a sound board causes no write here.
            Core().SaveData(false);
        }
    }
    if (!m_ListensToRankings)
    {
        // Set before subscribing; without the flag a repeated InitMine would add a second handler
        // and report the depth twice per message.
        m_ListensToRankings = true;
        Core().eventGroup.Add<RankingInfosUpdateEvent>([this](RankingInfosUpdateEvent& e) { OnMineMgrHandleMsg(e); });
    }
}

void DataMgrMine::SetMineInitialData()
{
    if (AccountData* data = Core().Data())
    {
        data->MineData = MineData{};
    }
}

void DataMgrMine::OnMineMgrHandleMsg(RankingInfosUpdateEvent& message)
{
    if (message.IsInit)
    {
        // A Row of 0 gives a depth of -1, which the cast to unsigned would turn into an enormous
        // score; hence the floor of 0.
        RankingScoreHandleEvent::Final(Cfg::RankActivity::ProgressMineDepth,
                                       static_cast<std::uint64_t>(std::max(GetMineDepth(), 0)));
    }
}

int DataMgrMine::GetMineDepth() const
{
    const AccountData* data = Core().Data();
    if (!data || !data->MineData || !data->MineData->TileMapData)
    {
        return 0;
    }
    return data->MineData->TileMapData->Row - 1;
}

void DataMgrMine::SaveMineData(const TileMapData& map)
{
    AccountData* data = Core().Data();
    if (data == nullptr)
    {
        return;
    }
    if (!data->MineData)
    {
        data->MineData.emplace();
    }
    auto& stored = data->MineData->TileMapData;
    if (!stored || &*stored != &map)
    {
        stored = map;
    }
    Core().SaveData(false);
}

void DataMgrMine::SaveMineGenData(const std::vector<TileData>& queue)
{
    AccountData* data = Core().Data();
    if (data == nullptr)
    {
        return;
    }
    if (!data->MineData)
    {
        data->MineData.emplace();
    }
    auto& stored = data->MineData->GenTileData;
    if (!stored || &*stored != &queue)
    {
        stored = queue;
    }
    Core().SaveData(false);
}

void DataMgrMine::ClearMineData()
{
    AccountData* data = Core().Data();
    if (data == nullptr)
    {
        return;
    }
    if (!data->MineData)
    {
        data->MineData.emplace();
    }
    // recoveryTime lives in the board, so this also ends a running pickaxe countdown.
    data->MineData->TileMapData.reset();
    data->MineData->GenTileData.reset();
    Core().SaveData(false);
}

int DataMgrMine::GetMineMaxPickax() const
{
    const auto* initial = Cfg::Global::TbInitial::Instance();
    const std::int64_t base = initial ? initial->Data().MaxPickaxe : 0;
    const std::int64_t extra = Family<DataMgrStats>().GetFinalStatsValue(Cfg::StatsType::PickaxeMax).ToInt32();
    // Summed in 64 bits and clamped, so a large stat cannot overflow the int.
    return static_cast<int>(std::clamp<std::int64_t>(base + extra, INT_MIN, INT_MAX));
}

int DataMgrMine::GetMinePickaxRecoverTime() const
{
    const auto* common = Cfg::Global::TbCommon::Instance();
    const int recTime = common ? common->Data().MinePickaxRecTime : 0;
    return MinePickaxRecoverTime(
        recTime, Family<DataMgrStats>().GetFinalStatsValue(Cfg::StatsType::PickaxeBonus).ToFloat());
}

int DataMgrMine::GetMineAdditionOreCube(int oreCube) const
{
    const float bonus = Family<DataMgrStats>().GetFinalStatsValue(Cfg::StatsType::OreCubeBonus).ToFloat();
    float factor = 0;
    const int result = MineAdditionOreCube(oreCube, bonus, &factor);
    Platform::Log::Info(Platform::Format::Composite("GetMineAdditionOreCube 矿山={0} 加成{1} 倍率= {2} 加成后矿石={3}",
                                                    oreCube, bonus, factor, result));
    return result;
}

// The bonus is in ten-thousandths and divides the time, rounded up: 100 seconds with a bonus of
// 5000 give 100 / 1.5 = 66.7, so 67. A bonus of -10000 makes the factor 0; the infinite quotient
// becomes NoInt, which the recovery reads as no usable period.
int DataMgrMine::MinePickaxRecoverTime(int recTime, float bonus)
{
    // Every step rounded to single precision, as the game computes it.
    const float scaled = bonus * 0.0001f;
    const float factor = 1.0f + scaled;
    const float seconds = static_cast<float>(recTime) / factor;
    return FloatToInt(std::ceil(seconds));
}

// Rounded down, unlike the recovery time: 7 ore with a bonus of 5000 give 10.5, so 10.
int DataMgrMine::MineAdditionOreCube(int oreCube, float bonus, float* factorOut)
{
    const float scaled = bonus * 0.0001f;
    const float factor = 1.0f + scaled;
    const float ore = static_cast<float>(oreCube) * factor;
    if (factorOut)
    {
        *factorOut = factor;
    }
    return FloatToInt(std::floor(ore));
}

int DataMgrMine::FloatToInt(float value)
{
    // 2^31 is exact in float; everything at or above it, and below -2^31, has no int.
    constexpr float Limit = 2147483648.0f;
    if (!std::isfinite(value) || value >= Limit || value < -Limit)
    {
        return NoInt;
    }
    return static_cast<int>(value);
}

int DataMgrMine::CheckMineRecoveryCountDownTime()
{
    // Each pass reads everything anew, and the pass after a grant works out the answer. With
    // period 600, cap 10, 3 held and 1500 seconds elapsed, k is 2: the start moves on by 1200, two
    // pickaxes are granted, and the next pass finds 300 elapsed and answers 300.
    for (;;)
    {
        AccountData* data = Core().Data();
        if (!data || !data->MineData || !data->MineData->TileMapData)
        {
            return 0;
        }
        TileMapData& map = *data->MineData->TileMapData;
        const int cap = GetMineMaxPickax();
        const int period = GetMinePickaxRecoverTime();
        const Platform::BigInteger held = Core().GetPropsNum(Cfg::PropsType::Pickaxe, 0);
        if (held >= Platform::BigInteger(cap))
        {
            if (map.recoveryTime > 0)
            {
                // Zero means no countdown is running, so time spent at the cap earns nothing
                // later.
                map.recoveryTime = 0;
            }
            return 0;
        }
        if (period <= 0)
        {
            // No usable period: nothing is regained and no countdown is shown.
            return 0;
        }
        const int now = static_cast<int>(TimeHelper::GetTimeStamp());
        if (map.recoveryTime == 0)
        {
            map.recoveryTime = now;
        }
        const std::int64_t elapsed = static_cast<std::int64_t>(now) - map.recoveryTime;
        const std::int64_t k = elapsed / period;
        if (k <= 0)
        {
            // A clock set back makes elapsed negative, and the answer then exceeds one period.
            return static_cast<int>(std::clamp<std::int64_t>(period - elapsed, INT_MIN, INT_MAX));
        }
        const std::int64_t heldNow = held.ToInt64();
        if (heldNow + k > cap)
        {
            // Only the room left is granted: with 8 held, a cap of 10 and k of 5, that is 2.
            const std::int64_t amount = cap - heldNow;
            if (amount > 0)
            {
                Core().HandlePropsDelta(Cfg::PropsType::Pickaxe, Platform::BigInteger(amount), 0, false,
                                        PropsDeltaType::Drop_MineRecover);
            }
            // The record is looked up again because the grant runs other code, and `map` may no
            // longer refer to it.
            if (AccountData* after = Core().Data(); after && after->MineData && after->MineData->TileMapData)
            {
                after->MineData->TileMapData->recoveryTime = 0;
            }
            return 0;
        }
        // Moves by whole periods to keep the started one, and before the grant, so a nested call
        // does not count the same periods again.
        map.recoveryTime = static_cast<int>(map.recoveryTime + k * period);
        Core().HandlePropsDelta(Cfg::PropsType::Pickaxe, Platform::BigInteger(k), 0, false,
                                PropsDeltaType::Drop_MineRecover);
    }
}

int DataMgrMine::RepairMineMap(TileMapData& map)
{
    int repaired = 0;
    if (map.DataList.size() > MineColumns)
    {
        // Cells of columns the board has no room for; missing columns count in the loop below.
        repaired += static_cast<int>(map.DataList.size() - MineColumns) * MineRows;
    }
    // Added columns start empty, so the loop below counts and fills 7 cells for each.
    map.DataList.resize(MineColumns);
    for (auto& column : map.DataList)
    {
        if (column.size() != MineRows)
        {
            const int have = static_cast<int>(column.size());
            repaired += std::abs(have - MineRows);
            column.resize(MineRows, DarkRock());
        }
        for (TileData& cell : column)
        {
            repaired += RepairCell(cell) ? 1 : 0;
        }
    }
    if (map.Row < MineRows)
    {
        map.Row = MineRows;
        ++repaired;
    }
    return repaired;
}

}  // namespace Ostrand::Game
