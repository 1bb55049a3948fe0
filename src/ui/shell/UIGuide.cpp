#include "ui/shell/UIGuide.h"

#include <utility>

#include "config/global/CfgGuideStep.h"
#include "core/events/GuideTaskEvents.h"
#include "platform/StandIn.h"
#include "platform/ui/WindowStack.h"

namespace Ostrand::UI
{

void UIGuide::OnOpen()
{
    Platform::StandIn("UIGuide");
    const auto* step = UserDatas().Get<const Cfg::Global::CfgGuideStep*>(0, nullptr);
    m_PendingStepId = step ? step->Id : 0;
}

void UIGuide::OnUpdate()
{
    const int stepId = std::exchange(m_PendingStepId, 0);
    if (stepId == 0)
    {
        return;
    }
    if (Platform::WindowStack* stack = Platform::WindowStack::Current())
    {
        stack->CloseWindow(WindowName());
    }
    Game::GuideStepOverEvent::SendEventMessage(stepId);
}

}  // namespace Ostrand::UI
