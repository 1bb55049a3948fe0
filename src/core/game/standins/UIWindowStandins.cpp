/*
 * Gives the loading screen, the tips window and the opening show their behaviour without drawing
 * anything. UILoading and UITips subscribe to event messages in OnCreate and keep what arrives as
 * state that can be read back. UILoading moves its bar in OnUpdate, and both it and UIOpenShow
 * call a stored action once when they reach their end.
 */
#include "core/game/standins/UIWindowStandins.h"

#include <algorithm>

#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Time.h"
#include "platform/ui/WindowStack.h"

namespace Ostrand::UI
{

using Game::ShowComfirmTipsEvent;
using Game::ShowCommonTipsEvent;
using Game::UILoadingUpdateTipsEvent;

void UILoading::OnCreate()
{
    events.Add<UILoadingUpdateTipsEvent>(
        [this](UILoadingUpdateTipsEvent& message)
        {
            // With the bar at 0.4, a message with start -1 and end 0.8 runs it from 0.4 to 0.8,
            // without a jump.
            const float start = message.StartProgress != -1 ? message.StartProgress : progress;
            if (message.UpTipsId != -1)
            {
                upTipsId = message.UpTipsId;
            }
            if (message.DownTipsId != -1)
            {
                downTipsId = message.DownTipsId;
            }
            RunTo(start, message.EndProgress, message.ProgressTime, message.OnProgressOver);
        });
}

void UILoading::OnOpen()
{
    // The opener passes its values by position: start, end, seconds, upper tip id, lower tip id.
    // Seconds that are absent or -1 become 120.
    const Platform::UserData& data = UserDatas();
    const float seconds = data.Get<float>(2, -1.0f);
    upTipsId = data.Get<int>(3, 0);
    downTipsId = data.Get<int>(4, 0);
    RunTo(data.Get<float>(0, 0.0f), data.Get<float>(1, 1.0f), seconds == -1.0f ? 120.0f : seconds, nullptr);
}

void UILoading::OnUpdate()
{
    // A finished run still goes on while an action is pending, so a run of zero seconds calls its
    // action on the next update.
    if (elapsed >= duration && !onProgressOver)
    {
        return;
    }
    elapsed += static_cast<float>(Platform::Time::UnscaledDeltaTime());
    // Capped at 1 so a long frame cannot overshoot. From 0.4 to 0.8 over 2 seconds, 0.5 seconds
    // give a share of 0.25 and a progress of 0.5.
    const float share = duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
    progress = from + (to - from) * share;
    if (share >= 1.0f && onProgressOver)
    {
        // Emptied before the call, because the action may start a new run whose own action must
        // not be wiped afterwards.
        std::function<void()> over = std::move(onProgressOver);
        onProgressOver = nullptr;
        over();
    }
}

void UILoading::OnClose()
{
    // Closing early drops the action without calling it.
    onProgressOver = nullptr;
}

void UILoading::RunTo(float start, float end, float seconds, std::function<void()> onOver)
{
    progress = from = start;
    to = end;
    duration = seconds;
    elapsed = 0;
    onProgressOver = std::move(onOver);
}

bool UITips::Confirm()
{
    if (dialogs.empty())
    {
        return false;
    }
    // Taken off the queue before its action runs, so the action may queue or confirm further
    // dialogs.
    ConfirmDialog dialog = std::move(dialogs.front());
    dialogs.pop_front();
    if (dialog.OnConfirm)
    {
        dialog.OnConfirm();
    }
    return true;
}

void UITips::OnCreate()
{
    events.Add<ShowComfirmTipsEvent>(
        [this](ShowComfirmTipsEvent& message)
        {
            dialogs.push_back(
                {message.Title, message.Tips, message.OnConfirm, message.MaskIsConfirm, message.ShowClose});
        });
    events.Add<ShowCommonTipsEvent>(
        [this](ShowCommonTipsEvent& message)
        {
            constexpr std::size_t Kept = 20;
            commonTips.push_back(message.Tips);
            // The 21st tip pushes out the oldest one.
            if (commonTips.size() > Kept)
            {
                commonTips.pop_front();
            }
        });
}

void UIOpenShow::OnOpen()
{
    onOver = UserDatas().Get<std::function<void()>>(0);
    playing = true;
}

void UIOpenShow::OnUpdate()
{
    // Headless the show has no length: it ends on its first frame.
    if (!playing)
    {
        return;
    }
    // Cleared first, so the show ends only once.
    playing = false;
    Platform::WindowStack::Current()->CloseWindow<UIOpenShow>();
    if (std::function<void()> over = std::move(onOver))
    {
        onOver = nullptr;
        over();
    }
}

}  // namespace Ostrand::UI
