// The player's moves in the skills page, the skill detail and the weapon and armor collection, and
// the hub's way to them.
#pragma once

#include <string>

#include "../MoveTable.h"

namespace Ostrand::App::Skills
{

// The tab bar's hero tab, from the main screen, while a skill or gear page has something to do.
bool FindOpenHero(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// The tab bar gone to another page (the shop) over the skills page: the page goes, as it goes with
// the hub when the bar switches away.
bool FindCoveredSkills(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// On the hub: the skills tab, or the panel's weapon or armor slot, for the page with something to do.
bool FindHubPage(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);

// Skills page: an owned skill into an open empty slot; a skill's detail (once per skill) while it
// can level; upgrade all while lit; leaving the page once nothing is left to do there.
bool FindEquipSkill(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindSkillDetail(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindUpgradeAllSkills(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindLeaveSkills(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Skill detail: one level while the shards cover it.
bool FindEnhanceSkill(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);

// Gear collection: select the badged item, equip it, level the shown item, upgrade all.
bool FindSelectBadgedGear(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindEquipGear(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindLevelGear(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindUpgradeAllGear(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);

// The detail's and the collection's close buttons, once nothing else is left there; the upgrade-all
// result's, by its binding (its layout file names the node otherwise).
bool FindCloseSkillDetail(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCloseGear(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);

// Summary fields: "<equipped skills>/<sum of skill levels>" and "<equipped weapon's level>/<armor's>".
std::string SkillsField();
std::string GearField();

}  // namespace Ostrand::App::Skills
