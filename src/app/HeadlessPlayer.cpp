#include "HeadlessPlayer.h"

#include "ui/shell/UITips.h"
#include "core/patch/PatchOperation.h"
#include "core/patch/PatchWindow.h"
#include "core/startup/Boot.h"
#include "platform/GameObject.h"
#include "platform/TypeName.h"
#include "platform/ui/Button.h"
#include "platform/ui/WindowStack.h"

namespace Ostrand::App
{

using namespace Platform;

HeadlessPlayer::HeadlessPlayer(double answerDelaySeconds, Say say)
    : m_Delay(answerDelaySeconds), m_Say(std::move(say))
{
}

bool HeadlessPlayer::FindWaiting(std::string& what, std::function<void()>& press) const
{
    const Boot::Boot* boot = Boot::Boot::Current();
    if (boot != nullptr && boot->Patch())
    {
        const auto* window = boot->Patch()->Machine().GetBlackboard<ObjectRef<GameObject>>("PatchWindow");
        const GameObject* object = window ? window->Get() : nullptr;
        if (const Boot::PatchWindow* patch = object ? object->GetComponent<Boot::PatchWindow>() : nullptr)
        {
            // The newest box lies on top.
            for (auto it = patch->MessageBoxes().rbegin(); it != patch->MessageBoxes().rend(); ++it)
            {
                Boot::PatchWindow::MessageBox* box = it->get();
                if (box->ActiveSelf())
                {
                    what = "message box: " + box->Content();
                    press = [box]
                    {
                        if (Button* button = box->ButtonOK())
                        {
                            button->OnClick().Invoke();
                        }
                    };
                    return true;
                }
            }
        }
    }
    if (WindowStack* stack = WindowStack::Current())
    {
        // Looked up every frame: the name is made once.
        static const std::string tipsName = TypeName<UI::UITips>();
        if (auto* tips = dynamic_cast<UI::UITips*>(stack->GetWindow(tipsName)); tips && tips->IsConfirmShown())
        {
            what = "confirm: " + tips->Comps.mTmpConfirmTips->GetText();
            press = [tips] { tips->Comps.mBtnConfirmTipsConfirm->OnClick().Invoke(); };
            return true;
        }
    }
    return false;
}

void HeadlessPlayer::Look(double now)
{
    std::string what;
    std::function<void()> press;
    if (!FindWaiting(what, press))
    {
        m_WaitingSince = -1;
        m_WaitingFor.clear();
        return;
    }
    if (m_WaitingSince < 0 || what != m_WaitingFor)
    {
        m_WaitingSince = now;
        m_WaitingFor = what;
        m_Say(what);
        return;
    }
    if (now - m_WaitingSince >= m_Delay)
    {
        m_WaitingSince = -1;
        m_WaitingFor.clear();
        press();
    }
}

}  // namespace Ostrand::App
