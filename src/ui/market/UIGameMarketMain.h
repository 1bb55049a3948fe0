/*
 * Declares the widget structs of the screen and of its two workbench frames, and the window class
 * that works on them. Each struct offers its members by name through a Visit template, and the
 * screen's struct passes the frame structs on as members of its own. The window takes the screen's
 * struct through its base class and is itself the ad callback, the cell source and the cell filler
 * of its lists. Tabs, lists, countdowns and frames share the state kept in the private fields at
 * the end.
 */
#pragma once

// The screen over the market scene while the market is entered: the three currencies and the
// closing clock, four tabs (abilities, quests, the market shop, leave), double time sold for gems
// and counted down while this screen is open, the offline-earnings popup, the flying-chest widget,
// and the unlock and upgrade frames a tap on a workbench opens. Opened by GameMarketMgr.Enter
// without user data; the leave tab exits the market and closes it.

#include <string>
#include <vector>

#include "config/enums/AdType.h"
#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/BigInteger.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoopScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/market/MarketCells.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/ItemFlyChestComps.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::Global
{
// The config and event types are used below only by pointer or reference, so a forward declaration
// is enough. A source file that reads their members has to include the definitions.
struct CfgProps;
}
namespace Cfg::Market
{
struct CfgMarketAbility;
struct CfgMarketQuest;
}  // namespace Cfg::Market
namespace Cfg::Output
{
struct CfgAdConfig;
}
namespace Ostrand::Game
{
struct MarketWorkbenchClickedEvent;
}

namespace Ostrand::UI
{

// The struct has no destructor and frees nothing: it only points at widgets. Each pointer is null
// until a visitor has filled it.
struct WorkbenchUnlockComps
{
    // Goes to the visitor as the third argument for the arrow list. The vector itself starts
    // empty, so the constant is not its size until a visitor has filled it.
    static constexpr int ArrowCount = 4;

    Platform::Button* mOBtnMask = nullptr;
    Platform::RectTransform* mRectFrame = nullptr;
    std::vector<Platform::RectTransform*> mTransArrowList;
    Platform::Text* mTmpName = nullptr;
    UIButtonSuper* mBtnUnlock = nullptr;
    Platform::Text* mTmpBtnCost = nullptr;

    // Works with any visitor that has Field(name, member) and Field(name, list, count). The
    // members are passed as lvalues, so the visitor can assign them. The compiler does not check
    // the strings against the members: renaming a member leaves its string unchanged and still
    // builds.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mOBtnMask", mOBtnMask);
        v.Field("mRectFrame", mRectFrame);
        v.Field("mTransArrowList", mTransArrowList, ArrowCount);
        v.Field("mTmpName", mTmpName);
        v.Field("mBtnUnlock", mBtnUnlock);
        v.Field("mTmpBtnCost", mTmpBtnCost);
    }
};

struct WorkbenchUpgradeComps
{
    static constexpr int ArrowCount = 4;
    // Independent of ArrowCount: one visit asks for 4 arrows and 8 star backgrounds, and each list
    // has to be indexed by its own count.
    static constexpr int StarCount = 8;

    Platform::Button* mOBtnMask = nullptr;
    Platform::RectTransform* mRectFrame = nullptr;
    std::vector<Platform::RectTransform*> mTransArrowList;
    Platform::Text* mTmpLevel = nullptr;
    Platform::Text* mTmpName = nullptr;
    std::vector<Platform::RectTransform*> mTransStarBgList;
    Platform::Slider* mSliderProgressBar = nullptr;
    Platform::Text* mTmpReward = nullptr;
    Platform::Text* mTmpProductTime = nullptr;
    UIButtonSuper* mBtnUpgrade = nullptr;
    Platform::RectTransform* mTransBtnCost = nullptr;
    Platform::Text* mTmpBtnCost = nullptr;
    Platform::RectTransform* mTransBtnGray = nullptr;

    // A member added to the struct but not listed here never reaches a visitor and stays null, so
    // both places change together.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mOBtnMask", mOBtnMask);
        v.Field("mRectFrame", mRectFrame);
        v.Field("mTransArrowList", mTransArrowList, ArrowCount);
        v.Field("mTmpLevel", mTmpLevel);
        v.Field("mTmpName", mTmpName);
        v.Field("mTransStarBgList", mTransStarBgList, StarCount);
        v.Field("mSliderProgressBar", mSliderProgressBar);
        v.Field("mTmpReward", mTmpReward);
        v.Field("mTmpProductTime", mTmpProductTime);
        v.Field("mBtnUpgrade", mBtnUpgrade);
        v.Field("mTransBtnCost", mTransBtnCost);
        v.Field("mTmpBtnCost", mTmpBtnCost);
        v.Field("mTransBtnGray", mTransBtnGray);
    }
};

