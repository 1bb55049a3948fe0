#pragma once

// The tutorial overlay: plays the steps the guide manager hands it (one per open), on top of every
// window: a guider's speech, a dark mask with a hole over one control and a hand on it, a drag to
// show and check, a few actions at once, and the weak hints of push-task guides.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/EventBus.h"
#include "platform/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/Unmask.h"
#include "platform/render/SkeletonComponent.h"
#include "ui/shell/UIEventPasser.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::Global
{
struct CfgGuideStep;
}

namespace Ostrand::UI
{

// One weak hint's hands.
struct GuideWeakComps
{
    Platform::RectTransform* mTransGuideDrag = nullptr;
    Platform::RectTransform* mTransGuideHand1 = nullptr;  // merge board and enhance hints
    Platform::RectTransform* mTransGuideHand2 = nullptr;  // claim-task hint
    Platform::RectTransform* mTransGuideHand3 = nullptr;  // shop hint

    // The hint's own node (the template's, or a copy's).
    Platform::GameObject* Root() const;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransGuideDrag", mTransGuideDrag);
        v.Field("mTransGuideHand1", mTransGuideHand1);
        v.Field("mTransGuideHand2", mTransGuideHand2);
        v.Field("mTransGuideHand3", mTransGuideHand3);
    }
};

struct UIGuideComps
{
    Platform::RectTransform* mTransWeak = nullptr;
    GuideWeakComps mGuideWeakCompsItemGuideWeak;
    Platform::RectTransform* mTransForce = nullptr;
    Platform::RectTransform* mTransWaitStepMask = nullptr;
    Platform::RectTransform* mTransMaskClick = nullptr;
    Platform::Unmask* mUnmaskShowArea = nullptr;
    UIEventPasser* mUEPShowArea = nullptr;
    Platform::RectTransform* mTransMaskSoftness = nullptr;
    Platform::Image* mImgMask = nullptr;
    Platform::RectTransform* mTransHand = nullptr;
    Platform::RectTransform* mTransMaskDrag = nullptr;
    Platform::RectTransform* mTransTargetMaskDragArea = nullptr;
    Platform::Unmask* mUnmaskStartMaskDragArea = nullptr;
    UIEventPasser* mUEPStartMaskDragArea = nullptr;
    Platform::Image* mImgMaskDragMask = nullptr;
    Platform::RectTransform* mTransMaskDragHand = nullptr;
    Platform::RectTransform* mTransDialog = nullptr;
    Platform::RectTransform* mTransDialogMask = nullptr;
    Platform::Button* mOBtnDialogMask = nullptr;
    Platform::RectTransform* mTransDialogRange = nullptr;
    Platform::RectTransform* mRectDialogBg = nullptr;
    Platform::Text* mTmpDialogTxt = nullptr;
    Platform::SkeletonGraphic* mSpineGuider = nullptr;
    Platform::RectTransform* mRectGuider = nullptr;
    Platform::RectTransform* mTransGuideDrag = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransWeak", mTransWeak);
        v.Field("mGuideWeakCompsItemGuideWeak", mGuideWeakCompsItemGuideWeak);
        v.Field("mTransForce", mTransForce);
        v.Field("mTransWaitStepMask", mTransWaitStepMask);
        v.Field("mTransMaskClick", mTransMaskClick);
        v.Field("mUnmaskShowArea", mUnmaskShowArea);
        v.Field("mUEPShowArea", mUEPShowArea);
        v.Field("mTransMaskSoftness", mTransMaskSoftness);
        v.Field("mImgMask", mImgMask);
        v.Field("mTransHand", mTransHand);
        v.Field("mTransMaskDrag", mTransMaskDrag);
        v.Field("mTransTargetMaskDragArea", mTransTargetMaskDragArea);
        v.Field("mUnmaskStartMaskDragArea", mUnmaskStartMaskDragArea);
        v.Field("mUEPStartMaskDragArea", mUEPStartMaskDragArea);
        v.Field("mImgMaskDragMask", mImgMaskDragMask);
        v.Field("mTransMaskDragHand", mTransMaskDragHand);
        v.Field("mTransDialog", mTransDialog);
        v.Field("mTransDialogMask", mTransDialogMask);
        v.Field("mOBtnDialogMask", mOBtnDialogMask);
        v.Field("mTransDialogRange", mTransDialogRange);
        v.Field("mRectDialogBg", mRectDialogBg);
        v.Field("mTmpDialogTxt", mTmpDialogTxt);
        v.Field("mSpineGuider", mSpineGuider);
        v.Field("mRectGuider", mRectGuider);
        v.Field("mTransGuideDrag", mTransGuideDrag);
    }
};

using GuideStepOver = std::function<void(const Cfg::Global::CfgGuideStep&)>;

// A weak hint: points while the player plays, ends when its step's terms stop holding.
class UIGuideWeak
{
public:
    virtual ~UIGuideWeak() = default;
    virtual void Dispose() {}
    virtual void Init(const GuideWeakComps& comps, const Cfg::Global::CfgGuideStep& cfg, GuideStepOver onStepOver);
    virtual void SwitchVisible(bool visible);

