#pragma once

// What the merge-board popups share: the equipment row of a type and level, a stat's amount on an
// item, and a stat's icon and name.

#include "config/enums/EquipmentType.h"
#include "config/enums/StatsType.h"
#include "platform/BigInteger.h"

namespace Cfg::Equipment
{
struct CfgEquipment;
}

namespace Ostrand::Platform
{
class Component;
class GameObject;
class Image;
class Text;
}  // namespace Ostrand::Platform

namespace Ostrand::Game
{
class DataMgrCombine;
class DataMgrEquipmentEnhance;
}  // namespace Ostrand::Game

namespace Ostrand::UI::MergeEquipmentView
{

// The row of (type, level); null, logged with `who`, when the table lacks it.
const Cfg::Equipment::CfgEquipment* Row(Cfg::EquipmentType type, int level, const char* who);
// The item's amount of a stat; zero without the item or without such an entry.
const Platform::BigInteger& StatOf(const Cfg::Equipment::CfgEquipment* item, Cfg::StatsType stat);
// The stat's icon and name from the stats table (left as they are without a row).
void DrawStatHead(Platform::Image* icon, Platform::Text* name, Cfg::StatsType stat);
void SetShown(Platform::Component* part, bool shown);
// A row of a list of holders shows or hides as one. Its node carries the row's binding list: the
// first control's own node when that is the row's root, else the control's parent.
Platform::GameObject& RowNode(Platform::Component& firstControl);
void SetRowShown(Platform::Component& firstControl, bool shown);

Game::DataMgrCombine* Combine();
Game::DataMgrEquipmentEnhance* Enhance();

}  // namespace Ostrand::UI::MergeEquipmentView
