#include "ui/shell/UITips.h"

#include "core/events/UIControlEvents.h"
#include "platform/StandIn.h"

namespace Ostrand::UI
{

using Game::ShowComfirmTipsEvent;
using Game::ShowCommonTipsEvent;

bool UITips::Confirm()
{
    if (m_Dialogs.empty())
    {
        return false;
    }
    ConfirmDialog dialog = std::move(m_Dialogs.front());
    m_Dialogs.pop_front();
    if (dialog.OnConfirm)
    {
        dialog.OnConfirm();
    }
    return true;
}

void UITips::OnCreate()
{
    Platform::StandIn("UITips");
    m_Events.Add<ShowComfirmTipsEvent>(
        [this](ShowComfirmTipsEvent& message)
        {
            m_Dialogs.push_back(
                {message.Title, message.Tips, message.OnConfirm, message.MaskIsConfirm, message.ShowClose});
        });
    m_Events.Add<ShowCommonTipsEvent>(
        [this](ShowCommonTipsEvent& message)
        {
            constexpr std::size_t Kept = 20;
            m_CommonTips.push_back(message.Tips);
            if (m_CommonTips.size() > Kept)
            {
                m_CommonTips.pop_front();
            }
        });
}

}  // namespace Ostrand::UI
