#include "ui/shell/UITips.h"

#include "core/events/UIControlEvents.h"
#include "platform/StandIn.h"

namespace Ostrand::UI
{

using Game::ShowComfirmTipsEvent;
using Game::ShowCommonTipsEvent;

bool UITips::Confirm()
{
    if (dialogs.empty())
    {
        return false;
    }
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
    Platform::StandIn("UITips");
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
            if (commonTips.size() > Kept)
            {
                commonTips.pop_front();
            }
        });
}

}  // namespace Ostrand::UI
