#pragma once

#include "config/enums/PropsType.h"
#include "config/output/CfgChest.h"
#include "config/shared/RollPool.h"
#include "config/shared/SummonPossibility.h"
#include "platform/OrderedMap.h"

#include <vector>

namespace Ostrand::Game
{

// Props id -> count, in the order the ids were first drawn.
using PropCounts = Platform::OrderedMap<int, int>;

// The openings of a mine chest; the mine grants what they return.
class CfgChestExt
{
public:
    // One pool of PropProbability by Possibility; none when no weight is set.
    static const Cfg::RollPool* RandomByWeight(const Cfg::Output::CfgChest& chest);
    // Draws a pool, then its props: by rarity weight when it has any, else Num of the first props row
    // of its kind. Empty (logged) when nothing can be drawn.
    static PropCounts OpenChest(const Cfg::Output::CfgChest& chest);
    // Draws until `num` distinct weapons, armors, skills or pets (of the valid, unlocked items; with
    // !isNew only owned ones) are held, a repeat raising its count; with limit 1 the first draw takes
    // all of `num`. Unsuitable data ends the draw after a bounded number of tries with what it has.
    static PropCounts GetProp(Cfg::PropsType propsType,
                              const std::vector<Cfg::SummonPossibility>& summonPossibilities, int num,
                              int limit, bool isNew);
};

}  // namespace Ostrand::Game
