/*
 * Declares the secret shop window and the structs that hold its widgets. Each Comps struct hands
 * its fields, by name, to a visitor through Visit, and UISecretShopComps nests the ones that are
 * part of the window's layout; the cell structs of the two scrolling lists stay outside it because
 * those cells are pooled. Tab buttons pass their index to OnTab, and the chosen index is kept for
 * callers to read. Two source objects serve the lists and refer back to the window. Opening runs
 * as a routine with a stored handle, so the window can exist before its lists are ready.
 */
#pragma once

// The secret shop: the day page (free daily gift, the seven-day pack and the day packs it lets the
// player claim free), the paying-days page and the card page (VIP, month and week cards with their
// daily rewards). User data: none (day page) or [tab (int)]: 0, 1 or 2; any other tab selects none.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoopScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/RewardPropComps.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::Purchase
{
// A forward declaration is enough because this header only holds pointers to the rows; code that
// reads a row's fields needs the full definition.
struct CfgShopItem;
}

namespace Ostrand::UI
{

// The free daily gift of the day page.
struct SecretShopDayGiftStyle1Comps
{
    Platform::RectTransform* mGameObject = nullptr;
    UIButtonSuper* mBtnRule = nullptr;
    Platform::Text* mTmpDayTime = nullptr;
    RewardPropComps mRewardPropCompsItemRewardProp;

    // The visitor type is a template parameter, so anything with a matching Field works. Fields
    // are passed as lvalues, which lets a visitor taking references write the widget pointers as
    // well as read them.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mBtnRule", mBtnRule);
        v.Field("mTmpDayTime", mTmpDayTime);
        // Held by value, so the visitor receives a nested struct here and not a widget pointer;
        // its Field has to accept both kinds.
        v.Field("mRewardPropCompsItemRewardProp", mRewardPropCompsItemRewardProp);
    }
};

// The seven-day pack.
struct SecretShopDayStyle2Comps
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::RectTransform* mTranss9 = nullptr;
    Platform::Text* mTmpTitle = nullptr;
    Platform::Text* mTmpLimit = nullptr;
    UIButtonSuper* mBtnBuy = nullptr;
    Platform::Text* mTmpPrice = nullptr;
    std::vector<RewardPropComps> mRewardPropCompsPropsList;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTranss9", mTranss9);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mTmpLimit", mTmpLimit);
        v.Field("mBtnBuy", mBtnBuy);
        v.Field("mTmpPrice", mTmpPrice);
        // The vector is empty after construction, so its size cannot tell the visitor how many
        // entries belong to it; a count goes along instead. Here it is 1, while the day pack cells
        // pass RewardCount, which is 4.
        v.Field("mRewardPropCompsPropsList", mRewardPropCompsPropsList, 1);
    }
};

// A cell of the day pack list (a pooled template).
struct SecretShopDayStyle3Comps
{
    // The count Visit passes with the reward list. It does not size the vector by itself, so
    // indexes 0 to 3 exist only once a visitor has filled it.
    static constexpr int RewardCount = 4;
    Platform::RectTransform* mGameObject = nullptr;
    Platform::Text* mTmpTitle = nullptr;
    Platform::Text* mTmpLimit = nullptr;
    UIButtonSuper* mBtnBuy = nullptr;
    Platform::Text* mTmpPrice = nullptr;
    Game::RedPointComps mRedPointCompsItemRedPoint;
    std::vector<RewardPropComps> mRewardPropCompsPropsList;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mTmpLimit", mTmpLimit);
        v.Field("mBtnBuy", mBtnBuy);
        v.Field("mTmpPrice", mTmpPrice);
        v.Field("mRedPointCompsItemRedPoint", mRedPointCompsItemRedPoint);
        v.Field("mRewardPropCompsPropsList", mRewardPropCompsPropsList, RewardCount);
    }
};

