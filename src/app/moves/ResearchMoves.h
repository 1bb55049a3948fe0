// The player's moves in the research, mastery and book windows: open research from the mine hub,
// start an affordable research, take its ad speed-up, spend held tickets, collect and close the
// level-up popup; open the mastery page and hold an affordable node; open the book and raise every
// row that can rise. And the summary's level sums of the three.
#pragma once

#include <string>

#include "app/MoveTable.h"

namespace Ostrand::App::Research
{

// The mine hub has research to do: the mine tab stays (or is opened) for it.
bool ResearchPending();
bool FindOpenResearch(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindPickResearch(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindStartResearch(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindResearchAd(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindResearchTickets(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCloseResearch(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindSpendTickets(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCloseResearchComplete(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindOpenHubForMastery(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindOpenMastery(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindPickMasteryNode(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindHoldMastery(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindOpenBook(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindBookTab(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindLevelBookRow(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);
bool FindCloseBook(const Platform::UIWindow* window, MoveNodes& nodes, MoveTarget& target);

// Level sums of the record: researches, mastery nodes, book rows.
std::string ResearchField();
std::string MasteryField();
std::string BookField();

}  // namespace Ostrand::App::Research
