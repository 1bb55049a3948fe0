// The player's moves on the pet tab, the pet information and the decorations window: pets put into
// open slots, one levelled in its information, upgrade all; an owned head worn, from the side menu.
#pragma once

#include <string>

#include "app/MoveTable.h"

namespace Ostrand::App::Pets
{

// The tab bar's pet tab, from the main screen, while the pets have something to do.
bool FindOpenPets(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// An owned pet out of the slots, put on while an open slot is empty.
bool FindPlacePet(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// Once a visit, the information of a pet that can level.
bool FindOpenPetInfo(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindUpgradeAllPets(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// The pet tab closed by its tab once nothing is left to do there.
bool FindClosePets(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// In the information: one level, then close.
bool FindLevelPet(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindClosePetInfo(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);

// The side menu opened (from the tab bar, over the main screen), then its decorations, while an
// owned head is not worn.
bool FindOpenMenuForDeco(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindOpenDecorations(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
// An owned head that is not worn picked, then worn; the window closed once none is left.
bool FindPickHead(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindWearHead(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCloseDecorations(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);

// The upgrade-all result closed once its close button shows. Its layout file names the button
// "Close", so it is taken from the window's bindings, not found by name.
bool FindCloseUpgradeResult(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);

// The summary's "<placed>/<level sum>": pets in slots and the levels of every owned pet.
std::string PlacedAndLevels();

}  // namespace Ostrand::App::Pets