// The free gift of the paying-days page.
struct SecretShopTotalIapStyle1Comps
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::RectTransform* mTranss9 = nullptr;
    UIButtonSuper* mBtnRule = nullptr;
    RewardPropComps mRewardPropCompsItemRewardProp;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTranss9", mTranss9);
        v.Field("mBtnRule", mBtnRule);
        v.Field("mRewardPropCompsItemRewardProp", mRewardPropCompsItemRewardProp);
    }
};

// A cell of the paying-days list (a pooled template).
struct SecretShopTotalIapStyle2Comps
{
    // Separate from the day pack cell's constant of the same name. Both are 4, but changing one
    // leaves the other list's cells as they are.
    static constexpr int RewardCount = 4;
    Platform::RectTransform* mGameObject = nullptr;
    Platform::Text* mTmpTitle = nullptr;
    UIButtonSuper* mBtnBuy = nullptr;
    Platform::Text* mTmpPrice = nullptr;
    Game::RedPointComps mRedPointCompsItemRedPoint;
    Platform::RectTransform* mTranstip = nullptr;
    UIButtonSuper* mBtnGo = nullptr;
    std::vector<RewardPropComps> mRewardPropCompsPropsList;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mBtnBuy", mBtnBuy);
        v.Field("mTmpPrice", mTmpPrice);
        v.Field("mRedPointCompsItemRedPoint", mRedPointCompsItemRedPoint);
        v.Field("mTranstip", mTranstip);
        v.Field("mBtnGo", mBtnGo);
        v.Field("mRewardPropCompsPropsList", mRewardPropCompsPropsList, RewardCount);
    }
};

// The free gift of the card page.
struct SecretShopPrivilegeStyle1Comps
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::RectTransform* mTranss9 = nullptr;
    // The prop is shown through its own icon and number widgets, not a RewardPropComps, so code
    // that fills the other two free gifts cannot be reused here unchanged.
    Platform::Image* mImgPropIcon = nullptr;
    Platform::Text* mTmpTitle = nullptr;
    Platform::Text* mTmpPropNum = nullptr;
    UIButtonSuper* mBtnBuy = nullptr;
    Platform::Text* mTmpPrice = nullptr;
    Game::RedPointComps mRedPointCompsItemRedPoint;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTranss9", mTranss9);
        v.Field("mImgPropIcon", mImgPropIcon);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mTmpPropNum", mTmpPropNum);
        v.Field("mBtnBuy", mBtnBuy);
        v.Field("mTmpPrice", mTmpPrice);
        v.Field("mRedPointCompsItemRedPoint", mRedPointCompsItemRedPoint);
    }
};

// One card: what buying it gives at once and its daily reward.
struct SecretShopPrivilegeStyle2Comps
{
    // The VIP, month and week cards all use this struct, so a change to this count or to the
    // fields reaches all three.
    static constexpr int RewardCount = 2;
    Platform::RectTransform* mGameObject = nullptr;
    Platform::RectTransform* mTranss9 = nullptr;
    Platform::Image* mImgFlare = nullptr;
    Platform::Image* mImgvipFlag = nullptr;
    Platform::Text* mTmpTitle = nullptr;
    Platform::Text* mTmprightTitle = nullptr;
    Platform::Text* mTmpt0 = nullptr;
    Platform::Text* mTmpt1 = nullptr;
    Platform::Text* mTmpt2 = nullptr;
    Platform::Text* mTmpt3 = nullptr;
    // The two icon and number pairs are plain widgets beside the reward list: mImgPropIcon goes
    // with mTmpPropNum, and mImgPropIcon2 with mTmpPropNum2.
    Platform::Image* mImgPropIcon = nullptr;
    Platform::Text* mTmpPropNum = nullptr;
    Platform::Image* mImgPropIcon2 = nullptr;
    Platform::Text* mTmpPropNum2 = nullptr;
    UIButtonSuper* mBtnBuy = nullptr;
    Platform::Text* mTmpPrice = nullptr;
    Game::RedPointComps mRedPointCompsItemRedPoint;
    std::vector<RewardPropComps> mRewardPropCompsPropsList;

