#pragma once

#include <climits>
#include <vector>

#include "core/data/DataMgrFamily.h"
#include "core/record/MineRecords.h"

namespace Ostrand::Game
{

struct RankingInfosUpdateEvent;

// The mine: its saved board and generated-row queue, the pickaxe cap and its recovery over time,
// the ore bonus and the depth it reports. A part of DataMgr.
class DataMgrMine : public DataMgrFamily
{
public:
    static constexpr int MineColumns = 6;
    static constexpr int MineRows = 7;
    // The answer of a float-to-int conversion that has no int: infinity, NaN or out of range.
    static constexpr int NoInt = INT_MIN;

    // After the record is loaded: an empty mine record when there is none, a saved board repaired
    // when it cannot be played as it stands, and the depth report on the first ranking load.
    void InitMine();
    void SetMineInitialData();
    void OnMineMgrHandleMsg(RankingInfosUpdateEvent& message);

    // The board's row count minus 1; 0 without a board.
    int GetMineDepth() const;
    // Stores the board (the queue) as the record's, unless it already is the record's own, and
    // saves now. The controller then works on the record's copy, so what changes later reaches the
    // device with the next save.
    void SaveMineData(const TileMapData& map);
    void SaveMineGenData(const std::vector<TileData>& queue);
    // Forgets the board and the queue and saves now (a developer reset).
    void ClearMineData();

    int GetMineMaxPickax() const;
    // Seconds per regained pickaxe; not positive when the settings give none.
    int GetMinePickaxRecoverTime() const;
    int GetMineAdditionOreCube(int oreCube) const;
    // Grants the pickaxes regained since the last call (up to the cap) and answers the seconds left
    // until the next one; 0 when none is pending (no board, at the cap, or no usable period).
    int CheckMineRecoveryCountDownTime();

    // The rules on plain numbers, in single precision as the game computes them.
    static int MinePickaxRecoverTime(int recTime, float bonus);
    static int MineAdditionOreCube(int oreCube, float bonus, float* factor = nullptr);
    // A float as an int; NoInt for infinity, NaN and values outside the int range.
    static int FloatToInt(float value);
    // Brings a saved board to 6 columns of 7 known cells: missing cells become dark rock, unknown
    // kinds and rewards are replaced, a reward stays only on mud. Answers the cells changed.
    static int RepairMineMap(TileMapData& map);

private:
    // The core's listener group is shared by every family, so whether another family listens to
    // the same message says nothing about this one.
    bool m_ListensToRankings = false;
};

}  // namespace Ostrand::Game