struct UIGameMarketMainComps
{
    static constexpr int ProductCount = 8;
    // Tab indices run from 0 to 3, the last of them being LeaveTab in the window class.
    static constexpr int TabCount = 4;

    Platform::Text* mTmpTitle = nullptr;
    Platform::RectTransform* mTransShopTitle = nullptr;
    Platform::RectTransform* mTransQuestTips = nullptr;
    Platform::LoopScrollRect* mLVSRectAbility = nullptr;
    Platform::LoopScrollRect* mLVSRectTask = nullptr;
    Platform::RectTransform* mTransShop = nullptr;
    // Holds the product structs by value, so a pointer or reference to an element is lost if the
    // vector reallocates.
    std::vector<MarketProductComps> mMarketProductCompsProductList;
    UIButtonSuper* mBtnRefresh = nullptr;
    Platform::Text* mTmpBtnTips = nullptr;
    UIButtonSuper* mBtnRefreshGem = nullptr;
    Platform::Text* mTmpRefreshGem = nullptr;
    Platform::Text* mTmpShopRefreshTime = nullptr;
    Platform::RectTransform* mTransQuestProgress = nullptr;
    Platform::Text* mTmpQuestProgress = nullptr;
    std::vector<MainTabTogComps> mMainTabTogCompsItemList;
    Platform::RectTransform* mTransbg = nullptr;
    Platform::Text* mTmpEndTime = nullptr;
    UIButtonSuper* mBtnDoubleReward = nullptr;
    Platform::RectTransform* mTransGrayBtnDoubleReward = nullptr;
    Platform::Text* mTmpGemCostTips = nullptr;
    Platform::Text* mTmpDoubleTips = nullptr;
    Platform::RectTransform* mTransDoubleTime = nullptr;
    Platform::Text* mTmpDoubleTime = nullptr;
    // Embedded by value, as are the chest widget and the two frames, so their full definitions are
    // needed here and a forward declaration would not do.
    Game::RedPointComps mRedPointCompsDoubleReward;
    UIButtonSuper* mBtnTimeReward = nullptr;
    Game::RedPointComps mRedPointCompsTimeReward;
    ItemFlyChestComps mItemFlyChestCompsItemFlyChest;
    // An Image despite the mTrans prefix, which marks RectTransform members elsewhere in these
    // structs. The point and gem icons below are the same.
    Platform::Image* mTransGoldIcon = nullptr;
    Platform::Text* mTmpGoldNum = nullptr;
    Platform::RectTransform* mTransGoldResX2Flag = nullptr;
    Platform::Image* mTransPointIcon = nullptr;
    Platform::Text* mTmpPointNum = nullptr;
    Platform::Image* mTransGemIcon = nullptr;
    Platform::Text* mTmpGemNum = nullptr;
    WorkbenchUpgradeComps mWorkbenchUpgradeCompsSubWorkbenchUpgrade;
    WorkbenchUnlockComps mWorkbenchUnlockCompsSubWorkbenchUnlock;
    Platform::TweenAnimation* mDAnimFade = nullptr;

