#pragma once

// A prop cell shows its rarity by one frame per rarity under its quality node, which a layout file
// brings; a layout built from the holder gets empty frames, so the cell can still pick one.

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "ui/shell/ItemPropNumComps.h"

namespace Ostrand::UI
{

inline void EnsureRarityFrames(ItemPropNumComps& cell)
{
    static constexpr const char* Rarities[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythic", "Exotic"};
    if (cell.mTransquaily == nullptr || cell.mTransquaily->ChildCount() != 0)
    {
        return;
    }
    for (const char* rarity : Rarities)
    {
        Platform::GameObject::CreateUI(rarity, cell.mTransquaily).GetRectTransform()->StretchToParent();
    }
}

}  // namespace Ostrand::UI
