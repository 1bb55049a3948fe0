/*
 * Declares the widget tables of the gift window and the class that drives them. The small-cell and
 * big-cell structs sit inside the window's table, and Visit passes their pointers to a visitor
 * under their member names. The class keeps little state of its own: the handles of its delayed
 * calls and a flag telling that the claim step has run.
 */
#pragma once

// The seven-day login gift: seven days, the claimed ones stamped, today's highlighted and then
// claimed by itself with a stamp; the player only closes the window once the claim has run.

#include <vector>

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

// Unlike the big cell, this one has a rarity frame and a leader portrait, because its look changes
// with the type of the reward.
struct DailyCellComps
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::RectTransform* mTransAnim = nullptr;
    Platform::Image* mImgbgC = nullptr;
    Platform::Image* mImgtitlebgC = nullptr;
    Platform::Text* mTmptitle = nullptr;
    // Parent of the rarity marks: child 0 stands for rarity 1, child 1 for rarity 2 and so on.
    Platform::RectTransform* mTransquaily = nullptr;
    Platform::Image* mImgIconRole = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::Text* mTmpNum = nullptr;
    UIButtonSuper* mBtnDaily = nullptr;
    Platform::Image* mImgMask = nullptr;
    Platform::Image* mImgFlag = nullptr;

    // A new widget needs a line here as well as a field, or the visitor never sees it. The string
    // repeats the member name exactly.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransAnim", mTransAnim);
        v.Field("mImgbgC", mImgbgC);
        v.Field("mImgtitlebgC", mImgtitlebgC);
        v.Field("mTmptitle", mTmptitle);
        v.Field("mTransquaily", mTransquaily);
        v.Field("mImgIconRole", mImgIconRole);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpName", mTmpName);
        v.Field("mTmpNum", mTmpNum);
        v.Field("mBtnDaily", mBtnDaily);
        v.Field("mImgMask", mImgMask);
        v.Field("mImgFlag", mImgFlag);
    }
};

// Shows the last reward of the list, however many small cells there are.
struct ItemDailyBigComps
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::RectTransform* mTransAnim = nullptr;
    Platform::Image* mImgbgC = nullptr;
    Platform::Image* mImgtitlebgC = nullptr;
    Platform::Text* mTmptitle = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::Text* mTmpNum = nullptr;
    UIButtonSuper* mBtnDaily = nullptr;
    Platform::Image* mImgMask = nullptr;
    Platform::Image* mImgFlag = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransAnim", mTransAnim);
        v.Field("mImgbgC", mImgbgC);
        v.Field("mImgtitlebgC", mImgtitlebgC);
        v.Field("mTmptitle", mTmptitle);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpName", mTmpName);
        v.Field("mTmpNum", mTmpNum);
        v.Field("mBtnDaily", mBtnDaily);
        v.Field("mImgMask", mImgMask);
        v.Field("mImgFlag", mImgFlag);
    }
};

struct UIDailyComps
{
    // Passed to the visitor as the list's size; the window code itself goes by the vector's actual
    // size.
    static constexpr int SmallCells = 6;
    Platform::RectTransform* mTransroot = nullptr;
    Platform::RectTransform* mTransdeco = nullptr;
    Platform::Text* mTmpPageTitle = nullptr;
    Platform::Text* mTmpDescTitle = nullptr;
    std::vector<DailyCellComps> mDailyCellCompsDailyList;
    ItemDailyBigComps mItemDailyBigCompsDailyBig;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mTransdeco", mTransdeco);
        v.Field("mTmpPageTitle", mTmpPageTitle);
        v.Field("mTmpDescTitle", mTmpDescTitle);
        v.Field("mDailyCellCompsDailyList", mDailyCellCompsDailyList, SmallCells);
        v.Field("mItemDailyBigCompsDailyBig", mItemDailyBigCompsDailyBig);
        v.Field("mBtnClose", mBtnClose);
    }
};

// Control runs OnOpen, SetItem, OnAnimComplete, with the first two each queueing the next step as
// a delayed call.
class UIDaily final : public Platform::UIWindowOf<UIDailyComps>
{
public:
    OSTRAND_WINDOW_ROW(UIDaily)

    static constexpr int DayTitleTextId = 701004;
    // Seconds between opening and the filling of the cells.
    static constexpr double SetItemDelay = 0.2;
    // Cell i starts to grow i times this many seconds after SetItem, so cell 3 starts at 0.3.
    static constexpr double CellStep = 0.1;
    // Subtracted from the summed delays of the small cells, not from the end of the last growth;
    // changing CellStep or the number of cells therefore shifts the claim too.
    static constexpr double ClaimLead = 0.55;
    static constexpr int FlyIconsCap = 12;
    // OnCreate builds this many marks, for rarities 1 to 7, when the layout has none.
    static constexpr int RarityMarks = 7;

    // Whether the automatic claim has run at this opening (granted or found nothing due).
    bool ClaimDone() const { return m_ClaimDone; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void SetItem();
    void OnAnimComplete();
    void OnBtnCloseClicked();
    void KillPending();

    // The queued SetItem and OnAnimComplete calls capture this, so they must be killed before the
    // window goes away.
    std::vector<Platform::TweenHandle> m_Pending;
    // Reset at each opening, and set before the closing button's pop has finished.
    bool m_ClaimDone = false;
};

}  // namespace Ostrand::UI
