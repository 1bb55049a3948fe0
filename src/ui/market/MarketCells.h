/*
 * Holds the widget pointers of one cell each, together with the steps that fill them. Visit passes
 * every field with its name to a visitor, so the pointers can be set from outside, and this has to
 * happen before Init. Init then writes through them and leaves listeners on the buttons. The
 * pointers are plain and the holders delete nothing, so a holder may be a short-lived local or be
 * kept by the window.
 */
#pragma once

// The rows of the market HUD's tabs: an ability to buy, a quest with its progress and claim, and an
// offer of the market shop. Each binds one cell object; Init fills it from the design data and the
// market state and hooks its buttons, dropping the listeners of the row the cell showed before.

#include <tuple>
#include <vector>

#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Cfg::Market
{
// Declared only, since the holders take rows by reference; code that reads a row's fields includes
// the config header itself.
struct CfgMarketAbility;
struct CfgMarketQuest;
}  // namespace Cfg::Market

namespace Ostrand::UI
{

// Init tests the icon and the gray cover for null but writes straight through the name,
// description, cost and upgrade button, so those four must be bound first.
struct MarketAbilityComps
{
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::Text* mTmpDesc = nullptr;
    UIButtonSuper* mBtnUpgrade = nullptr;
    Platform::RectTransform* mTransUpgradeGray = nullptr;
    Platform::Text* mTmpBtnTips = nullptr;
    Platform::Text* mTmpCost = nullptr;
    Game::RedPointComps mRedPointCompsItemRedPoint;

    // Keeps the address of cfg in the button's listener, so the row must stay where it is for as
    // long as the cell can be pressed.
    void Init(const Cfg::Market::CfgMarketAbility& cfg);
    // Static, so the text can be made without a bound cell.
    static std::string GetDesc(const Cfg::Market::CfgMarketAbility& cfg);

    template <class V>
    void Visit(V& v)
    {
        // The string and the member go together: a field that is renamed or added needs its line
        // here too, or it stays null.
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpName", mTmpName);
        v.Field("mTmpDesc", mTmpDesc);
        v.Field("mBtnUpgrade", mBtnUpgrade);
        v.Field("mTransUpgradeGray", mTransUpgradeGray);
        v.Field("mTmpBtnTips", mTmpBtnTips);
        v.Field("mTmpCost", mTmpCost);
        v.Field("mRedPointCompsItemRedPoint", mRedPointCompsItemRedPoint);
    }
};

// Its look comes from three facts: unlocked, completed and claimed. The claim button is open only
// when the first two hold and the third does not.
struct MarketQuestComps
{
    // Size of the progress bar when full; Init multiplies it by a ratio from 0 to 1.
    static constexpr float BarWidth = 404;
    // Text shown as a tip when the claim button of a locked quest is pressed.
    static constexpr int LockedTipTextId = 840024;

    Platform::RectTransform* mTransRecBg = nullptr;
    Platform::Text* mTmpflag = nullptr;
    Platform::Text* mTmptitle = nullptr;
    Platform::Button* mOBtnItem = nullptr;
    Platform::Image* mImgItem = nullptr;
    Platform::Image* mImglight = nullptr;
    Platform::Image* mImgicon = nullptr;
    Platform::Text* mTmpcount = nullptr;
    Platform::RectTransform* mTransBtns = nullptr;
    UIButtonSuper* mBtnad = nullptr;
    Platform::RectTransform* mTransbtnAdeGray = nullptr;
    UIButtonSuper* mBtnreceive = nullptr;
    Platform::RectTransform* mTransbtnReceiveGray = nullptr;
    Platform::Text* mTmpreceiveTxt = nullptr;
    Platform::RectTransform* mTransreceiveLock = nullptr;
    Game::RedPointComps mRedPointCompsRedPoint;
    Platform::RectTransform* mRectbar1 = nullptr;
    Platform::RectTransform* mRectbarUpgradle = nullptr;
    Platform::RectTransform* mTransMask = nullptr;
    Platform::RectTransform* mTransMaskComplete = nullptr;
    Platform::RectTransform* mTransAdLockbg = nullptr;
    UIButtonSuper* mBtnAdUnLock = nullptr;
    Game::RedPointComps mRedPointCompsAdUnLockRedPoint;