    // The two frames are passed as single fields. Both contain names such as mOBtnMask, mRectFrame
    // and mTmpBtnCost, so a bare inner name is not unique across the screen: only the outer field
    // name tells the frames apart.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mTransShopTitle", mTransShopTitle);
        v.Field("mTransQuestTips", mTransQuestTips);
        v.Field("mLVSRectAbility", mLVSRectAbility);
        v.Field("mLVSRectTask", mLVSRectTask);
        v.Field("mTransShop", mTransShop);
        v.Field("mMarketProductCompsProductList", mMarketProductCompsProductList, ProductCount);
        v.Field("mBtnRefresh", mBtnRefresh);
        v.Field("mTmpBtnTips", mTmpBtnTips);
        v.Field("mBtnRefreshGem", mBtnRefreshGem);
        v.Field("mTmpRefreshGem", mTmpRefreshGem);
        v.Field("mTmpShopRefreshTime", mTmpShopRefreshTime);
        v.Field("mTransQuestProgress", mTransQuestProgress);
        v.Field("mTmpQuestProgress", mTmpQuestProgress);
        v.Field("mMainTabTogCompsItemList", mMainTabTogCompsItemList, TabCount);
        v.Field("mTransbg", mTransbg);
        v.Field("mTmpEndTime", mTmpEndTime);
        v.Field("mBtnDoubleReward", mBtnDoubleReward);
        v.Field("mTransGrayBtnDoubleReward", mTransGrayBtnDoubleReward);
        v.Field("mTmpGemCostTips", mTmpGemCostTips);
        v.Field("mTmpDoubleTips", mTmpDoubleTips);
        v.Field("mTransDoubleTime", mTransDoubleTime);
        v.Field("mTmpDoubleTime", mTmpDoubleTime);
        v.Field("mRedPointCompsDoubleReward", mRedPointCompsDoubleReward);
        v.Field("mBtnTimeReward", mBtnTimeReward);
        v.Field("mRedPointCompsTimeReward", mRedPointCompsTimeReward);
        v.Field("mItemFlyChestCompsItemFlyChest", mItemFlyChestCompsItemFlyChest);
        v.Field("mTransGoldIcon", mTransGoldIcon);
        v.Field("mTmpGoldNum", mTmpGoldNum);
        v.Field("mTransGoldResX2Flag", mTransGoldResX2Flag);
        v.Field("mTransPointIcon", mTransPointIcon);
        v.Field("mTmpPointNum", mTmpPointNum);
        v.Field("mTransGemIcon", mTransGemIcon);
        v.Field("mTmpGemNum", mTmpGemNum);
        v.Field("mWorkbenchUpgradeCompsSubWorkbenchUpgrade", mWorkbenchUpgradeCompsSubWorkbenchUpgrade);
        v.Field("mWorkbenchUnlockCompsSubWorkbenchUnlock", mWorkbenchUnlockCompsSubWorkbenchUnlock);
        v.Field("mDAnimFade", mDAnimFade);
    }
};

