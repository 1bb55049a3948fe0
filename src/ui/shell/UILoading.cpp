/*
 * Drives a progress bar and two tips from the window's user data and, once open, from update
 * events. OnOpen and OnUpdateTips both end the bar's running tween before starting another, and
 * both pass the upper tip to RefreshTopTipsAnim, which owns the looping dots.
 */
#include "ui/shell/UILoading.h"

#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/WidgetTweens.h"

namespace Ostrand::UI
{

using namespace Platform;
using Game::L10nHelper;
using Game::UILoadingUpdateTipsEvent;

namespace
{

void KillTweens(const void* target) { TweenEngine::Current().Kill(TweenId(target)); }

std::string TipText(int id) { return id != 0 ? L10nHelper::GetLanguage(id) : std::string(); }

}  // namespace

void UILoading::OnCreate()
{
    eventGroup.Add<UILoadingUpdateTipsEvent>([this](UILoadingUpdateTipsEvent& m) { OnUpdateTips(m); });
}

void UILoading::OnOpen()
{
    const Platform::UserData& data = UserDatas();
    Slider& slider = *Comps.mSliderProgress;
    // Killed by target, not by handle: a tween started by an event is not in sliderTween and may
    // still be moving the bar.
    KillTweens(&slider);
    slider.SetValue(data.Get<float>(0, 0.0f));
    float seconds = data.Get<float>(2, -1.0f);
    if (seconds == -1.0f)
    {
        seconds = DefaultSeconds;
    }
    sliderTween = Tweens::Value(slider, data.Get<float>(1, 1.0f), seconds);
    RefreshTopTipsAnim(data.Get<int>(3, 0));
    Comps.mTxtDownTips->SetText(TipText(data.Get<int>(4, 0)));
    Comps.mTxtVer->SetText(std::string());
    Comps.mTxtOpenId->SetText(std::string());
}

void UILoading::OnClose()
{
    if (sliderTween)
    {
        sliderTween->Kill();
        sliderTween.reset();
    }
    StopDots();
}

void UILoading::OnDestroy()
{
    eventGroup.RemoveAll();
    // The dots callback captures this window, so it must not outlive it.
    StopDots();
}

void UILoading::OnUpdateTips(UILoadingUpdateTipsEvent& message)
{
    Slider& slider = *Comps.mSliderProgress;
    KillTweens(&slider);
    // -1 lets the new tween go on from the bar's present value.
    if (message.StartProgress != -1.0f)
    {
        slider.SetValue(message.StartProgress);
    }
    // Not kept in sliderTween: closing the screen does not stop a bar an event started.
    TweenerHandle<float> tween = Tweens::Value(slider, message.EndProgress, message.ProgressTime);
    if (message.OnProgressOver)
    {
        tween->OnComplete(message.OnProgressOver);
    }
    // -1 keeps the shown tip, while 0 clears the upper one and stops its dots.
    if (message.UpTipsId != -1)
    {
        RefreshTopTipsAnim(message.UpTipsId);
    }
    if (message.DownTipsId != -1)
    {
        Comps.mTxtDownTips->SetText(L10nHelper::GetLanguage(message.DownTipsId));
    }
}

void UILoading::StopDots()
{
    if (waitingTween)
    {
        waitingTween->Kill();
        waitingTween.reset();
    }
}

void UILoading::RefreshTopTipsAnim(int id)
{
    StopDots();
    if (id == 0)
    {
        upTipsText.clear();
        Comps.mTxtUpTips->SetText(std::string());
        return;
    }
    upTipsText = L10nHelper::GetLanguage(id);
    Comps.mTxtUpTips->SetText(upTipsText);
    // The value runs from 0 to 3 and v % 3 keeps the index inside the three entries: 0, 1 and 2
    // give one, two and three dots, and the closing 3 wraps to one dot, matching the restart.
    TweenerHandle<int> tween = TweenEngine::Current().Value(
        0, 3, DotsSeconds,
        [this](int v) { Comps.mTxtUpTips->SetText(upTipsText + dots[static_cast<size_t>(v % 3)]); });
    tween->SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
    waitingTween = std::move(tween);
}

}  // namespace Ostrand::UI
