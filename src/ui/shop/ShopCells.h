/*
 * Plain records of pointers to the controls of a cell, each able to walk its own fields. Visit
 * hands a visitor a name string and the field itself, in declaration order, so the same walk can
 * serve any visitor with a fitting Field. A nested record is handed over whole, and a list goes
 * with the number of entries meant for it. The pointers own nothing and start out null; copying a
 * record gives a second set of pointers to the same controls.
 */
#pragma once

// The binders of the shop's offer cells. They hold controls only; the shop pages and the purchase
// entry's fillers fill them.

#include <vector>

#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

namespace Ostrand::UI
{

// One content slot of a pack or of the star-ash card; its own picture is the frame.
struct ItemShopQualityPropComps
{
    // Typed as the picture, not as a bare node, so the frame can be changed through the root
    // pointer.
    Platform::Image* mGameObject = nullptr;
    Platform::Image* mImglight = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpNum = nullptr;
    Platform::Text* mTmpNum2 = nullptr;
    UIButtonSuper* mBtnInfo = nullptr;

    template <class V>
    void Visit(V& v)
    {
        // The string is written apart from the member and the compiler does not compare the two,
        // so renaming a member leaves its string as it was.
        v.Field("mGameObject", mGameObject);
        v.Field("mImglight", mImglight);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpNum", mTmpNum);
        v.Field("mTmpNum2", mTmpNum2);
        v.Field("mBtnInfo", mBtnInfo);
    }
};

// Carries one icon and one number directly, with no slot list.
struct ItemShopDayFreeComps
{
    Platform::GameObject* mGameObject = nullptr;
    Platform::Text* mTmpTitle = nullptr;
    Platform::Image* mImgIcon = nullptr;
    UIButtonSuper* mBtnBuy = nullptr;
    Platform::RectTransform* mTransBuyGray = nullptr;
    Platform::Text* mTmpBuyTxt = nullptr;
    // A nested record held by value, not a pointer: it exists before anything is bound and cannot
    // be tested for null as a whole.
    Game::RedPointComps mRedPointCompsItemRedPoint;
    Platform::Text* mTmpNum = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mBtnBuy", mBtnBuy);
        v.Field("mTransBuyGray", mTransBuyGray);
        v.Field("mTmpBuyTxt", mTmpBuyTxt);
        v.Field("mRedPointCompsItemRedPoint", mRedPointCompsItemRedPoint);
        v.Field("mTmpNum", mTmpNum);
    }
};

// A daily or weekly pack: four content slots.
struct ItemShopDayPackageComps
{
    // Goes to the visitor along with the list, because the vector starts empty and its size cannot
    // tell how many slots are wanted.
    static constexpr int SlotCount = 4;
    Platform::GameObject* mGameObject = nullptr;
    Platform::Text* mTmpTitle = nullptr;
    // Index this only after a visitor has filled it. Four slots of six pointers each, plus seven
    // of the pack's own, make 31 pointers.
    std::vector<ItemShopQualityPropComps> mItemShopQualityPropCompsItemList;
    Platform::RectTransform* mTransDisCountBg = nullptr;
    Platform::Text* mTmpDisCount = nullptr;
    UIButtonSuper* mBtnBuy = nullptr;
    Platform::RectTransform* mTransBuyGray = nullptr;
    Platform::Text* mTmpBuyTxt = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mItemShopQualityPropCompsItemList", mItemShopQualityPropCompsItemList, SlotCount);
        v.Field("mTransDisCountBg", mTransDisCountBg);
        v.Field("mTmpDisCount", mTmpDisCount);
        v.Field("mBtnBuy", mBtnBuy);
        v.Field("mTransBuyGray", mTransBuyGray);
        v.Field("mTmpBuyTxt", mTmpBuyTxt);
    }
};

// Inherits the fields, SlotCount and Visit of the day pack, so a field added there turns up here
// under the same name, and code taking a day pack by reference accepts this one too. It is still a
// type of its own for templates that are instantiated by holder type.
struct ItemShopWeekPackageComps : ItemShopDayPackageComps
{
};

// Not derived from the pack, although its buy and discount fields carry the same names, so a
// change to those has to be made in both. It has no slot list; its three number texts belong to
// the cell itself.
struct ItemShopWeekGemPackageComps
{
    Platform::GameObject* mGameObject = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpTitle = nullptr;
    Platform::Text* mTmpWeekTitle = nullptr;
    Platform::Text* mTmpNum1 = nullptr;
    Platform::Text* mTmpNum2 = nullptr;
    Platform::Text* mTmpNum3 = nullptr;
    UIButtonSuper* mBtnBuy = nullptr;
    Platform::RectTransform* mTransBuyGray = nullptr;
    Platform::Text* mTmpBuyTxt = nullptr;
    Platform::RectTransform* mTransDisCountBg = nullptr;
    Platform::Text* mTmpDisCount = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mTmpWeekTitle", mTmpWeekTitle);
        v.Field("mTmpNum1", mTmpNum1);
        v.Field("mTmpNum2", mTmpNum2);
        v.Field("mTmpNum3", mTmpNum3);
        v.Field("mBtnBuy", mBtnBuy);
        v.Field("mTransBuyGray", mTransBuyGray);
        v.Field("mTmpBuyTxt", mTmpBuyTxt);
        v.Field("mTransDisCountBg", mTransDisCountBg);
        v.Field("mTmpDisCount", mTmpDisCount);
    }
};

