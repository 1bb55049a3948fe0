#include "ui/shell/UIOpenShow.h"

#include "platform/StandIn.h"
#include "platform/ui/WindowStack.h"

namespace Ostrand::UI
{

void UIOpenShow::OnOpen()
{
    Platform::StandIn("UIOpenShow");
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
    playing = false;
    Platform::WindowStack::Current()->CloseWindow<UIOpenShow>();
    if (std::function<void()> over = std::move(onOver))
    {
        onOver = nullptr;
        over();
    }
}

}  // namespace Ostrand::UI
