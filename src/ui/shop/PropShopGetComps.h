#pragma once

// The revealed-item cell of the summon result, shared by the chest reveal and the trait-dungeon
// result. Its operations are stand-ins until the shop screens are built: they show the cell with
// its icon and its final look at once, without the flip and flare animation.

#include <string>

#include "config/enums/PropsType.h"
#include "config/enums/RarityType.h"
#include "platform/Routine.h"
#include "platform/RectTransform.h"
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

// The cell's node carries its binding list: its first control's node when that is the root, else its parent.
class PropShopGetCompsExt
{
public:
    PropShopGetCompsExt() = delete;

    // Hidden, as before a reveal.
    static void Reset(PropShopGetComps& comp);
    // The mark of the rarity shows, the others not.
    static void InitQuaily(PropShopGetComps& comp, int rarity);
    // The badge child named after the kind shows, the others not.
    static void InitSmallEquipIcon(PropShopGetComps& comp, Cfg::PropsType propsType);
    // Shows the cell and loads the icon.
    static Platform::Routine InitIcon(PropShopGetComps comp, std::string resPath);
    static void Anim(PropShopGetComps& comp, float delayTime, bool isHight);
};

}  // namespace Ostrand::UI