class UIGameMarketMain final : public Platform::UIWindowOf<UIGameMarketMainComps>,
                               public IAdAction,
                               public Platform::ILoopScrollPrefabSource,
                               public Platform::ILoopScrollDataSource
{
public:
    OSTRAND_WINDOW_ROW(UIGameMarketMain)

    ~UIGameMarketMain() override;

    static constexpr const char* ADPOS_REWARD_KEY = "UIGameMarketMainX2";
    static constexpr const char* AbilityCellPath = "Assets/Res/Prefabs/UI/UIGameMarketMain/ItemMarketAbility_Ability_0.prefab";
    static constexpr const char* QuestCellPath = "Assets/Res/Prefabs/UI/UIGameMarketMain/ItemMarketQuest_Quest_0.prefab";
    static constexpr int CellPoolBound = 8;
    // Equals TabCount - 1, but nothing ties the two together. Adding or moving a tab means
    // checking both constants.
    static constexpr int LeaveTab = 3;
    static constexpr int AbilityTitleTextId = 840002;
    static constexpr int OtherTitleTextId = 840004;
    static constexpr int QuestProgressTextId = 840008;
    static constexpr int ShopRefreshTextId = 840010;
    static constexpr int LevelTextId = 840014;
    static constexpr float SelectedWidth = 164;
    static constexpr float SelectedHeight = 130;
    static constexpr float OtherWidth = 144;
    static constexpr double SwitchSeconds = 0.2;
    static constexpr double BarSeconds = 0.1;
    // Rich-text log line that reads "flying chest appears".
    static constexpr const char* FlyChestAppearLog = "<color=green>飞行宝箱出现</color>";
    // Reads "chest not tapped, countdown starts again".
    static constexpr const char* FlyChestMissedLog = "宝箱 未点击，重新倒计时";

    // One of two ad callbacks: this one tells ads apart by AdType, while OnSdkAdRewarded gets a
    // position string.
    void OnAdReward(Cfg::AdType adType) override;

    // The recycled lists' cell source and filler.
    Platform::Transform* GetObject(int index) override;
    // Takes a reference, as ProvideData does, so both work on an existing cell, while GetObject
    // returns a pointer. GetObject receives only a row index, so which list is asking has to come
    // from the screen's state.
    void ReturnObject(Platform::Transform& cell) override;
    void ProvideData(Platform::Transform& cell, int index) override;

    void PlaySwitchAnim(int index);
    void RefFlyChest();
    // The market chest's appearance; nothing in the screen starts it on its own.
    void FlyChestTrig(const Cfg::Output::CfgAdConfig& cfg);
    void OnSdkAdRewarded(const std::string& pos);

    // The info popup of a shop offer's prop, anchored at its icon.
    static void OpenProductInfo(const Cfg::Global::CfgProps& props, const Platform::Image* icon);

    int CurIndex() const { return curIndex; }
    int CurType() const { return curType; }
    int PlayTime() const { return _playTime; }
    // Rests on the tween handle alone, not on _playTime: with the handle set and _playTime at 0 it
    // still answers true. The handle therefore has to be cleared when the countdown ends.
    bool DoubleTimeRunning() const { return doubleRewardsTween != nullptr; }
    // Returns the live member, not a copy. The reference follows later changes to the list and
    // ends with the window, so a caller that needs a snapshot has to copy it.
    const std::vector<const Cfg::Market::CfgMarketAbility*>& ListedAbilities() const { return notOwnedAbilityCfgs; }
    const std::vector<const Cfg::Market::CfgMarketQuest*>& ListedQuests() const { return notGotTaskCfgs; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnUpdate() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void AddEvent();
    // Stops every timer of the screen: its clocks write into its own texts.
    void KillTimers();
    // The messages the screen follows, told apart by kind; `isCoin`, `num` and `index` as they carry.
    enum class Message
    {
        // No values are given, so the kinds run from 0 to 8 in this order. The enum is scoped, so
        // a plain int such as an index cannot be passed as the kind by mistake.
        ResBar,
        MarketResBar,
        Offline,
        WorkbenchUnlock,
        WorkbenchUpgrade,
        ConsumerTaskComplete,
        AbilityUpgrade,
        QuestComplete,
        BoughtProduct,
    };
    // A call with just the kind gets false, null and 0. A null num shows that no amount came with
    // the message, but index 0 looks the same whether it was passed or defaulted, so it means
    // something only for kinds that carry an index.
    void OnHandleMessages(Message kind, bool isCoin = false, const Platform::BigInteger* num = nullptr, int index = 0);
    void OnOpenTab(int index);
    void RefreshQuestView();
    void RefreshResBar();
    void RefreshMarketEndTime();
    void RefreshShopRefreshCost();
    void RefreshShopEndTime();
    void RefreshShopItems();
    // Reports through `known` whether the returned cost can be used, which keeps an unknown cost
    // apart from a cost of 0. Check the flag before the number.
    int ShopRefreshCost(bool& known) const;
    void OnBtnRefreshClicked();
    void OnBtnRefreshGemClicked();
    void OnBtnDoubleRewardClicked();
    void OnBtnTimeRewardClicked();
    void RefreshDoubleRewardsBox();
    void AddDoubleRewardsTime();
    void CheckAutoPopOffline();
    void RefreshFlyChestCount();

    // Workbench frames (UIGameMarketMainWorkbench.cpp).
    void OnMarketWorkbenchClicked(const Game::MarketWorkbenchClickedEvent& message);
    // Takes the point as well as the type, while the refresh methods take only the type: a refresh
    // can redraw the content but is given no new position.
    void ShowUnlockFrame(Platform::Vector3 point, int type);
    void ShowUpgradeFrame(Platform::Vector3 point, int type);
    void RefreshUnlockFrame(int type);
    void RefreshUpgradeFrame(int type, bool animate);
    // Takes no type, so it has to work from what the screen already holds about the open frame.
    void RefreshShownFrame();
    // Static, so it reads no screen state. Both frame structs have a rect and a list of 4 arrows,
    // which lets one routine place either. The frame comes by reference, so the caller must have a
    // non-null pointer to dereference.
    static void PlaceFrame(Platform::RectTransform& frame, std::vector<Platform::RectTransform*>& arrows,
                           Platform::Vector3 point, int type);

    // Starts at -1, below any valid index, so "nothing chosen yet" stays distinct from index 0.
    // CurIndex returns it unchanged, so callers have to expect -1.
    int curIndex = -1;
    int curType = -1;
    // The list holds pointers to config rows it does not own, as does the quest list below. The
    // rows have to outlive the entries.
    std::vector<const Cfg::Market::CfgMarketAbility*> notOwnedAbilityCfgs;
    std::vector<const Cfg::Market::CfgMarketQuest*> notGotTaskCfgs;
    Platform::TweenHandle doubleRewardsTween;
    bool _isAnim = false;
    bool _isShowOffline = false;
    int _playTime = 0;
    Platform::TweenHandle _playTimeTween;
    Platform::TweenHandle _switchTween;
    Platform::TweenHandle flyChestWaitTween;
    Platform::ListenerGroup eventGroup;
    // A plain number, separate from eventGroup. Destroying an int releases nothing, so this
    // listener has to be removed explicitly.
    int sdkListener = 0;
    // The keys of the screen's timers (its root and clock label), kept past the panel's end.
    const void* m_RootKey = nullptr;
    const void* m_EndTimeKey = nullptr;
    // Like the two keys above, a const void* that serves as an identity to compare. It must not be
    // cast back and dereferenced once its object may be gone.
    const void* m_BarKey = nullptr;
};

}  // namespace Ostrand::UI
