/*
 * Gives each relic behaviour its own number, from 0 to 27 without a gap.
 */
#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// The behaviour of a relic in battle.
#define CFG_RELIC_TYPE_MEMBERS(X) \
    X(SlimeMucin, 0)              \
    X(MessageInABottle, 1)        \
    X(Pottery, 2)                 \
    X(AncientCoins, 3)            \
    X(Topaz, 4)                   \
    X(Ruby, 5)                    \
    X(Onyx, 6)                    \
    X(Opal, 7)                    \
    X(SlimeFigurine, 8)           \
    X(SparrowFigurine, 9)         \
    X(SnailFigurine, 10)          \
    X(CatFigurine, 11)            \
    X(PileOfCoins, 12)            \
    X(HotSeat, 13)                \
    X(ChickenCushion, 14)         \
    X(RegalPillow, 15)            \
    X(RubyNecklace, 16)           \
    X(FriendshipNecklace, 17)     \
    X(SacredNecklace, 18)         \
    X(PearlNecklace, 19)          \
    X(SlimeMask, 20)              \
    X(BirdyMask, 21)              \
    X(FolksyMask, 22)             \
    X(KitsuneMask, 23)            \
    X(BasicSensesOfScripture, 24) \
    X(ArtOfWar, 25)               \
    X(TrainingManual, 26)         \
    X(TomeOfDisorder, 27)
// Zero is SlimeMucin, a real behaviour, so "no relic" needs another mark than 0. Similar names
// stand in runs of four, such as the figurines at 8 to 11 and the masks at 20 to 23; a member
// inserted with renumbering would shift every later run.
CFG_ENUM(RelicType, CFG_RELIC_TYPE_MEMBERS)
#undef CFG_RELIC_TYPE_MEMBERS

}  // namespace Cfg
