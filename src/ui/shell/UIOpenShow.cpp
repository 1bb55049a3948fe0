#include "ui/shell/UIOpenShow.h"

#include "platform/StandIn.h"
#include "platform/ui/WindowStack.h"

namespace Ostrand::UI
{

void UIOpenShow::OnOpen()
{
    Platform::StandIn("UIOpenShow");
    m_OnOver = UserDatas().Get<std::function<void()>>(0);
    m_Playing = true;
}

void UIOpenShow::OnUpdate()
{
    // Headless the show has no length: it ends on its first frame.
    if (!m_Playing)
    {
        return;
    }
    m_Playing = false;
    Platform::WindowStack::Current()->CloseWindow<UIOpenShow>();
    if (std::function<void()> over = std::move(m_OnOver))
    {
        m_OnOver = nullptr;
        over();
    }
}

}  // namespace Ostrand::UI
