#pragma once

// Entries of one dungeon today, as the list and the detail count them: the keys held, the day's
// free entries (one more with the month card) less the entries counted today, and the ad entries.

#include <string>

#include "config/battle/CfgDungeonEnter.h"

namespace Cfg::Output
{
struct CfgAdConfig;
}

namespace Ostrand::UI
{

struct DungeonEntries
{
    int Keys = 0;
    int Today = 0;       // the dungeon ad configuration's count today
    int DayFreeCnt = 0;
    int AdTimesLimit = 0;
    int Month = 0;       // 1 while the month card is active
    const Cfg::Output::CfgAdConfig* Ad = nullptr;

    // The record's values for a dungeon.
    static DungeonEntries Of(const Cfg::Battle::CfgDungeonEnter& dungeon);

    // "{keys + free left}/{free}", the month card's extra entry counted, with its yellow mark.
    std::string Text() const;
    // A key or a free entry is left, the month card's extra entry counted.
    bool CanEnter() const { return Keys > 0 || Today < DayFreeCnt + Month; }
    // A key or a free entry without the month card's extra one.
    bool FreeWithoutMonth() const { return Keys > 0 || Today < DayFreeCnt; }
    // The list's enter-by-ad mark.
    bool ShowsAdEnter() const { return !FreeWithoutMonth() && Today < DayFreeCnt + AdTimesLimit; }
    // The detail's ad entry: no key nor free entry, an ad still left today.
    bool CanEnterByAd() const { return Today < AdTimesLimit + DayFreeCnt; }
};

}  // namespace Ostrand::UI
