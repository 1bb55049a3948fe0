#include "ui/shell/UIStageFailedTips.h"

#include "platform/Engine.h"
#include "platform/StandIn.h"
#include "platform/TypeName.h"
#include "platform/ui/WindowStack.h"

namespace Ostrand::UI
{

void UIStageFailedTips::OnOpen()
{
    Platform::StandIn("UIStageFailedTips");
    if (Platform::Engine* engine = Platform::Engine::Current())
    {
        engine->Delayed().Call(0.0, []
                               {
                                   if (Platform::WindowStack* stack = Platform::WindowStack::Current())
                                   {
                                       stack->CloseWindow<UIStageFailedTips>();
                                   }
                               });
    }
}

}  // namespace Ostrand::UI