// The star-ash offer of the special page: one content slot.
struct ItemShopSpecialStarAshComps
{
    Platform::GameObject* mGameObject = nullptr;
    Platform::Text* mTmpTitle = nullptr;
    // The same entry type as in the packs, so code that walks the entries fits both. Only index 0
    // is meant to exist here, so such a loop has to go by the list's size and not by the packs'
    // SlotCount.
    std::vector<ItemShopQualityPropComps> mItemShopQualityPropCompsItemList;
    UIButtonSuper* mBtnBuy = nullptr;
    Platform::RectTransform* mTransBuyGray = nullptr;
    Platform::Text* mTmpBuyTxt = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mItemShopQualityPropCompsItemList", mItemShopQualityPropCompsItemList, 1);
        v.Field("mBtnBuy", mBtnBuy);
        v.Field("mTransBuyGray", mTransBuyGray);
        v.Field("mTmpBuyTxt", mTmpBuyTxt);
    }
};

// One content line of a pack card; the frame's button opens the prop's tooltip.
struct SkuHolderComps
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::Image* mImgskuBg = nullptr;
    // Picture and button are separate pointers, so one being set proves nothing about the other.
    UIButtonSuper* mBtnskuBg = nullptr;
    Platform::Image* mImgsku = nullptr;
    Platform::Text* mTmpskuInfo = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mImgskuBg", mImgskuBg);
        v.Field("mBtnskuBg", mBtnskuBg);
        v.Field("mImgsku", mImgsku);
        v.Field("mTmpskuInfo", mTmpskuInfo);
    }
};

// Unlike ItemShopQualityPropComps, the root is a plain node and the quality picture a pointer of
// its own, and there is one number text instead of two. The types are unrelated, so a function
// written for one does not accept the other.
struct ItemShopQualityBoxPropComps
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::Image* mImgQualiy = nullptr;
    Platform::Image* mImglight = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpNum = nullptr;
    UIButtonSuper* mBtnInfo = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mImgQualiy", mImgQualiy);
        v.Field("mImglight", mImglight);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpNum", mTmpNum);
        v.Field("mBtnInfo", mBtnInfo);
    }
};

// The pack card of the special page and of the pop-up gift: a line or a box layout.
struct ItemShopPackageComps
{
    static constexpr int LineCount = 3;
    static constexpr int BoxCount = 4;
    Platform::GameObject* mGameObject = nullptr;
    Platform::Image* mImgbg = nullptr;
    Platform::RectTransform* mTransAnimNode = nullptr;
    Platform::RectTransform* mTransTag = nullptr;
    Platform::RectTransform* mTransTagFire = nullptr;
    Platform::Text* mTmptitle = nullptr;
    Platform::Image* mImgvaule = nullptr;
    Platform::Text* mTmpDisCount = nullptr;
    Platform::VerticalLayoutGroup* mVGrouprectNode = nullptr;
    Platform::RectTransform* mTransrectNode = nullptr;
    // Line and box entries are both part of the record, whichever layout is shown: 3 lines of five
    // pointers, 4 boxes of six and 16 of the card's own make 55. No field here records which
    // layout is in use.
    std::vector<SkuHolderComps> mSkuHolderCompsskuHolderList;
    Platform::RectTransform* mTransboxNode = nullptr;
    std::vector<ItemShopQualityBoxPropComps> mItemShopQualityBoxPropCompsItemList;
    Platform::RectTransform* mTransTimeBg = nullptr;
    Platform::Text* mTmpTime = nullptr;
    UIButtonSuper* mBtnbuy = nullptr;
    Platform::RectTransform* mTransBuyGray = nullptr;
    Platform::Text* mTmpprice = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mImgbg", mImgbg);
        v.Field("mTransAnimNode", mTransAnimNode);
        v.Field("mTransTag", mTransTag);
        v.Field("mTransTagFire", mTransTagFire);
        v.Field("mTmptitle", mTmptitle);
        v.Field("mImgvaule", mImgvaule);
        v.Field("mTmpDisCount", mTmpDisCount);
        v.Field("mVGrouprectNode", mVGrouprectNode);
        v.Field("mTransrectNode", mTransrectNode);
        // LineCount and BoxCount are passed separately, so each list can change length without
        // touching the other; a fourth line or a fifth box has no entry planned for it.
        v.Field("mSkuHolderCompsskuHolderList", mSkuHolderCompsskuHolderList, LineCount);
        v.Field("mTransboxNode", mTransboxNode);
        v.Field("mItemShopQualityBoxPropCompsItemList", mItemShopQualityBoxPropCompsItemList, BoxCount);
        v.Field("mTransTimeBg", mTransTimeBg);
        v.Field("mTmpTime", mTmpTime);
        v.Field("mBtnbuy", mBtnbuy);
        v.Field("mTransBuyGray", mTransBuyGray);
        v.Field("mTmpprice", mTmpprice);
    }
};

}  // namespace Ostrand::UI
