/*
 * Declares the rule window, the holder of its controls and the smaller holder repeated for each
 * line of the list. The window keeps the current level and its two bounds, from which the line
 * texts and the visibility of the arrows are derived.
 */
#pragma once

// The chance of each rarity at one level of the summon machines, paged through every level.
// User data: [level (int)].

#include <vector>

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

// One line of the list: a rarity's name and its chance. Its mGameObject is a RectTransform, so
// hiding the line goes through GetGameObject.
struct ShopProbabilityRuleComps
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::Text* mTmpname = nullptr;
    Platform::Text* mTmprand = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTmpname", mTmpname);
        v.Field("mTmprand", mTmprand);
    }
};

struct UIShopRuleComps
{
    // The list's size as passed to the visitor in Visit. Entries of a level beyond this many lines
    // would not be shown.
    static constexpr int RowCount = 7;
    Platform::RectTransform* mTransPanel = nullptr;
    Platform::RectTransform* mTransroot = nullptr;
    std::vector<ShopProbabilityRuleComps> mShopProbabilityRuleCompsItemList;
    UIButtonSuper* mBtnClose = nullptr;
    UIButtonSuper* mBtnRight = nullptr;
    UIButtonSuper* mBtnLeft = nullptr;
    Platform::Text* mTmpLevel = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mTransroot", mTransroot);
        v.Field("mShopProbabilityRuleCompsItemList", mShopProbabilityRuleCompsItemList, RowCount);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mBtnRight", mBtnRight);
        v.Field("mBtnLeft", mBtnLeft);
        v.Field("mTmpLevel", mTmpLevel);
    }
};

class UIShopRule final : public Platform::UIWindowOf<UIShopRuleComps>
{
public:
    OSTRAND_WINDOW_ROW(UIShopRule)

    static constexpr int TitleTextId = 513004;

    int Level() const { return level; }

protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    void Fill();
    void OnLeftClick();
    void OnRightClick();
    void OnBtnCloseClicked();

    // The bounds are 0 until OnOpen reads them from the table; the arrows keep level between them.
    int level = 0;
    int minLv = 0;
    int maxLv = 0;
};

}  // namespace Ostrand::UI
