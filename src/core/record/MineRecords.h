#pragma once

#include <optional>
#include <vector>

#include "platform/BigInteger.h"

namespace Ostrand::Game
{

// One cell of the mine map.
struct TileData
{
    int cellType = 0;
    int rewardType = 0;
    int rewardPropId = 0;
    int rewardPropNum = 0;
    int clickCnt = 0;
    int seeFlag = 0;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("cellType", s.cellType);
        v("rewardType", s.rewardType);
        v("rewardPropId", s.rewardPropId);
        v("rewardPropNum", s.rewardPropNum);
        v("clickCnt", s.clickCnt);
        v("seeFlag", s.seeFlag);
    }
    bool operator==(const TileData&) const = default;
};

// The saved mine map. The four tool and ore amounts are read from the player's props each time
// (0 before the data manager exists); they appear in the saved text and are never read back.
struct TileMapData
{
    std::vector<std::vector<TileData>> DataList;
    int Row = 0;
    int recoveryTime = 0;

    Platform::BigInteger PickCnt() const;
    Platform::BigInteger DrillCnt() const;
    Platform::BigInteger BmobCnt() const;
    Platform::BigInteger MineCnt() const;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v.WriteOnly("PickCnt", s.PickCnt());
        v.WriteOnly("DrillCnt", s.DrillCnt());
        v.WriteOnly("BmobCnt", s.BmobCnt());
        v.WriteOnly("MineCnt", s.MineCnt());
        v("DataList", s.DataList);
        v("Row", s.Row);
        v("recoveryTime", s.recoveryTime);
    }
    bool operator==(const TileMapData&) const = default;
};

struct MineData
{
    std::optional<Game::TileMapData> TileMapData;
    std::optional<std::vector<TileData>> GenTileData;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("TileMapData", s.TileMapData);
        v("GenTileData", s.GenTileData);
    }
    bool operator==(const MineData&) const = default;
};

}  // namespace Ostrand::Game
