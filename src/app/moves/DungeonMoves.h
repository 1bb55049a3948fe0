// The player's moves in the dungeon and trait windows: once a dungeon opens, open the list from
// the tab bar and a dungeon's detail, enter with a key or a free entry, take the result (its ad
// double reward once) or close the trait settlement; on the traits page reroll while the coins
// allow, lock a slot holding a high quality and run the automatic reroll through its confirmation.
#pragma once

#include <string>

#include "app/MoveTable.h"

namespace Ostrand::App::Dungeons
{

bool FindOpenList(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindOpenDetail(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindLeaveList(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindEnter(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCloseDetail(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindDoubleAd(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindConfirmResult(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCloseSettlement(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindOpenTraitsHub(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindTraitsTab(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindReroll(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindLockHigh(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindAutoReroll(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindConfirmAuto(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);

// Whether the traits page has work: unlocked and a reroll's cost held.
bool TraitWork();

// The summary's "dungeons=<gem>/<coin>/<relic>/<trait>": the record's levels and the trait wave.
std::string DungeonsField();
// The summary's "rerolls=<count>": the trait rerolls drawn in this run.
std::string RerollsField();

}  // namespace Ostrand::App::Dungeons
