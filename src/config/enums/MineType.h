/*
 * Numbers the tile kinds from 0 to 11.
 */
#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The kind of a mine tile.
#define CFG_MINE_TYPE_MEMBERS(X) \
    X(Mud, 0)                    \
    X(Rock, 1)                   \
    X(Empty, 2)                  \
    X(Gem, 3)                    \
    X(CopperMine, 4)             \
    X(SliverMine, 5)             \
    X(GoldMine, 6)               \
    X(Crystal, 7)                \
    X(Pickaxe, 8)                \
    X(Drill, 9)                  \
    X(Bomb, 10)                  \
    X(MineChest, 11)
// Zero is Mud, while Empty is 2. Names shared with PropsType have other numbers there (Drill is 9
// here, 27 there), so a cast does not convert.
CFG_ENUM(MineType, CFG_MINE_TYPE_MEMBERS)
#undef CFG_MINE_TYPE_MEMBERS

}  // namespace Cfg
