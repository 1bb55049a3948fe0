#pragma once

// The idle reward: the gold and the drawn items (copies of owned weapons, armors, skills and pets)
// earned since the last claim, claimed by closing the window; every close claims and restarts the
// idle clock. Its extra button leads to the extra idle reward. The item draw and the item cells
// are shared with that window.
//
// User data: [the main screen window].

#include <string>
#include <vector>

#include "config/enums/PropsType.h"
#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/BigInteger.h"
#include "platform/EventBus.h"
#include "platform/OrderedMap.h"
#include "platform/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::Output
{
struct CfgOfflineReward;
}

namespace Ostrand::UI
{

class UIMain;

// One drawn item: its button, a rarity mark per rarity, a kind badge per kind, icon and count.
struct OfflineRewardPropComps
{
    UIButtonSuper* mBtnInfo = nullptr;
    Platform::RectTransform* mTransquaily = nullptr;        // child i: the mark of rarity i + 1
    Platform::RectTransform* mTranssmallEquipIcon = nullptr;  // children named after PropsType members
    Platform::Image* mImgicon = nullptr;
    Platform::Text* mTmpcnt = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mBtnInfo", mBtnInfo);
        v.Field("mTransquaily", mTransquaily);
        v.Field("mTranssmallEquipIcon", mTranssmallEquipIcon);
        v.Field("mImgicon", mImgicon);
        v.Field("mTmpcnt", mTmpcnt);
    }
};

class OfflineRewardPropCompsExt
{
public:
    static constexpr float BadgeScale = 0.3f;

    static void InitQuaily(OfflineRewardPropComps& comps, int rarity);
    static void InitSmallEquipIcon(OfflineRewardPropComps& comps, Cfg::PropsType propsType);
    // A path that does not load leaves the icon without a sprite.
    static void InitIcon(OfflineRewardPropComps& comps, const std::string& resPath);

    // Gives a cell built without its art one rarity mark per rarity and one badge per drawn kind.
    static void EnsureParts(OfflineRewardPropComps& comps);
    // Lays the cells out in a grid over `grid`, each its child, when the build left them flat.
    static void ArrangeGrid(std::vector<OfflineRewardPropComps>& cells, Platform::RectTransform& grid,
                            Platform::RectTransform& root);
    // Fills the cells from a store of drawn items (id to count, in draw order): shows a cell per
    // entry with its pop-in and tooltip, hides the rest.
    static void FillCells(std::vector<OfflineRewardPropComps>& cells, const Platform::OrderedMap<int, int>* store,
                          Platform::Transform& window);
};

struct UIOfflineComps
{
    static constexpr int CellCount = 16;
    Platform::RectTransform* mTransroot = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    Game::RedPointComps mRedPointCompsCloseRedPoint;
    UIButtonSuper* mBtnReward = nullptr;
    Platform::RectTransform* mTransrewardGray = nullptr;
    Platform::Text* mTmpRewardNormal = nullptr;
    Platform::Text* mTmpRewardTime = nullptr;
    Game::RedPointComps mRedPointCompsRewaredRedPoint;
    Platform::Text* mTmptotalTime = nullptr;
    Platform::Text* mTmpminReward = nullptr;
    Platform::Text* mTmptotalGold = nullptr;
    Platform::Text* mTmptotalGem = nullptr;
    Platform::RectTransform* mSRectScroll = nullptr;
    Platform::RectTransform* mGGroupItems = nullptr;
    std::vector<OfflineRewardPropComps> mOfflineRewardPropCompsItemList;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mRedPointCompsCloseRedPoint", mRedPointCompsCloseRedPoint);
        v.Field("mBtnReward", mBtnReward);
        v.Field("mTransrewardGray", mTransrewardGray);
        v.Field("mTmpRewardNormal", mTmpRewardNormal);
        v.Field("mTmpRewardTime", mTmpRewardTime);
        v.Field("mRedPointCompsRewaredRedPoint", mRedPointCompsRewaredRedPoint);
        v.Field("mTmptotalTime", mTmptotalTime);
        v.Field("mTmpminReward", mTmpminReward);
        v.Field("mTmptotalGold", mTmptotalGold);
        v.Field("mTmptotalGem", mTmptotalGem);
        v.Field("mSRectScroll", mSRectScroll);
        v.Field("mGGroupItems", mGGroupItems);
        v.Field("mOfflineRewardPropCompsItemList", mOfflineRewardPropCompsItemList, CellCount);
    }
};

class UIOffline final : public Platform::UIWindowOf<UIOfflineComps>
{
public:
    OSTRAND_WINDOW_ROW(UIOffline)

    static constexpr int TotalTimeTextId = 481001;
    static constexpr const char* AdTimeTweenId = "UIOffline_AdTime";
    static constexpr int FlyImages = 12;
    // The most draws one AddItem makes per item asked for before it gives up (a full store, or
    // weights that reach no candidate, would otherwise never end).
    static constexpr int DrawTriesPerItem = 64;

    // The idle reward row of the current main stage: the first, in table order, whose Id reaches
    // it; else the first row (logged); none for an empty table.
    static const Cfg::Output::CfgOfflineReward* GetCfgOfflineReward();
    // The row's gold per idle minute: GoldCollectNum / (GoldCollectTime / 60), 0 below a minute.
    static Platform::BigInteger GetMinuteCoin(const Cfg::Output::CfgOfflineReward& cfg);
    // Draws `count` copies of owned items into the idle store (or, isAd, the extra reward's store)
    // and saves; gives up after a bounded number of draws, keeping what it placed.
    static void AddItem(const Cfg::Output::CfgOfflineReward& cfg, int count, bool isAd);

    void InitData();
    void RefAdBtnStatue();
    void OnReceiveReward();

    const Platform::BigInteger& TotalGold() const { return _totalGold; }
    bool IsRewardClick() const { return _isRewardClick; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void OnBtnCloseClicked();
    void OnBtnRewardClicked();
    void KillAdTime();

    const Cfg::Output::CfgOfflineReward* _cfgOfflineReward = nullptr;
    Platform::BigInteger _totalGold;
    Platform::BigInteger _totalGem;
    UIMain* _uiMain = nullptr;
    bool _isRewardClick = false;
    // A close already claimed; a second tap during the closing animation claims nothing more.
    bool _closing = false;
    Platform::ListenerGroup eventGroup;
};

}  // namespace Ostrand::UI
