/*
 * Declares the widget bundles and the window class for a chain of tasks. The window stores just
 * one number about the chain, the highest claimed id, and redraws its cells from config and
 * account record around it. A lock copied when the unlock button is pressed waits in the object
 * until the ad result comes in through IAdAction.
 */
#pragma once

// The grow-up chain: twenty tasks claimed strictly in order, the last one behind an ad lock.

#include <vector>

#include "config/shared/LockCfg.h"
#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

// Widgets of one task cell, referred to and not owned. There are two receive buttons: mBtnreceive
// for the row whose turn it is, and mBtnReceiveGray, which answers a press on a waiting row with a
// tip.
struct ItemActivityGrowUp
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::Text* mTmpflag = nullptr;
    Platform::Text* mTmptitle = nullptr;
    Platform::Image* mImgLock = nullptr;
    Platform::Button* mOBtnItem = nullptr;
    Platform::Image* mImgItem = nullptr;
    Platform::Image* mImglight = nullptr;
    Platform::Image* mImgicon = nullptr;
    Platform::Text* mTmpcount = nullptr;
    Platform::RectTransform* mTransBtns = nullptr;
    UIButtonSuper* mBtnad = nullptr;
    Platform::RectTransform* mTransbtnAdeGray = nullptr;
    UIButtonSuper* mBtnreceive = nullptr;
    Platform::RectTransform* mTransreceiveGray = nullptr;
    Platform::Text* mTmpreceiveTxt = nullptr;
    Game::RedPointComps mRedPointCompsRedPoint;
    UIButtonSuper* mBtnReceiveGray = nullptr;
    Platform::RectTransform* mRectbar1 = nullptr;
    Platform::RectTransform* mRectbarUpgradle = nullptr;
    Platform::RectTransform* mTransComplete = nullptr;

    // Hands each member to the visitor by name and reference. A member left out here would stay
    // null, and ProvideData uses several of them without a test.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTmpflag", mTmpflag);
        v.Field("mTmptitle", mTmptitle);
        v.Field("mImgLock", mImgLock);
        v.Field("mOBtnItem", mOBtnItem);
        v.Field("mImgItem", mImgItem);
        v.Field("mImglight", mImglight);
        v.Field("mImgicon", mImgicon);
        v.Field("mTmpcount", mTmpcount);
        v.Field("mTransBtns", mTransBtns);
        v.Field("mBtnad", mBtnad);
        v.Field("mTransbtnAdeGray", mTransbtnAdeGray);
        v.Field("mBtnreceive", mBtnreceive);
        v.Field("mTransreceiveGray", mTransreceiveGray);
        v.Field("mTmpreceiveTxt", mTmpreceiveTxt);
        v.Field("mRedPointCompsRedPoint", mRedPointCompsRedPoint);
        v.Field("mBtnReceiveGray", mBtnReceiveGray);
        v.Field("mRectbar1", mRectbar1);
        v.Field("mRectbarUpgradle", mRectbarUpgradle);
        v.Field("mTransComplete", mTransComplete);
    }
};

// Widgets of the window. The ad lock cover sits here once, not in the cells, because it belongs to
// the last row of the chain alone.
struct UIActivityGrowUpComps
{
    // Number of cells the layout is expected to hold. A shorter chain hides the spare cells, while
    // rows beyond this count would get no cell.
    static constexpr int CellCount = 20;
    Platform::RectTransform* mTransroot = nullptr;
    Platform::ScrollRect* mSRectScroll = nullptr;
    Platform::RectTransform* mTransContent = nullptr;
    std::vector<ItemActivityGrowUp> mItemActivityGrowUpItemsList;
    Platform::RectTransform* mTransAdLockbg = nullptr;
    UIButtonSuper* mBtnAdUnLock = nullptr;
    Game::RedPointComps mRedPointCompsAdUnLockRedPoint;
    UIButtonSuper* mBtnClose = nullptr;
    Platform::Text* mTmpinfo = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mSRectScroll", mSRectScroll);
        v.Field("mTransContent", mTransContent);
        v.Field("mItemActivityGrowUpItemsList", mItemActivityGrowUpItemsList, CellCount);
        v.Field("mTransAdLockbg", mTransAdLockbg);
        v.Field("mBtnAdUnLock", mBtnAdUnLock);
        v.Field("mRedPointCompsAdUnLockRedPoint", mRedPointCompsAdUnLockRedPoint);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mTmpinfo", mTmpinfo);
    }
};

// Final window class that also takes ad results through IAdAction, which is why it can pass itself
// along when it asks for an ad.
class UIActivityGrowUp final : public Platform::UIWindowOf<UIActivityGrowUpComps>, public IAdAction
{
public:
    OSTRAND_WINDOW_ROW(UIActivityGrowUp)

    static constexpr int InfoTextId = 910003;
    // Text id of the tip shown when a row is pressed before its turn.
    static constexpr int NotNextTipId = 910006;
    static constexpr float BarLength = 304;
    static constexpr float BarHeight = 20;
    // Number of flying icons used for a large reward amount.
    static constexpr int FlyIconsCap = 12;

    void OnAdReward(Cfg::AdType adType) override;
    int MaxRecId() const { return _maxRecId; }

protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    void ScrollMax(bool jump);
    void RefreshCells();
    void ProvideData(ItemActivityGrowUp& cell, int index);
    void Claim(ItemActivityGrowUp& cell, int index);
    void OnBtnAdUnLockClicked();

    // Highest claimed id, or one less than the first row's id when nothing is claimed. The row
    // with the id one above it is the next to claim.
    int _maxRecId = 0;
    // Copy of the last row's lock, taken when the unlock button is pressed.
    Cfg::LockCfg _cfgLockCfg;
    // Stays false until that copy exists, so an ad result arriving earlier is ignored.
    bool _hasLockCfg = false;
};

}  // namespace Ostrand::UI
