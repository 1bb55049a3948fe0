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
    m_Events.Add<UILoadingUpdateTipsEvent>(
        [this](UILoadingUpdateTipsEvent& message)
        {
            const float start = message.StartProgress != -1 ? message.StartProgress : m_Progress;
            if (message.UpTipsId != -1)
            {
                m_UpTipsId = message.UpTipsId;
            }
            if (message.DownTipsId != -1)
            {
                m_DownTipsId = message.DownTipsId;
            }
            RunTo(start, message.EndProgress, message.ProgressTime, message.OnProgressOver);
        });
}

void UILoading::OnOpen()
{
    const Platform::UserData& data = UserDatas();
    const float seconds = data.Get<float>(2, -1.0f);
    m_UpTipsId = data.Get<int>(3, 0);
    m_DownTipsId = data.Get<int>(4, 0);
    RunTo(data.Get<float>(0, 0.0f), data.Get<float>(1, 1.0f), seconds == -1.0f ? 120.0f : seconds, nullptr);
}

void UILoading::OnUpdate()
{
    if (m_Elapsed >= m_Duration && !m_OnProgressOver)
    {
        return;
    }
    m_Elapsed += static_cast<float>(Platform::Time::UnscaledDeltaTime());
    const float share = m_Duration > 0 ? std::min(m_Elapsed / m_Duration, 1.0f) : 1.0f;
    m_Progress = m_From + (m_To - m_From) * share;
    if (share >= 1.0f && m_OnProgressOver)
    {
        std::function<void()> over = std::move(m_OnProgressOver);
        m_OnProgressOver = nullptr;
        over();
    }
}

void UILoading::OnClose()
{
    m_OnProgressOver = nullptr;
}

void UILoading::RunTo(float start, float end, float seconds, std::function<void()> onOver)
{
    m_Progress = m_From = start;
    m_To = end;
    m_Duration = seconds;
    m_Elapsed = 0;
    m_OnProgressOver = std::move(onOver);
}

}  // namespace Ostrand::UI
