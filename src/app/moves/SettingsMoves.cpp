/*
 * Plays one scripted visit to the settings as a state machine. g_Step holds the step whose turn it
 * is, and a finder returns false unless one of its steps is current and the window it needs is
 * there. When it can move, it fills the target with a node and mostly a callback that advances the
 * step, so a move that was offered but not tapped is simply offered again. Looking is not free of
 * effects: the input fields are filled and the rename can be skipped before any tap. The step is
 * kept in a static, so a finished visit does not start over.
 */
#include "SettingsMoves.h"

#include "app/MoveHelpers.h"
#include "core/data/DataMgrCore.h"
#include "platform/Time.h"
#include "platform/ui/LoopScrollRect.h"
#include "ui/events/UIServerChoose.h"
#include "ui/events/UISetting.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/UIMenu.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::App::Settings
{

using namespace Platform;

namespace
{

// The visit's steps, one after another; a session makes the visit once.
enum class Step
{
    // The order is the order of play, because Next() adds one to the value. A new step needs a
    // finder that advances it, or the visit stops there.
    OpenMenu,
    OpenSettings,
    OwnCard,
    // Skipped together with RenameConfirm when the player already has a name.
    Rename,
    RenameConfirm,
    CopyId,
    SettingsTab,
    VibrationOff,
    VibrationBack,
    CodePanel,
    SendCode,
    SendAgain,
    ServerList,
    CurrentServer,
    CloseServers,
    CloseSettings,
    CloseMenu,
    // No finder asks for this step, so the visit rests here.
    Done,
};

Step g_Step = Step::OpenMenu;
// Unscaled time at which a code was last sent; read before the second send.
double g_CodeSentAt = 0;
// The visit waits until the first minutes of a new account (its guide) are behind it.
constexpr double StartAfterSeconds = 120;
// The second try of the code waits for the first answer and its reward window.
constexpr double CodeRetrySeconds = 5;
constexpr const char* NewName = "Ostrander";

void Next()
{
    // RenameConfirm is 4, so one more gives CopyId, 5. Taps are handed out for steps before Done.
    g_Step = static_cast<Step>(static_cast<int>(g_Step) + 1);
}

UI::UISetting* ShownSettings(const UIWindow* window)
{
    // The const is dropped because some finders type into the window's fields. A window whose
    // close button is not shown counts as no settings, so the settings moves wait for it.
    auto* settings = const_cast<UI::UISetting*>(dynamic_cast<const UI::UISetting*>(window));
    return settings != nullptr && Shows(settings->Comps.mBtnClose) ? settings : nullptr;
}

const Game::AccountData* Record()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr ? core->Data() : nullptr;
}

// A tap on `node` that moves the visit on once it lands.
bool TapAndNext(Component* node, MoveTarget& target)
{
    if (!Shows(node))
    {
        return false;
    }
    target.Node = &node->GetGameObject();
    // The step advances in the callback, not here: a finder may be asked many times before its tap
    // lands, and advancing on each look would skip steps.
    target.OnTapped = [] { Next(); };
    return true;
}

}  // namespace

bool FindOpenMenu(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIMain* main = UI::UniWindowHelper::GetWindow<UI::UIMain>();
    // The window passed in is the tab bar, but the menu button belongs to the main window below
    // it, which is therefore fetched and checked for visibility on its own.
    if (g_Step != Step::OpenMenu || dynamic_cast<const UI::UIMainTab*>(window) == nullptr || main == nullptr ||
        !main->Visible() || Time::UnscaledTime() < StartAfterSeconds || !Shows(main->Comps.mBtnMenu))
    {
        return false;
    }
    return TapAndNext(main->Comps.mBtnMenu, target);
}

bool FindOpenSettings(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* menu = dynamic_cast<const UI::UIMenu*>(window);
    return g_Step == Step::OpenSettings && menu != nullptr && TapAndNext(menu->Comps.mBtnSetting, target);
}

bool FindOwnCard(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    UI::UISetting* settings = ShownSettings(window);
    if (g_Step != Step::OwnCard || settings == nullptr)
    {
        return false;
    }
    // The card's tab, also when the window was left on the other one.
    return TapAndNext(settings->Comps.mBtntab0, target);
}

bool FindRename(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    UI::UISetting* settings = ShownSettings(window);
    if (g_Step != Step::Rename || settings == nullptr)
    {
        return false;
    }
    const Game::AccountData* record = Record();
    // A missing record takes the same path as an existing name. This look offers nothing;
    // FindCopyId can answer once the step has changed.
    if (record == nullptr || !record->NickName.empty())
    {
        // Only the free first rename: a named player keeps the name.
        g_Step = Step::CopyId;
        return false;
    }
    return TapAndNext(settings->Comps.mSubTabPlayInfoCompsTabPlayInfo.mBtnPlayerName, target);
}

bool FindRenameConfirm(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    UI::UISetting* settings = ShownSettings(window);
    // The panel belongs to the name button tapped in the step before; until it shows, the move
    // waits.
    if (g_Step != Step::RenameConfirm || settings == nullptr || !Shows(settings->Comps.mTransChangeNamePanel))
    {
        return false;
    }
    // The name typed into the field before the tap.
    if (settings->Comps.mInputNewName->GetText().empty())
    {
        // Runs on the look, not on the tap. Text already in the field is kept, so repeated looks
        // do not write it again.
        settings->Comps.mInputNewName->SetText(NewName);
    }
    return TapAndNext(settings->Comps.mBtnChangeName, target);
}

