#include "ui/shop/PropShopGetComps.h"

#include "config/EnumTraits.h"
#include "core/assets/SpriteLoadHelper.h"
#include "platform/GameObject.h"
#include "platform/StandIn.h"
#include "platform/Transform.h"
#include "platform/ui/LayoutBindings.h"

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

GameObject* CellNode(const PropShopGetComps& comp)
{
    if (comp.mTransRNode == nullptr)
    {
        return nullptr;
    }
    GameObject& node = comp.mTransRNode->GetGameObject();
    Transform* parent = node.GetTransform().Parent();
    return node.GetComponent<LayoutBindings>() != nullptr || parent == nullptr ? &node : &parent->GetGameObject();
}

void ShowChildren(Transform* holder, const std::function<bool(size_t, const GameObject&)>& shown)
{
    if (holder == nullptr)
    {
        return;
    }
    size_t i = 0;
    for (Transform* child : holder->Children())
    {
        child->GetGameObject().SetActive(shown(i++, child->GetGameObject()));
    }
}

}  // namespace

void PropShopGetCompsExt::Reset(PropShopGetComps& comp)
{
    if (GameObject* cell = CellNode(comp))
    {
        cell->SetActive(false);
    }
}

void PropShopGetCompsExt::InitQuaily(PropShopGetComps& comp, int rarity)
{
    ShowChildren(comp.mTransquaily, [rarity](size_t i, const GameObject&) { return static_cast<int>(i) + 1 == rarity; });
}

void PropShopGetCompsExt::InitSmallEquipIcon(PropShopGetComps& comp, Cfg::PropsType propsType)
{
    const std::string name = Cfg::EnumToString(propsType);
    ShowChildren(comp.mTranssmallEquipIcon, [&name](size_t, const GameObject& child) { return child.Name() == name; });
}

Routine PropShopGetCompsExt::InitIcon(PropShopGetComps comp, std::string resPath)
{
    if (GameObject* cell = CellNode(comp))
    {
        cell->SetActive(true);
    }
    if (comp.mImgequipicon != nullptr && !resPath.empty())
    {
        Game::SpriteLoadHelper::LoadSprite(*comp.mImgequipicon, resPath, false);
    }
    co_return;
}

void PropShopGetCompsExt::Anim(PropShopGetComps& comp, float, bool)
{
    // The flip, flare and glow are the shop screens' to build; the cell shows its final look now.
    StandIn("PropShopGetCompsExt", "Anim");
    if (comp.mImgFront != nullptr)
    {
        comp.mImgFront->GetGameObject().SetActive(false);
    }
}

}  // namespace Ostrand::UI
