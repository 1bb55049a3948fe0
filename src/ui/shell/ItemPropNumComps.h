#pragma once

#include "platform/BigInteger.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Ostrand::UI
{

// An icon-and-count cell: the prop's icon, its amount, its rarity frame and kind mark.
struct ItemPropNumComps
{
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Button* mOBtnroot = nullptr;                // over the cell
    Platform::RectTransform* mTransquaily = nullptr;      // one child frame per rarity, in rarity order
    Platform::Image* mImgIcon = nullptr;
    Platform::RectTransform* mTranssmallEquipIcon = nullptr;  // children named after PropsType members
    Platform::Text* mTmpNum = nullptr;

    // Fills the cell from the prop's TbProps row: "x{0}" of the amount (the letter-suffix form
    // above 99999), or for IdleGold with `changeNum` the amount with the hours word. `showTips`
    // makes a press open the prop's information at the cell. A prop the table lacks is logged and
    // leaves the cell as it was.
    void Init(int id, const Platform::BigInteger& num, bool showTips = false, bool changeNum = false);

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mOBtnroot", mOBtnroot);
        v.Field("mTransquaily", mTransquaily);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTranssmallEquipIcon", mTranssmallEquipIcon);
        v.Field("mTmpNum", mTmpNum);
    }
};

}  // namespace Ostrand::UI