    // A field added above but not listed here is not shown to the visitor and stays null unless
    // other code sets it.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTranss9", mTranss9);
        v.Field("mImgFlare", mImgFlare);
        v.Field("mImgvipFlag", mImgvipFlag);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mTmprightTitle", mTmprightTitle);
        v.Field("mTmpt0", mTmpt0);
        v.Field("mTmpt1", mTmpt1);
        v.Field("mTmpt2", mTmpt2);
        v.Field("mTmpt3", mTmpt3);
        v.Field("mImgPropIcon", mImgPropIcon);
        v.Field("mTmpPropNum", mTmpPropNum);
        v.Field("mImgPropIcon2", mImgPropIcon2);
        v.Field("mTmpPropNum2", mTmpPropNum2);
        v.Field("mBtnBuy", mBtnBuy);
        v.Field("mTmpPrice", mTmpPrice);
        v.Field("mRedPointCompsItemRedPoint", mRedPointCompsItemRedPoint);
        v.Field("mRewardPropCompsPropsList", mRewardPropCompsPropsList, RewardCount);
    }
};

// The window's root comes first, then the layout's children in their binding order.
struct UISecretShopComps
{
    Platform::RectTransform* mTransPanel = nullptr;
    Platform::RectTransform* mTransPageDay = nullptr;
    SecretShopDayGiftStyle1Comps mSecretShopDayGiftStyle1CompsItemSecretShopDayGiftStyle1;
    SecretShopDayStyle2Comps mSecretShopDayStyle2CompsItemSecretShopDayStyle2;
    Platform::LoopScrollRect* mLVSRectDays = nullptr;
    Platform::RectTransform* mTransPageTotalIap = nullptr;
    SecretShopTotalIapStyle1Comps mSecretShopTotalIapStyle1CompsItemSecretShopTotalIapStyle1;
    Platform::LoopScrollRect* mLVSRectTotalIap = nullptr;
    Platform::RectTransform* mTransPageWelfare = nullptr;
    Platform::RectTransform* mTransPagePrivilege = nullptr;
    SecretShopPrivilegeStyle1Comps mSecretShopPrivilegeStyle1CompsItemSecretShopPrivilegeStyle1;
    SecretShopPrivilegeStyle2Comps mSecretShopPrivilegeStyle2CompsVip;
    SecretShopPrivilegeStyle2Comps mSecretShopPrivilegeStyle2CompsMonth;
    SecretShopPrivilegeStyle2Comps mSecretShopPrivilegeStyle2CompsWeek;
    UIButtonSuper* mBtnClose = nullptr;
    UIButtonSuper* mBtntab0 = nullptr;
    UIButtonSuper* mBtntab1 = nullptr;
    UIButtonSuper* mBtntab2 = nullptr;
    UIButtonSuper* mBtntab3 = nullptr;
    Platform::RectTransform* mTransTabSelect = nullptr;
    Platform::Text* mTmpTabSelect = nullptr;
    Game::RedPointComps mRedPointCompstab0;
    Game::RedPointComps mRedPointCompstab1;
    Game::RedPointComps mRedPointCompstab2;
    Game::RedPointComps mRedPointCompstab3;

