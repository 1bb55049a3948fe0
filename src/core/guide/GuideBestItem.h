#pragma once

// The tutorial's pointer at the player's best owned item: the windows that list weapons and armors,
// skills and pets answer which equip button belongs to it, so the overlay can lay its hole there
// without knowing those windows.

namespace Ostrand::Platform
{
class GameObject;
}

namespace Ostrand::Game
{

// The target kinds of the tutorial's best-item steps (0 is a target found by its object path).
enum class GuideBestItem
{
    Weapon = 1,
    Armor = 2,
    Skill = 3,
    Pet = 4,
};

// Implemented by the window that lists items of a kind (weapons and armors: UIEquipment, skills:
// UISkills, pets: UIPet).
class IGuideBestItemSource
{
public:
    virtual ~IGuideBestItemSource() = default;
    // The equip button (`mBtnEquip`) of the cell showing the best owned item of `kind`; null when
    // this window shows no such cell (nothing owned, another kind, the cells not built yet).
    virtual Platform::GameObject* GetGuideBestItemButton(GuideBestItem kind) = 0;
};

}  // namespace Ostrand::Game
