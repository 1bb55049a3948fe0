#include "ui/shell/UILoading.h"

#include <algorithm>

#include "core/events/UIControlEvents.h"
#include "platform/StandIn.h"
#include "platform/Time.h"

namespace Ostrand::UI
{

using Game::UILoadingUpdateTipsEvent;

void UILoading::OnCreate()
{
    Platform::StandIn("UILoading");
    events.Add<UILoadingUpdateTipsEvent>(
        [this](UILoadingUpdateTipsEvent& message)
        {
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
    const Platform::UserData& data = UserDatas();
    const float seconds = data.Get<float>(2, -1.0f);
    upTipsId = data.Get<int>(3, 0);
    downTipsId = data.Get<int>(4, 0);
    RunTo(data.Get<float>(0, 0.0f), data.Get<float>(1, 1.0f), seconds == -1.0f ? 120.0f : seconds, nullptr);
}

void UILoading::OnUpdate()
{
    if (elapsed >= duration && !onProgressOver)
    {
        return;
    }
    elapsed += static_cast<float>(Platform::Time::UnscaledDeltaTime());
    const float share = duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
    progress = from + (to - from) * share;
    if (share >= 1.0f && onProgressOver)
    {
        std::function<void()> over = std::move(onProgressOver);
        onProgressOver = nullptr;
        over();
    }
}

void UILoading::OnClose()
{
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

}  // namespace Ostrand::UI
