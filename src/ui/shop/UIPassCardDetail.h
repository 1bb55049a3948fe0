/*
 * Names the layout nodes of the purchase page and declares the window that fills them. Each Comps
 * struct hands its members to a visitor as pairs of name and reference, and the repeated parts go
 * as lists with a count. The window itself keeps little: the two offers found at its last open,
 * which its buy handlers read, and one group of event listeners that lives from OnOpen to OnClose.
 */
#pragma once

// The pass purchase page: the High and the Plus offer side by side, their perks, the Plus offer's
// extra items and a buy button each; it closes itself once the pass counts as bought.

#include <vector>

#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::Purchase
{
struct CfgShopItem;
}

namespace Ostrand::UI
{

// One perk line of an offer. The page writes just the text and never hides a line, so a line
// without a perk text keeps what the layout put there.
struct ItemPassCardRuleComps
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::Text* mTmptxt = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTmptxt", mTmptxt);
    }
};

// A slot for one extra item of the Plus offer: icon, rarity background, amount and a button for
// the item's tooltip. OnOpen hides the whole slot through mGameObject when there is no item or no
// props row for it.
struct ItemPassCardPropComps
{
    Platform::RectTransform* mGameObject = nullptr;
    UIButtonSuper* mBtnEquip = nullptr;
    Platform::Image* mImgEquip = nullptr;
    Platform::Image* mImgRarity = nullptr;
    Platform::Image* mImgicon = nullptr;
    Platform::Text* mTmplv = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mBtnEquip", mBtnEquip);
        v.Field("mImgEquip", mImgEquip);
        v.Field("mImgRarity", mImgRarity);
        v.Field("mImgicon", mImgicon);
        v.Field("mTmplv", mTmplv);
    }
};

struct UIPassCardDetailComps
{
    // These counts go to the visitor with the lists below. The fill code loops over the lists' own
    // sizes, so it holds no second copy of the numbers.
    static constexpr int HighLines = 3;
    static constexpr int PlusLines = 4;
    // Five slots cover content entries 1 to 5 of the Plus offer; a sixth extra item would not be
    // shown.
    static constexpr int PlusProps = 5;

    Platform::RectTransform* mGameObject = nullptr;
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Text* mTmpTip1 = nullptr;
    Platform::Text* mTmpTip2 = nullptr;
    std::vector<ItemPassCardRuleComps> mItemPassCardRuleCompshighList;
    std::vector<ItemPassCardRuleComps> mItemPassCardRuleCompsplusList;
    std::vector<ItemPassCardPropComps> mItemPassCardPropCompspluspropList;
    UIButtonSuper* mBtnClose = nullptr;
    UIButtonSuper* mBtnHight = nullptr;
    Platform::Text* mTmphighBtnTxt = nullptr;
    Platform::Text* mTmpIapPriceH = nullptr;
    // The discount badge, shown only while the offer's DiscountValue is above 0; its text is
    // written in that case alone.
    Platform::RectTransform* mTransvauleH = nullptr;
    Platform::Text* mTmpDisCountH = nullptr;
    Platform::Image* mImgLeaderIconH = nullptr;
    UIButtonSuper* mBtnPlus = nullptr;
    Platform::Text* mTmpplusBtnTxt = nullptr;
    Platform::Text* mTmpIapPriceP = nullptr;
    Platform::RectTransform* mTransvauleP = nullptr;
    Platform::Text* mTmpDisCountP = nullptr;
    Platform::Image* mImgLeaderIconP = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransroot", mTransroot);
        v.Field("mTmpTip1", mTmpTip1);
        v.Field("mTmpTip2", mTmpTip2);
        v.Field("mItemPassCardRuleCompshighList", mItemPassCardRuleCompshighList, HighLines);
        v.Field("mItemPassCardRuleCompsplusList", mItemPassCardRuleCompsplusList, PlusLines);
        v.Field("mItemPassCardPropCompspluspropList", mItemPassCardPropCompspluspropList, PlusProps);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mBtnHight", mBtnHight);
        v.Field("mTmphighBtnTxt", mTmphighBtnTxt);
        v.Field("mTmpIapPriceH", mTmpIapPriceH);
        v.Field("mTransvauleH", mTransvauleH);
        v.Field("mTmpDisCountH", mTmpDisCountH);
        v.Field("mImgLeaderIconH", mImgLeaderIconH);
        v.Field("mBtnPlus", mBtnPlus);
        v.Field("mTmpplusBtnTxt", mTmpplusBtnTxt);
        v.Field("mTmpIapPriceP", mTmpIapPriceP);
        v.Field("mTransvauleP", mTransvauleP);
        v.Field("mTmpDisCountP", mTmpDisCountP);
        v.Field("mImgLeaderIconP", mImgLeaderIconP);
    }
};

class UIPassCardDetail final : public Platform::UIWindowOf<UIPassCardDetailComps>
{
public:
    OSTRAND_WINDOW_ROW(UIPassCardDetail)

    static constexpr int Tip2TextId = 822002;
    // The text with this id fills the placeholder in the text of Tip2TextId.
    static constexpr int Tip2ArgTextId = 823001;

    void OnBtnCloseClicked();
    void OnBtnHightClicked();
    void OnBtnPlusClicked();

    // Null before the first open, and after an open that found no such offer, so callers must
    // check.
    const Cfg::Purchase::CfgShopItem* HighOffer() const { return _cfgShopItemHigh; }
    const Cfg::Purchase::CfgShopItem* PlusOffer() const { return _cfgShopItemPlus; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    // Points at a row this window does not own. Each OnOpen sets it again, and OnClose leaves it
    // as it is.
    const Cfg::Purchase::CfgShopItem* _cfgShopItemHigh = nullptr;
    const Cfg::Purchase::CfgShopItem* _cfgShopItemPlus = nullptr;
    // Holds the purchase listener, which captures this; OnClose must empty it so that a closed
    // window is not called.
    Platform::ListenerGroup eventGroup;
};

}  // namespace Ostrand::UI
