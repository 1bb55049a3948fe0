#pragma once

// A summon result cell and its reveal: a front cover that pops and fades, the item icon, a kind
// badge, a rarity mark, a flare tinted by rarity and, for high results, a pulsing glow. The chest
// reveal and the trait-dungeon result share the cell. A cell is a handful of node pointers, so a
// copy serves as well as the original: the reveals keep their own copy, a caller may pass a local.

#include <string>

#include "config/enums/PropsType.h"
#include "platform/GameObject.h"
#include "platform/Color.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/Vector.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Ostrand::UI
{

struct PropShopGetComps
{
    Platform::RectTransform* mTransRNode = nullptr;
    Platform::Image* mImgHigh = nullptr;
    Platform::RectTransform* mTransIconNode = nullptr;
    Platform::RectTransform* mTransquaily = nullptr;  // child i: the mark of rarity i + 1
    Platform::Image* mImgflare = nullptr;
    Platform::Image* mImgequipicon = nullptr;
    Platform::RectTransform* mTranssmallEquipIcon = nullptr;  // children named after PropsType members
    Platform::Text* mTmpNum = nullptr;
    Platform::Image* mImgFront = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransRNode", mTransRNode);
        v.Field("mImgHigh", mImgHigh);
        v.Field("mTransIconNode", mTransIconNode);
        v.Field("mTransquaily", mTransquaily);
        v.Field("mImgflare", mImgflare);
        v.Field("mImgequipicon", mImgequipicon);
        v.Field("mTranssmallEquipIcon", mTranssmallEquipIcon);
        v.Field("mTmpNum", mTmpNum);
        v.Field("mImgFront", mImgFront);
    }
};

class PropShopGetCompsExt
{
public:
    static constexpr Platform::Color UncommonColor = Platform::Color::FromBytes(0xFD, 0xFF, 0x7B);
    static constexpr Platform::Color UncommonHightColor = Platform::Color::FromBytes(0xAA, 0xDD, 0x5D);
    static constexpr Platform::Color RareColor = Platform::Color::FromBytes(0x50, 0xFF, 0xFD);
    static constexpr Platform::Color RareHightColor = Platform::Color::FromBytes(0x08, 0xBB, 0xF8);
    static constexpr Platform::Color EpicColor = Platform::Color::FromBytes(0xE6, 0x5B, 0xFF);
    static constexpr Platform::Color EpicHightColor = Platform::Color::FromBytes(0xE8, 0x43, 0xF5);
    static constexpr Platform::Color LegendaryColor = Platform::Color::FromBytes(0xFB, 0x8F, 0x28);
    static constexpr Platform::Color LegendaryHightColor = Platform::Color::FromBytes(0xF8, 0x81, 0x0F);
    static constexpr Platform::Color MythicColor = Platform::Color::FromBytes(0x55, 0xED, 0xAE);
    static constexpr Platform::Color MythicHightColor = Platform::Color::FromBytes(0x1D, 0xF8, 0x9D);
    static constexpr Platform::Color ExoticColor = Platform::Color::FromBytes(0xEE, 0x44, 0x44);
    static constexpr Platform::Color ExoticHightColor = Platform::Color::FromBytes(0xF8, 0x12, 0x12);
    static constexpr Platform::Vector3 flareScale{1.5f, 1.5f, 1};
    static constexpr float BadgeScale = 0.3f;

    // The cell's own node: the one carrying its binding list, which is the first control's node
    // when that is the root, else that node's parent.
    static Platform::GameObject* CellNode(const PropShopGetComps& comp);

    // Back to the hidden start state; stops the glow pulse.
    static void Reset(PropShopGetComps& comp);
    static void InitQuaily(PropShopGetComps& comp, int rarity);
    static void InitSmallEquipIcon(PropShopGetComps& comp, Cfg::PropsType propsType);
    // Shows the cell and loads the icon; a path that does not load leaves the icon without a sprite.
    static Platform::Routine InitIcon(PropShopGetComps comp, std::string resPath);
    static void Anim(PropShopGetComps& comp, float delayTime, bool isHight);
    static void AnimAndHeight(PropShopGetComps& comp, float delayTime);

    // Gives a cell built without its art the marks and badges the operations address by position
    // and name: one rarity mark per rarity and one badge per summoned kind.
    static void EnsureParts(PropShopGetComps& comp);

private:
    static void StartGlow(const PropShopGetComps& comp);
    static void FlareOut(const PropShopGetComps& comp, double delay);
};

}  // namespace Ostrand::UI
