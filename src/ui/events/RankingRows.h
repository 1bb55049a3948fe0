#pragma once

// What the ranking windows show of a ranked player: name, title, leader figure, and the card a press
// opens. Names come from other players, so they are shown as plain text; an id a table lacks
// leaves its part of the row hidden, logged, and the row goes on.

#include <string>

#include "platform/Component.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Ostrand::UI::RankingRows
{

// "游客{0}" with the user id for a player without a name.
inline constexpr const char* GuestName = "游客{0}";

void Show(Platform::Component* c, bool shown);
std::string NameOf(const std::string& nickName, int uid);
void ShowName(Platform::Text& label, const std::string& nickName, int uid);
// A title by its props row's icon (the progress rankings), none at 0 or below.
void ShowPropsTitle(Platform::Image* image, int title);
// A title by its player-title row's sprite (the ranking event), none at 0 or below.
void ShowPlayerTitle(Platform::Image* image, int title);
// The leader's figure, hidden for none or a leader the tables lack.
void ShowLeader(Platform::SkeletonGraphic* figure, int leaderId);
// Asks the server for a player's card and opens it with the reply; nothing when the request fails.
void OpenUserInfo(int uid);

}  // namespace Ostrand::UI::RankingRows