bool FindCopyId(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    UI::UISetting* settings = ShownSettings(window);
    return g_Step == Step::CopyId && settings != nullptr &&
           TapAndNext(settings->Comps.mSubTabPlayInfoCompsTabPlayInfo.mBtnPlayerId, target);
}

bool FindSettingsTab(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    UI::UISetting* settings = ShownSettings(window);
    return g_Step == Step::SettingsTab && settings != nullptr && TapAndNext(settings->Comps.mBtntab1, target);
}

bool FindVibration(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    UI::UISetting* settings = ShownSettings(window);
    // One finder serves both steps: the first tap leads to VibrationBack, the second to CodePanel,
    // and the switch ends where it began.
    if ((g_Step != Step::VibrationOff && g_Step != Step::VibrationBack) || settings == nullptr)
    {
        return false;
    }
    UI::ItemToggleComps& shake = settings->Comps.mSubTabSetCompsTabSet.mItemToggleCompsShake;
    // Flipped back only once the knob has arrived, so knob and setting agree afterwards.
    return !shake.IsMoving() && TapAndNext(shake.mGameObject, target);
}

bool FindCodePanel(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    UI::UISetting* settings = ShownSettings(window);
    return g_Step == Step::CodePanel && settings != nullptr &&
           TapAndNext(settings->Comps.mSubTabSetCompsTabSet.mBtnCodeRewards, target);
}

bool FindSendCode(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    UI::UISetting* settings = ShownSettings(window);
    const double now = Time::UnscaledTime();
    // The first send has no wait. If it landed at 200.0, the second is offered from 205.0 on.
    if ((g_Step != Step::SendCode && g_Step != Step::SendAgain) || settings == nullptr ||
        !Shows(settings->Comps.mTransCodeRewardsPanel) ||
        (g_Step == Step::SendAgain && now < g_CodeSentAt + CodeRetrySeconds))
    {
        return false;
    }
    // Checked before both sends, so a field that changed after the first one is filled again.
    if (settings->Comps.mInputCode->GetText() != RunExchangeCode)
    {
        settings->Comps.mInputCode->SetText(RunExchangeCode);
    }
    if (!TapAndNext(settings->Comps.mBtnSendCodeRewards, target))
    {
        return false;
    }
    // Replaces the callback TapAndNext has just set, so it must come after that call. The time is
    // taken when the tap lands, as the wait counts from the send.
    target.OnTapped = []
    {
        g_CodeSentAt = Time::UnscaledTime();
        Next();
    };
    return true;
}

bool FindServerList(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    UI::UISetting* settings = ShownSettings(window);
    if (g_Step != Step::ServerList || settings == nullptr)
    {
        return false;
    }
    if (Shows(settings->Comps.mTransCodeRewardsPanel))
    {
        // The code panel lies over the lower buttons: closed first.
        target.Node = &settings->Comps.mBtnCodeRewardsClose->GetGameObject();
        // No callback is set here: closing the panel leaves the step at ServerList, and a later
        // look goes on to the server button.
        return Shows(settings->Comps.mBtnCodeRewardsClose);
    }
    return TapAndNext(settings->Comps.mSubTabSetCompsTabSet.mBtnServeChoose, target);
}

bool FindCloseSettings(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    UI::UISetting* settings = ShownSettings(window);
    // Its turn comes after CloseServers, whatever the order of the functions here.
    return g_Step == Step::CloseSettings && settings != nullptr && TapAndNext(settings->Comps.mBtnClose, target);
}

bool FindCurrentServer(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* list = dynamic_cast<const UI::UIServerChoose*>(window);
    if (g_Step != Step::CurrentServer || list == nullptr)
    {
        return false;
    }
    // The cell with an active current mark is the one tapped, which keeps the visit from choosing
    // another server. Mark and button are found by node name, so these strings must match the
    // cell's nodes. With no such cell the step stays and the list is searched again on the next
    // look.
    for (Transform* cell : list->Comps.mLVSRectServersInfos->Cells())
    {
        GameObject* mark = cell != nullptr ? FindByName(*cell, "mTransCur") : nullptr;
        GameObject* button = cell != nullptr ? FindByName(*cell, "mBtnSelect") : nullptr;
        if (mark != nullptr && mark->ActiveInHierarchy() && button != nullptr && button->ActiveInHierarchy())
        {
            target.Node = button;
            target.OnTapped = [] { Next(); };
            return true;
        }
    }
    return false;
}

bool FindCloseServers(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* list = dynamic_cast<const UI::UIServerChoose*>(window);
    return g_Step == Step::CloseServers && list != nullptr && TapAndNext(list->Comps.mBtnClose, target);
}

bool FindCloseMenu(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    // The settings opened over the side menu: it is left by a tap beside its panel.
    const auto* menu = dynamic_cast<const UI::UIMenu*>(window);
    return g_Step == Step::CloseMenu && menu != nullptr && TapAndNext(menu->Comps.mOBtnClose, target);
}

}  // namespace Ostrand::App::Settings