    void Init(const Cfg::Market::CfgMarketQuest& cfg);
    // Takes the progress as arguments, so the title and the bar come from the same reading.
    static std::string GetDesc(const Cfg::Market::CfgMarketQuest& cfg, int current, int target);

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransRecBg", mTransRecBg);
        v.Field("mTmpflag", mTmpflag);
        v.Field("mTmptitle", mTmptitle);
        v.Field("mOBtnItem", mOBtnItem);
        v.Field("mImgItem", mImgItem);
        v.Field("mImglight", mImglight);
        v.Field("mImgicon", mImgicon);
        v.Field("mTmpcount", mTmpcount);
        v.Field("mTransBtns", mTransBtns);
        v.Field("mBtnad", mBtnad);
        v.Field("mTransbtnAdeGray", mTransbtnAdeGray);
        v.Field("mBtnreceive", mBtnreceive);
        v.Field("mTransbtnReceiveGray", mTransbtnReceiveGray);
        v.Field("mTmpreceiveTxt", mTmpreceiveTxt);
        v.Field("mTransreceiveLock", mTransreceiveLock);
        v.Field("mRedPointCompsRedPoint", mRedPointCompsRedPoint);
        v.Field("mRectbar1", mRectbar1);
        v.Field("mRectbarUpgradle", mRectbarUpgradle);
        v.Field("mTransMask", mTransMask);
        v.Field("mTransMaskComplete", mTransMaskComplete);
        v.Field("mTransAdLockbg", mTransAdLockbg);
        v.Field("mBtnAdUnLock", mBtnAdUnLock);
        v.Field("mRedPointCompsAdUnLockRedPoint", mRedPointCompsAdUnLockRedPoint);
    }
};

struct MarketProductComps
{
    // One flag image each for weapon, armor, pet and skill, in that order, which Init relies on
    // when it picks a position.
    static constexpr int FlagCount = 4;
    // A fixed count, because the amount of such an offer is in hours and says nothing about how
    // many images suit it.
    static constexpr int IdleGoldImages = 15;
    // Ceiling for other goods at one image per three units; 43 units are the first to reach it, as
    // 42 give 14.
    static constexpr int MaxImages = 15;

    // (props id, amount, price in market points, bought).
    using Offer = std::tuple<int, int, int, bool>;

    Platform::CanvasGroup* mGroupRarityBg = nullptr;
    Platform::Image* mImgRarityBg = nullptr;
    UIButtonSuper* mBtnRarityBg = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpNum = nullptr;
    std::vector<Platform::Image*> mImgFlagList;
    UIButtonSuper* mBtnPrice = nullptr;
    Platform::Text* mTmpPrice = nullptr;
    Platform::RectTransform* mTransBought = nullptr;

    // Position of the offer in the shop's list, set by Init even when it then returns false.
    int index = 0;

    // False (logged) when the offer's prop has no row: the caller hides the cell.
    bool Init(int offerIndex, const Offer& offer);
    // Changes only the fade and the bought mark, so it can be called alone after a purchase.
    void SwitchSoldOut(bool bought);

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGroupRarityBg", mGroupRarityBg);
        v.Field("mImgRarityBg", mImgRarityBg);
        v.Field("mBtnRarityBg", mBtnRarityBg);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpNum", mTmpNum);
        // The list is passed with the number of entries it should have.
        v.Field("mImgFlagList", mImgFlagList, FlagCount);
        v.Field("mBtnPrice", mBtnPrice);
        v.Field("mTmpPrice", mTmpPrice);
        v.Field("mTransBought", mTransBought);
    }
};

}  // namespace Ostrand::UI
