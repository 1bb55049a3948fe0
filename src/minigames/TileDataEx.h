#pragma once

#include "config/enums/MineType.h"
#include "core/record/MineRecords.h"

namespace Mine
{

// The cell predicates of the mine.
struct TileDataEx
{
    static bool IsClick(const Ostrand::Game::TileData& t) { return t.clickCnt > 0; }
    static bool IsSee(const Ostrand::Game::TileData& t) { return t.seeFlag == 1; }
    // Cleared: the cell kind is Empty.
    static bool IsBlack(const Ostrand::Game::TileData& t)
    {
        return t.cellType == static_cast<int>(Cfg::MineType::Empty);
    }
    static bool IsStone(const Ostrand::Game::TileData& t)
    {
        return t.cellType == static_cast<int>(Cfg::MineType::Rock);
    }
    // The crack bar of a rock that took one hit.
    static bool IsShowStoneHP(const Ostrand::Game::TileData& t) { return t.clickCnt == 1; }
    static int AddStoneHP(Ostrand::Game::TileData& t) { return ++t.clickCnt; }
    static void See(Ostrand::Game::TileData& t) { t.seeFlag = 1; }
};

}  // namespace Mine
