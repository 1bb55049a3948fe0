#pragma once

// What the weapon and armor windows read alike: an item's row of either table, the stat it raises,
// its effect lines and the comparison with the equipped item.

#include <cstdint>
#include <optional>
#include <string>

#include "config/enums/RarityType.h"
#include "config/shared/GradeValue.h"
#include "config/shared/LockCfg.h"
#include "platform/BigInteger.h"
#include "platform/RectTransform.h"
#include "platform/ui/Text.h"

namespace Ostrand::Game
{
class DataMgrEquip;
}

namespace Ostrand::UI::GearView
{

// The fields of a CfgWeapon or CfgArmor row, by reference into the loaded row.
struct Item
{
    int Id = 0;
    Cfg::RarityType Rarity{};
    const Cfg::LockCfg* Lock = nullptr;
    const Cfg::GradeValue* OwnedEffect = nullptr;
    std::int64_t MaxOwnedEffect = 0;
    const Cfg::GradeValue* EquippedEffect = nullptr;
    int SkillId = 0;
    int Name = 0;
    const std::string* IconPath = nullptr;
};

std::optional<Item> Find(bool weapon, int id);

// The running manager's gear family with a record; null before the login.
Game::DataMgrEquip* Equip();

bool Owned(bool weapon, int id);
int Level(bool weapon, int id);
int Shards(bool weapon, int id);
int UsingId(bool weapon);

// The stat's name: ATK for weapons, HP for armors.
std::string StatName(bool weapon);
// "<stat> " + text 420013 of "+<percent>%".
std::string EffectLine(const std::string& statName, const Platform::BigInteger& basisPoints);
// The equipped effect of the equipped item at its level; none with nothing (or an unknown item) equipped.
std::optional<std::int64_t> UsingEffect(bool weapon);

// The comparison block: hidden for the equipped item or with nothing equipped, else the gain in the
// up label or the loss in the down label.
void ShowDiff(Platform::RectTransform& block, Platform::Text& up, Platform::Text& down, bool equipped,
              std::optional<std::int64_t> usingEffect, std::int64_t effect);

void SetScale(Platform::Component* node, float scale);
void SetShown(Platform::Component* node, bool shown);
// Each child of `marks` at scale 1 when named `kind`, else 0.
void ShowKindMark(Platform::RectTransform& marks, const std::string& kind);
// A layout built from a holder has no kind marks: makes the two, named as a layout file names them.
void EnsureKindMarks(Platform::RectTransform& marks);

}  // namespace Ostrand::UI::GearView