    // Nested structs are passed whole, and going down into them through their own Visit is up to
    // the visitor. Names such as mGameObject recur in them, so a name is unique only within its
    // struct.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mTransPageDay", mTransPageDay);
        v.Field("mSecretShopDayGiftStyle1CompsItemSecretShopDayGiftStyle1",
                mSecretShopDayGiftStyle1CompsItemSecretShopDayGiftStyle1);
        v.Field("mSecretShopDayStyle2CompsItemSecretShopDayStyle2", mSecretShopDayStyle2CompsItemSecretShopDayStyle2);
        v.Field("mLVSRectDays", mLVSRectDays);
        v.Field("mTransPageTotalIap", mTransPageTotalIap);
        v.Field("mSecretShopTotalIapStyle1CompsItemSecretShopTotalIapStyle1",
                mSecretShopTotalIapStyle1CompsItemSecretShopTotalIapStyle1);
        v.Field("mLVSRectTotalIap", mLVSRectTotalIap);
        v.Field("mTransPageWelfare", mTransPageWelfare);
        v.Field("mTransPagePrivilege", mTransPagePrivilege);
        v.Field("mSecretShopPrivilegeStyle1CompsItemSecretShopPrivilegeStyle1",
                mSecretShopPrivilegeStyle1CompsItemSecretShopPrivilegeStyle1);
        v.Field("mSecretShopPrivilegeStyle2CompsVip", mSecretShopPrivilegeStyle2CompsVip);
        v.Field("mSecretShopPrivilegeStyle2CompsMonth", mSecretShopPrivilegeStyle2CompsMonth);
        v.Field("mSecretShopPrivilegeStyle2CompsWeek", mSecretShopPrivilegeStyle2CompsWeek);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mBtntab0", mBtntab0);
        v.Field("mBtntab1", mBtntab1);
        v.Field("mBtntab2", mBtntab2);
        v.Field("mBtntab3", mBtntab3);
        v.Field("mTransTabSelect", mTransTabSelect);
        v.Field("mTmpTabSelect", mTmpTabSelect);
        v.Field("mRedPointCompstab0", mRedPointCompstab0);
        v.Field("mRedPointCompstab1", mRedPointCompstab1);
        v.Field("mRedPointCompstab2", mRedPointCompstab2);
        v.Field("mRedPointCompstab3", mRedPointCompstab3);
    }

    // Null has two causes: an index outside 0 to 3, or a button that is not bound. Callers need
    // one null check for both.
    UIButtonSuper* Tab(int index) const
    {
        // Built from the current pointers on each call, so it cannot go stale after a rebinding.
        const std::array<UIButtonSuper*, 4> tabs = {mBtntab0, mBtntab1, mBtntab2, mBtntab3};
        // The range test has to come before the cast: -1 converted to size_t would be a huge
        // index. So 3 gives mBtntab3, while -1 and 4 give null.
        return index >= 0 && index < 4 ? tabs[size_t(index)] : nullptr;
    }
    // Here k counts cards, not tabs: 0 is the VIP card, although tab 0 is the day page. The result
    // points into this struct, so it is not to be deleted and lasts only as long as the struct
    // does.
    SecretShopPrivilegeStyle2Comps* Card(int k)
    {
        switch (k)
        {
            case 0: return &mSecretShopPrivilegeStyle2CompsVip;
            case 1: return &mSecretShopPrivilegeStyle2CompsMonth;
            case 2: return &mSecretShopPrivilegeStyle2CompsWeek;
            // Any k outside 0 to 2 gives null, so a loop over the cards can run until the first
            // null.
            default: return nullptr;
        }
    }
};

// The unique_ptr members make the window non-copyable, which matters because the sources hold a
// reference to this very object.
class UISecretShop final : public Platform::UIWindowOf<UISecretShopComps>
{
public:
    OSTRAND_WINDOW_ROW(UISecretShop)

    static constexpr int PageDay = 0;
    // Page values double as tab indexes: OnBtntab1Clicked passes 1, which is this page.
    static constexpr int PageTotalIap = 1;
    static constexpr int PageVipCard = 2;
    static constexpr const char* ITEM_REWARD_DAY_PATH =
        "Assets/Res/Prefabs/UI/UISecretShop/ItemSecretShopDayStyle3.prefab";
    static constexpr const char* ITEM_TOTAL_DAY_PATH =
        "Assets/Res/Prefabs/UI/UISecretShop/ItemSecretShopTotalIapStyle2.prefab";
    static constexpr int DayPoolMax = 4;
    static constexpr int TotalPoolMax = 6;
    static constexpr int PayingDayTitleTextId = 870005;

