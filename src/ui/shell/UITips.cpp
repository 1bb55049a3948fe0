/*
 * Answers three bus events with three kinds of message: a power toast, a common tip and a confirm
 * dialog. Both toasts fade by tween and hide their group at the end, but a new power toast
 * replaces the running one, while a common tip that comes too early is dropped. The dialog's
 * answers go through CloseDialog, which plays the panel back and then calls ConfirmEnd or
 * CloseEnd. OnCreate runs Arrange first, so the tree is in place before the groups are hidden.
 */
#include "ui/shell/UITips.h"

#include "ui/shell/BuiltLayout.h"

#include <utility>

#include "core/events/StatsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"

namespace Ostrand::UI
{

using namespace Platform;
using Game::FightPowerChangeEvent;
using Game::ShowComfirmTipsEvent;
using Game::ShowCommonTipsEvent;

using BuiltLayout::Nest;
using BuiltLayout::Stretch;

namespace
{

constexpr double ToastShowSeconds = 1.5;
constexpr double ToastFadeSeconds = 0.2;
constexpr double CommonTipRiseSeconds = 0.3;
constexpr float CommonTipRiseY = 400;

void KillTweens(const void* target) { TweenEngine::Current().Kill(TweenId(target)); }

}  // namespace

bool UITips::IsConfirmShown() const
{
    return Comps.mTransConfirmTips != nullptr && Comps.mTransConfirmTips->GetGameObject().ActiveInHierarchy() &&
           !closing;
}

void UITips::OnCreate()
{
    Arrange();
    Comps.mGroupTipsPowerChange->GetGameObject().SetActive(false);
    Comps.mGroupCommonTips->GetGameObject().SetActive(false);
    Comps.mTransConfirmTips->GetGameObject().SetActive(false);

    eventGroup.Add<FightPowerChangeEvent>([this](FightPowerChangeEvent& m) { OnFightPowerChange(m); });
    eventGroup.Add<ShowCommonTipsEvent>([this](ShowCommonTipsEvent& m) { OnShowCommonTips(m); });
    eventGroup.Add<ShowComfirmTipsEvent>([this](ShowComfirmTipsEvent& m) { OnShowConfirmTips(m); });
    Comps.mOBtnConfirmTips->OnClick().AddListener([this] { OnBackdrop(); });
    Comps.mBtnConfirmTipsConfirm->OnClick().AddListener([this] { OnConfirm(); });
    Comps.mBtnConfirmTipsClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
}

void UITips::OnDestroy()
{
    eventGroup.RemoveAll();
    // The fade's callback captures this, so it must not outlive the window. The power toast needs
    // no such step, since its callback holds an ObjectRef and tests it.
    if (commonTipsTween)
    {
        commonTipsTween->Kill();
        commonTipsTween.reset();
    }
}

// A layout built from the holder lays every control out flat; give it the window's tree, so that
// hiding a message hides its parts, the dialog covers the screen and its buttons take taps.
// A layout file brings its own tree.
void UITips::Arrange()
{
    UITipsComps& c = Comps;
    // The dialog text serves as the probe: its parent is the panel itself only in the flat layout.
    if (c.mTmpConfirmTips->GetTransform().Parent() != &c.mTransPanel->GetTransform())
    {
        return;
    }
    Nest(*c.mGroupTipsPowerChange, *c.mTransPanel, {0.2f, 0.62f}, {0.8f, 0.7f});
    Stretch(*c.mTransContent, *c.mGroupTipsPowerChange);
    Nest(*c.mTmpPowerValue, *c.mTransContent, {0, 0}, {0.6f, 1});
    Nest(*c.mImgArrow, *c.mTransContent, {0.6f, 0.2f}, {0.68f, 0.8f});
    Nest(*c.mTmpDeltaPowerValue, *c.mTransContent, {0.7f, 0}, {1, 1});
    Stretch(*c.mTransEffPowerChange, *c.mGroupTipsPowerChange);
    // The toast must not take taps meant for the screen below it.
    c.mGroupTipsPowerChange->SetBlocksRaycasts(false);

    Nest(*c.mGroupCommonTips, *c.mTransPanel, {0.1f, 0.45f}, {0.9f, 0.52f});
    Stretch(*c.mRectCommonTips, *c.mGroupCommonTips);
    Stretch(*c.mTmpCommonTips, *c.mRectCommonTips);
    c.mGroupCommonTips->SetBlocksRaycasts(false);

    Stretch(*c.mTransConfirmTips, *c.mTransPanel);
    Stretch(*c.mOBtnConfirmTips, *c.mTransConfirmTips);
    if (Image* backdrop = c.mOBtnConfirmTips->GetGameObject().GetComponent<Image>())
    {
        backdrop->SetColor({0, 0, 0, 0.6f});
    }
    TweenAnimation& anim = *c.mDAnimConfirmTipsPanel;
    Nest(anim, *c.mTransConfirmTips, {0.15f, 0.35f}, {0.85f, 0.65f});
    // The panel's picture takes the taps that miss its buttons, so they do not reach the backdrop.
    anim.GetGameObject().GetOrAddComponent<Image>();
    anim.AnimationKind = TweenAnimation::Kind::Scale;
    anim.To = {0.7f, 0.7f, 1};
    // With From set, the panel grows from 0.7 to its own scale, so that scale has to be 1 when the
    // animation starts; OnShowConfirmTips and CloseDialog both set it.
    anim.From = true;
    anim.Duration = 0.25;
    anim.AnimationEase = Ease::OutBack;
    anim.IgnoreTimeScale = true;
    Nest(*c.mTmpConfirmTipsTitle, anim, {0.05f, 0.78f}, {0.95f, 0.95f});
    Nest(*c.mTmpConfirmTips, anim, {0.05f, 0.35f}, {0.95f, 0.75f});
    c.mTmpConfirmTipsTitle->SetRaycastTarget(false);
    c.mTmpConfirmTips->SetRaycastTarget(false);
    Nest(*c.mBtnConfirmTipsConfirm, anim, {0.3f, 0.06f}, {0.7f, 0.28f});
    Nest(*c.mBtnConfirmTipsClose, anim, {0.86f, 0.8f}, {0.98f, 0.97f});
}

void UITips::OnFightPowerChange(FightPowerChangeEvent& message)
{
    CanvasGroup& group = *Comps.mGroupTipsPowerChange;
    // A fade still pending from the last toast would otherwise hide this one early: with a second
    // event after 1 second, the old fade would end 0.7 seconds later.
    KillTweens(&group);
    group.GetGameObject().SetActive(false);

    Comps.mTmpPowerValue->SetText(Game::BigIntegerFormatter::AAFormat(message.NewValue));
    Comps.mTmpDeltaPowerValue->SetText(Game::BigIntegerFormatter::AAFormat(message.DeltaValue));
    const int sign = message.DeltaValue.Sign();
    const Color color = sign < 0 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
    Comps.mTmpDeltaPowerValue->SetColor(color);
    Comps.mImgArrow->SetColor(color);
    // A loss turns the arrow upside down through a y scale of -1, in the same red as the delta.
    Comps.mImgArrow->GetTransform().SetLocalScale({1, float(sign), 1});

    group.SetAlpha(1);
    group.GetGameObject().SetActive(true);
    ObjectRef<CanvasGroup> ref(&group);
    Tweens::Fade(group, 0, ToastFadeSeconds)
        ->SetDelay(ToastShowSeconds)
        .OnComplete(
            [ref]
            {
                if (CanvasGroup* g = ref.Get())
                {
                    g->GetGameObject().SetActive(false);
                }
            });
}

void UITips::OnShowCommonTips(ShowCommonTipsEvent& message)
{
    // Tips do not queue: one that comes while another is on screen is dropped.
    if (commonTipsTween && commonTipsTween->IsActive())
    {
        return;
    }
    CanvasGroup& group = *Comps.mGroupCommonTips;
    RectTransform& rect = *Comps.mRectCommonTips;
    KillTweens(&group);
    KillTweens(&rect);
    group.GetGameObject().SetActive(false);
    // Back to the start, since the last rise left the tip at 400.
    rect.SetAnchoredPosition({0, 0});
    Tweens::AnchorMoveY(rect, CommonTipRiseY, CommonTipRiseSeconds);
    Comps.mTmpCommonTips->SetText(message.Tips);
    group.SetAlpha(1);
    group.GetGameObject().SetActive(true);
    TweenHandle fade = Tweens::Fade(group, 0, ToastFadeSeconds);
    fade->SetDelay(ToastShowSeconds).OnComplete(
        [this]
        {
            // Clearing the handle lets the next tip in: one raised 1 second after the last is
            // dropped, one raised after 2 seconds is shown.
            commonTipsTween.reset();
            Comps.mGroupCommonTips->GetGameObject().SetActive(false);
        });
    commonTipsTween = std::move(fade);
}

void UITips::OnShowConfirmTips(ShowComfirmTipsEvent& message)
{
    TweenAnimation& anim = *Comps.mDAnimConfirmTipsPanel;
    anim.GetTransform().SetLocalScale({1, 1, 1});
    // A listener left from a close that was cut short would run when the opening animation ends
    // and hide the new dialog.
    anim.OnStepComplete().RemoveAllListeners();
    Comps.mTransConfirmTips->GetGameObject().SetActive(true);
    anim.Restart();

    Comps.mTmpConfirmTipsTitle->SetText(message.Title);
    Comps.mTmpConfirmTips->SetText(message.Tips);
    // A dialog raised over another takes its place, and the earlier action is lost without
    // running.
    onConfirm = message.OnConfirm;
    maskIsConfirm = message.MaskIsConfirm;
    closing = false;
    Comps.mBtnConfirmTipsClose->GetGameObject().SetActive(message.ShowClose);
}

void UITips::OnBackdrop()
{
    if (maskIsConfirm)
    {
        OnConfirm();
    }
    else
    {
        OnBtnCloseClicked();
    }
}

void UITips::OnConfirm() { CloseDialog(&UITips::ConfirmEnd); }

void UITips::OnBtnCloseClicked() { CloseDialog(&UITips::CloseEnd); }

void UITips::CloseDialog(void (UITips::*end)())
{
    TweenAnimation& anim = *Comps.mDAnimConfirmTipsPanel;
    // From here IsConfirmShown is false, though the panel is still on screen.
    closing = true;
    anim.GetTransform().SetLocalScale({1, 1, 1});
    anim.OnStepComplete().SetListener([this, end] { (this->*end)(); });
    anim.PlayBackwards();
    // A panel with nothing to animate never reports an end: finish at once.
    if (!anim.GetTween())
    {
        anim.OnStepComplete().RemoveAllListeners();
        (this->*end)();
    }
}

void UITips::ConfirmEnd()
{
    // The dialog is hidden before the action runs, so a dialog the action raises stays up.
    std::function<void()> action = std::move(onConfirm);
    // A moved-from std::function has no specified content, so it is emptied by hand. Holding the
    // action in a local also lets it raise a dialog that stores a new onConfirm.
    onConfirm = nullptr;
    CloseEnd();
    if (action)
    {
        action();
    }
}

// The common end of both answers, since ConfirmEnd calls it too. A plain close leaves onConfirm
// set until the next dialog overwrites it.
void UITips::CloseEnd()
{
    Comps.mDAnimConfirmTipsPanel->OnStepComplete().RemoveAllListeners();
    Comps.mTransConfirmTips->GetGameObject().SetActive(false);
    closing = false;
}

}  // namespace Ostrand::UI
