#pragma once

#include "config/enums/RelicType.h"

namespace Cfg::Relic
{

// What a relic row of a type must hold: how many Params and GradeParams the behaviour reads, and
// which Params entries name a stats row, a skill, a bullet or a pet tag (-1: none).
struct RelicShape
{
    int Params = 0;
    int GradeParams = 0;
    int StatsParam = -1;
    int SkillParam = -1;
    int BulletParam = -1;
    int PetTagParam = -1;
};

// The shape of a type; false for a number that names no type.
constexpr bool RelicShapeOf(int type, RelicShape& shape)
{
    constexpr RelicShape shapes[] = {
        {3, 1, 2, -1, -1, 0},   // SlimeMucin
        {2, 1, -1, 0, -1, -1},  // MessageInABottle
        {3, 1, -1, 2, -1, 0},   // Pottery
        {2, 0, -1, 0, -1, -1},  // AncientCoins
        {1, 0, -1, 0, -1, -1},  // Topaz
        {1, 1, -1, 0, -1, -1},  // Ruby
        {1, 0, -1, -1, -1, -1}, // Onyx
        {1, 1, -1, 0, -1, -1},  // Opal
        {0, 1, -1, -1, -1, -1}, // SlimeFigurine
        {3, 0, -1, 2, -1, 0},   // SparrowFigurine
        {1, 1, -1, -1, -1, 0},  // SnailFigurine
        {2, 0, -1, -1, 1, 0},   // CatFigurine
        {1, 2, -1, 0, -1, -1},  // PileOfCoins
        {1, 1, -1, -1, -1, -1}, // HotSeat
        {2, 1, -1, -1, -1, 0},  // ChickenCushion
        {1, 0, -1, -1, -1, -1}, // RegalPillow
        {2, 0, -1, 0, -1, -1},  // RubyNecklace
        {1, 0, -1, 0, -1, -1},  // FriendshipNecklace
        {1, 1, -1, -1, -1, -1}, // SacredNecklace
        {2, 1, -1, 0, -1, -1},  // PearlNecklace
        {1, 1, 0, -1, -1, -1},  // SlimeMask
        {3, 1, 2, -1, -1, 0},   // BirdyMask
        {2, 0, 0, -1, -1, -1},  // FolksyMask
        {1, 1, 0, -1, -1, -1},  // KitsuneMask
        {0, 0, -1, -1, -1, -1}, // BasicSensesOfScripture
        {1, 1, -1, -1, -1, -1}, // ArtOfWar
        {0, 0, -1, -1, -1, -1}, // TrainingManual
        {0, 1, -1, -1, -1, -1}, // TomeOfDisorder
    };
    if (type < 0 || type >= static_cast<int>(sizeof(shapes) / sizeof(shapes[0])))
    {
        return false;
    }
    shape = shapes[type];
    return true;
}

}  // namespace Cfg::Relic