    GuideWeakComps comps;
    const Cfg::Global::CfgGuideStep* cfg = nullptr;
    GuideStepOver onStepOver;
};

// The hint of a push-task step: hands on the next move of the current main task (merge, enhance,
// claim, shop), refreshed as the board, the windows and the task change (UIGuidePushTask.cpp).
class UIGuidePushTask final : public UIGuideWeak
{
public:
    ~UIGuidePushTask() override;
    void Dispose() override;
    void Init(const GuideWeakComps& comps, const Cfg::Global::CfgGuideStep& cfg, GuideStepOver onStepOver) override;
    void SwitchVisible(bool visible) override;

    void RefreshAll();
    void RefreshMerge();
    void RefreshEnhance();
    void RefreshClaimTask();
    void RefreshShop();

    Platform::ListenerGroup eventGroup;
    bool needShow = false;
    Platform::SequenceHandle dragSeq;

    // What a shown hand points at (0: where the drag hand starts, 1-3: hands 1-3); null when that
    // hand is hidden.
    Platform::GameObject* HandTarget(int hand) const;
    // Where the drag hand's demonstration ends.
    Platform::GameObject* DragTarget() const { return m_DragTo.Get(); }

private:
    void PointHand(int hand, const Platform::Component* target);
    void KillDrag();
    void DragDemo(const Platform::Transform& from, const Platform::Transform& to);
    void RegisterSlotListeners();
    void RemoveSlotListeners();

    struct SlotListener
    {
        Platform::ObjectRef<Platform::Button> Button;
        int Id = 0;
    };
    std::vector<SlotListener> m_SlotListeners;
    std::array<Platform::ObjectRef<Platform::GameObject>, 4> m_HandTargets;
    Platform::ObjectRef<Platform::GameObject> m_DragTo;
    bool m_Visible = false;
};

class UIGuide final : public Platform::UIWindowOf<UIGuideComps>
{
public:
    OSTRAND_WINDOW_ROW(UIGuide)

    static constexpr float DarkAlpha = 0.6f;
    static constexpr const char* IdleAnimation = "idle";
    static constexpr float BubbleX = 65;
    static constexpr float GuiderX = 240;
    static constexpr float GuiderY = -100;
    static constexpr double DragWait = 0.3;
    static constexpr double DragMove = 0.6;

    // Ends one step: every step the overlay shows ends here, also a weak hint's.
    void OnGuideStepOver(const Cfg::Global::CfgGuideStep& step);

    const std::vector<const Cfg::Global::CfgGuideStep*>& Steps() const { return steps; }
    // Whether a listed step belongs to a main guide (its mask or dialog holds the screen).
    bool HasMainStep() const;
    // The step whose click or drag mask waits for its target to show up; null when none.
    const Cfg::Global::CfgGuideStep* WaitingTargetStep() const { return m_WaitingTarget.Of; }
    const std::map<const Cfg::Global::CfgGuideStep*, std::unique_ptr<UIGuideWeak>>& WeakHints() const
    {
        return weakGuideDict;
    }
    // The weak hint of a listed push-task step; null when none.
    const UIGuideWeak* WeakOf(const Cfg::Global::CfgGuideStep& step) const;

    // The object a mask aims at: kind 0 by its object path from the desktop, 1-4 the equip button of
    // the best owned weapon, armor, skill or pet. Throws when there is none (logged first with the
    // step's parameters).
    // `quiet`: a look again after a failed one, which was logged.
    Platform::GameObject& GetTargetTransform(int targetKind, const std::string& path,
                                             const std::vector<std::string>& params, bool quiet = false) const;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnUpdate() override;
    void OnClose() override;

private:
    using Step = Cfg::Global::CfgGuideStep;

    void DoAction(const Step& step);
    void SetDialog(const Step& step, bool withButton);
    void PlayGuider();
    void SetMaskShow(const Step& step, std::size_t first, bool dark);
    void SetMaskClick(const Step& step, std::size_t first, int targetKind, bool dark);
    void ShowMaskDrag(const Step& step);
    void CreateWeak(const Step& step);
    void RefreshWeakVisible();
    void KillStepTimers(const Step& step);
    void ShowMaskColour(bool dark);
    void ClearShowArea();
    // A target not there yet: the masks stay off and it is looked for again when windows change.
    void WaitForTarget(const Step& step, std::function<bool()> retry);

    std::vector<const Step*> steps;
    std::map<const Step*, std::unique_ptr<UIGuideWeak>> weakGuideDict;
    std::map<const Step*, GuideWeakComps> weakCompsDict;
    Platform::SequenceHandle dragSeq;
    Platform::ListenerGroup eventGroup;

    struct WaitingTarget
    {
        const Step* Of = nullptr;
        std::function<bool()> Retry;
    };
    WaitingTarget m_WaitingTarget;
    Platform::ListenerGroup m_WindowListeners;
    // The guider's data is being loaded for the dialog shown now.
    bool m_GuiderLoading = false;
    std::string m_GuiderAnimation;
    int m_GuiderCount = 0;
    // Inside the open hook a step that ends at once leaves the close to the next frame.
    bool m_InOpen = false;
    bool m_CloseLater = false;
};

}  // namespace Ostrand::UI
