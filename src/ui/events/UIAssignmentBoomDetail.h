#pragma once

// The bomb task's progress window: the time left, one cell and chain link per milestone stage, the
// bar, the claims (one scissors each, a key flying to the link) and the leader prize at the end.

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::Output
{
struct CfgAssignmentBoom;
}

namespace Ostrand::UI
{

struct UIAssignmentBoomDetailComps
{
    Platform::RectTransform* mTransboom = nullptr;
    Platform::RectTransform* mTransLines = nullptr;
    Platform::Image* mImgboomIcon = nullptr;
    Platform::Text* mTmpTime = nullptr;
    Platform::Text* mTmpboomTitle = nullptr;
    Platform::Slider* mSliderProgress = nullptr;
    Platform::RectTransform* mTransRewards = nullptr;
    Platform::Text* mTmpConditions = nullptr;
    UIButtonSuper* mBtnBoomClose = nullptr;
    Platform::RectTransform* mTransEffect = nullptr;
    Platform::RectTransform* mTransAnimKeys = nullptr;
    Platform::RectTransform* mTranspiaodai = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransboom", mTransboom);
        v.Field("mTransLines", mTransLines);
        v.Field("mImgboomIcon", mImgboomIcon);
        v.Field("mTmpTime", mTmpTime);
        v.Field("mTmpboomTitle", mTmpboomTitle);
        v.Field("mSliderProgress", mSliderProgress);
        v.Field("mTransRewards", mTransRewards);
        v.Field("mTmpConditions", mTmpConditions);
        v.Field("mBtnBoomClose", mBtnBoomClose);
        v.Field("mTransEffect", mTransEffect);
        v.Field("mTransAnimKeys", mTransAnimKeys);
        v.Field("mTranspiaodai", mTranspiaodai);
    }
};

class UIAssignmentBoomDetail final : public Platform::UIWindowOf<UIAssignmentBoomDetailComps>
{
public:
    OSTRAND_WINDOW_ROW(UIAssignmentBoomDetail)

    // The children of a milestone cell, by name.
    static constexpr const char* FlareChild = "flare";
    static constexpr const char* OkChild = "ok";
    static constexpr const char* RewardChild = "reward";
    static constexpr const char* IconChild = "icon";
    static constexpr const char* NumChild = "num";
    static constexpr const char* NotPassedLog = "未完成任务";
    static constexpr const char* ClaimedLog = "已经领取";
    static constexpr const char* BusyLog = "正在播放动画";
    static constexpr double BarTime = 0.5;
    static constexpr double FlyTime = 0.7;
    static constexpr double LinkVanishTime = 0.3;
    static constexpr int FlyPoints = 13;
    static constexpr const char* LeaderWindow = "Ostrand.UI.UILeaderNewObtain";

    // Whether the cells and links of the layout can hold `steps` milestones and the prize cell.
    static bool LayoutFits(const UIAssignmentBoomDetailComps& comps, int steps);

    bool BarTweening() const { return _barTween && _barTween->IsActive(); }
    bool KeyFlying() const { return _isFlyAnim; }
    int PlaySoundId() const { return _playSoundId; }
    // The milestone cell i (the prize cell after the last milestone), or null.
    Platform::Transform* Cell(int index) const;
    Platform::Transform* Link(int index) const;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void InitBoomRootData();
    void InitList();
    void RecLast(const Cfg::Output::CfgAssignmentBoom& row);
    void ReceiveReward(int index);
    void OnBtnBoomCloseClicked();
    void StopAll();

    int _playSoundId = -1;
    int _passStageId = -1;
    bool _isFlyAnim = false;
    Platform::TweenHandle _timeTween;
    Platform::TweenHandle _barTween;
    Platform::SequenceHandle _shake;
    Platform::TweenHandle _flight;
    Platform::GameObject* _flyingKey = nullptr;
};

}  // namespace Ostrand::UI