    // Serves the day pack list: pooled cells of ITEM_REWARD_DAY_PATH, filled as day pack cells.
    class DayLoopRectSource final : public Platform::ILoopScrollPrefabSource, public Platform::ILoopScrollDataSource
    {
    public:
        // Only a reference is kept, so the source must not be used after the window is gone. As a
        // nested class it may reach the window's private members, such as FillDayCell and
        // shopCfgLists.
        explicit DayLoopRectSource(UISecretShop& shop) : mUISecretShop(shop) {}
        Platform::Transform* GetObject(int index) override;
        void ReturnObject(Platform::Transform& cell) override;
        // A pooled cell may have shown another row before, so a widget that the fill skips can
        // keep that row's content.
        void ProvideData(Platform::Transform& cell, int idx) override;

    private:
        UISecretShop& mUISecretShop;
    };

    // Serves the paying-days list: pooled cells of ITEM_TOTAL_DAY_PATH.
    class TotalLoopRectSource final : public Platform::ILoopScrollPrefabSource,
                                      public Platform::ILoopScrollDataSource
    {
    public:
        // Has the same shape as the day source but is its own type, since the prefab and the fill
        // differ.
        explicit TotalLoopRectSource(UISecretShop& shop) : mUISecretShop(shop) {}
        Platform::Transform* GetObject(int index) override;
        void ReturnObject(Platform::Transform& cell) override;
        void ProvideData(Platform::Transform& cell, int idx) override;

    private:
        UISecretShop& mUISecretShop;
    };

    UISecretShop();
    ~UISecretShop() override;

    int SelectIndex() const { return _selectIndex; }
    // The opening still waits for the list cells' templates.
    bool IsOpening() const { return _openRoutine.IsValid(); }
    // Tells only whether a handle is held; it says nothing about the time left.
    bool HasDayTimer() const { return daySecondTimer != nullptr; }
    // The day packs the list shows.
    const std::vector<const Cfg::Purchase::CfgShopItem*>& DayPacks() const { return shopCfgLists; }

    // The click handlers take no argument, so each one fixes its own index, in the same order as
    // UISecretShopComps::Tab.
    void OnBtntab0Clicked() { OnTab(0); }
    void OnBtntab1Clicked() { OnTab(1); }
    void OnBtntab2Clicked() { OnTab(2); }
    void OnBtntab3Clicked() { OnTab(3); }
    void RefPageData();

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void Arrange();
    // IsOpening() goes by _openRoutine alone, so that handle must stop being valid once the wait
    // is over, or the window keeps reporting that it is opening.
    Platform::Routine Opening();
    void OnTab(int index);
    void AddRed();
    void SubRed();
    void CloseTweenTimer();
    void RefPage1();
    void RefPage2();
    void RefPage4();
    void StartDayCountdown();
    void FillDayCell(Platform::Transform& cell, int idx);
    void FillTotalCell(Platform::Transform& cell, int idx);
    // Static, so it can use nothing of the window but what is passed in: the caller supplies both
    // the list and its row count.
    static void RefreshOrRefill(Platform::LoopScrollRect& list, int count);

    // Starts at 0, the value of PageDay, so SelectIndex() returning 0 does not prove that a tab
    // was chosen.
    int _selectIndex = 0;
    std::vector<Platform::RectTransform*> tabs;
    // The window owns both sources, and they stay null until they are created.
    std::unique_ptr<DayLoopRectSource> mDayLoopRectSource;
    std::unique_ptr<TotalLoopRectSource> mTotalLoopRectSource;
    // The rows are not owned and must outlive their entries here. DayPacks() returns this vector
    // by reference, so a caller sees later refills, and iterators it kept may be invalid by then.
    std::vector<const Cfg::Purchase::CfgShopItem*> shopCfgLists;
    Platform::TweenHandle daySecondTimer;
    int _dayLeft = 0;
    Platform::RoutineHandle _openRoutine;
    // Members are destroyed in reverse order, so the listeners, the routine handle and the timer
    // handle go before the pack list and the sources. Moving this declaration up would change
    // that.
    Platform::ListenerGroup eventGroup;
};

}  // namespace Ostrand::UI
