#pragma once

// The cell of the two daily task lists (the daily tasks and the mine's): a task's title with its
// progress, a bar, the reward and one claim button chosen by the row's claim kind. The windows fill
// the parts that differ between them; the shared look is filled here.

#include <algorithm>
#include <string>
#include <vector>

#include "config/enums/AdType.h"
#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/BigInteger.h"
#include "platform/Color.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Cfg
{
struct Drops;
}
namespace Cfg::Global
{
struct CfgProps;
}
namespace Ostrand::Game
{
class DataMgrAd;
}
namespace Ostrand::UI
{
class IAdAction;
}

namespace Ostrand::UI
{

struct TaskCellComps
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::RectTransform* mTransRecBg = nullptr;
    Platform::Text* mTmpflag = nullptr;
    Platform::Text* mTmptitle = nullptr;
    Platform::Button* mOBtnItem = nullptr;
    Platform::Image* mImgItem = nullptr;
    Platform::Image* mImglight = nullptr;
    Platform::Image* mImgicon = nullptr;
    Platform::Text* mTmpcount = nullptr;
    Platform::Text* mTmpcountAdd = nullptr;
    Platform::RectTransform* mTransBtns = nullptr;
    UIButtonSuper* mBtnad = nullptr;
    Platform::RectTransform* mTransbtnAdeGray = nullptr;
    UIButtonSuper* mBtnreceive = nullptr;
    Platform::RectTransform* mTransbtnReceiveGray = nullptr;
    Platform::Text* mTmpreceiveTxt = nullptr;
    Game::RedPointComps mRedPointCompsRedPoint;
    UIButtonSuper* mBtnvip = nullptr;
    Platform::RectTransform* mTransbtnVipGray = nullptr;
    Platform::RectTransform* mTransvipicon = nullptr;
    Platform::RectTransform* mTransweekvipicon = nullptr;
    Platform::RectTransform* mRectbar1 = nullptr;
    Platform::RectTransform* mRectbarUpgradle = nullptr;
    Platform::RectTransform* mTransComplete = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransRecBg", mTransRecBg);
        v.Field("mTmpflag", mTmpflag);
        v.Field("mTmptitle", mTmptitle);
        v.Field("mOBtnItem", mOBtnItem);
        v.Field("mImgItem", mImgItem);
        v.Field("mImglight", mImglight);
        v.Field("mImgicon", mImgicon);
        v.Field("mTmpcount", mTmpcount);
        v.Field("mTmpcountAdd", mTmpcountAdd);
        v.Field("mTransBtns", mTransBtns);
        v.Field("mBtnad", mBtnad);
        v.Field("mTransbtnAdeGray", mTransbtnAdeGray);
        v.Field("mBtnreceive", mBtnreceive);
        v.Field("mTransbtnReceiveGray", mTransbtnReceiveGray);
        v.Field("mTmpreceiveTxt", mTmpreceiveTxt);
        v.Field("mRedPointCompsRedPoint", mRedPointCompsRedPoint);
        v.Field("mBtnvip", mBtnvip);
        v.Field("mTransbtnVipGray", mTransbtnVipGray);
        v.Field("mTransvipicon", mTransvipicon);
        v.Field("mTransweekvipicon", mTransweekvipicon);
        v.Field("mRectbar1", mRectbar1);
        v.Field("mRectbarUpgradle", mRectbarUpgradle);
        v.Field("mTransComplete", mTransComplete);
    }
};

// The frame of both task windows: a scroll view whose content holds the cells, the countdown to the
// daily reset and the close button.
struct TaskDayComps
{
    static constexpr int CellCount = 21;
    Platform::RectTransform* mTransroot = nullptr;
    Platform::ScrollRect* mSRectScroll = nullptr;
    Platform::RectTransform* mTransContent = nullptr;
    std::vector<TaskCellComps> mTaskCellCompsItemList;
    Platform::Text* mTmpTime = nullptr;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mSRectScroll", mSRectScroll);
        v.Field("mTransContent", mTransContent);
        v.Field("mTaskCellCompsItemList", mTaskCellCompsItemList, CellCount);
        v.Field("mTmpTime", mTmpTime);
        v.Field("mBtnClose", mBtnClose);
    }
};

struct UITaskDayComps : TaskDayComps
{
};
struct UITaskDayMineComps : TaskDayComps
{
};

// What a cell shows of its task, read from the day's counters and claims when the cell is filled.
struct TaskCellState
{
    int Progress = 0;
    bool Complete = false;
    bool Claimed = false;
    bool Vip = false;
    int NumRequire = 0;

    bool Claimable() const { return Complete && !Claimed; }
    int ShownProgress() const { return std::min(Progress, NumRequire); }

    template <class Row, class Counters>
    static TaskCellState Of(const Row& row, const Counters* counters, const std::vector<int>* receives)
    {
        TaskCellState s;
        s.NumRequire = row.NumRequire;
        bool present = false;
        if (counters != nullptr)
        {
            auto it = counters->find(row.GetSaveTaskId());
            if (it != counters->end())
            {
                present = true;
                s.Progress = it->second;
            }
        }
        s.Complete = present && s.Progress >= row.NumRequire;
        s.Claimed = receives != nullptr && std::find(receives->begin(), receives->end(), row.Id) != receives->end();
        s.Vip = row.ReceiveType == CardReceive;
        return s;
    }

    static constexpr int AdReceive = 1;
    static constexpr int CardReceive = 2;
};

namespace TaskCells
{

inline constexpr const char* NormalFrameColor = "#3A3A4C";
inline constexpr const char* ClaimableFrameColor = "#550C71";
inline constexpr float BarWidth = 304;
inline constexpr float BarHeight = 20;
// Rewards above this many fly this many icons.
inline constexpr int ManyFlyIcons = 12;
inline constexpr int FewFlyIconsMax = 20;

// The icons a claim flies for an amount.
int FlyIcons(const Platform::BigInteger& num);

// Every listener off the three claim buttons, which take taps again.
void ResetButtons(TaskCellComps& cell);

// The look both windows share: buttons and their covers by claim kind and state, the bar, the
// reward, the red point, the flag and the claimed mark. `hasCard` is the card the window's card
// rows need. The title of a claimable task takes the flag's yellow.
void FillShared(TaskCellComps& cell, const TaskCellState& state, int receiveType, const Cfg::Drops& reward,
                bool hasCard, Platform::Color normalFrame, Platform::Color claimableFrame);

// A layout built from the holder gets its tree: the content inside the scroll view and the cells
// stacked inside the content; a layout file brings its own.
void Arrange(TaskDayComps& comps);

// The reward's props row; none for an id the props table lacks.
const Cfg::Global::CfgProps* Props(const Cfg::Drops& reward);

// The reward button opens the reward's tooltip at the reward frame, in the window's frame.
void WireRewardTips(TaskCellComps& cell, const Cfg::Drops& reward, Platform::RectTransform* window);

Game::DataMgrAd* Ads();

// The ad prompt for the window's claim; the window is told through OnAdReward.
void OpenAdTip(IAdAction& owner, Cfg::AdType adType);

// The secret shop's card page, which a card row without the card leads to.
inline constexpr int CardPage = 2;
// False, with the lock tip shown, while the secret shop is locked.
bool SecretShopOpens();

// A countdown label written only when its shown integer changes.
struct CountdownLabel
{
    Platform::Text* Label = nullptr;
    int Last = -1;

    void Set(int seconds);
};

}  // namespace TaskCells

}  // namespace Ostrand::UI
