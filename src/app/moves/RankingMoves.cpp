/*
 * Steers through the progress ranking, reached by the side menu, and the top ranking, reached from
 * the main screen. A progress look stays due until the close button is tapped, and two bit masks
 * note which kinds were shown and which had their card handled. FindProgressKind and
 * FindProgressCard take turns on these masks: a kind's card comes before the next kind is chosen.
 * The top ranking has its own timer, which restarts when its button is tapped.
 */
#include "RankingMoves.h"

#include <functional>
#include <string>

#include "Protocols.pb.h"
#include "app/MoveHelpers.h"
#include "platform/Time.h"
#include "platform/ui/Dropdown.h"
#include "ui/events/UIProgressRanking.h"
#include "ui/events/UITopRanking.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/UIMenu.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::App::Ranking
{

using namespace Platform;

namespace
{

// The progress rankings are looked through every half hour of game time.
Revisit g_ProgressVisit{1800};
// Starts true so that the first look does not wait for the timer.
bool g_ProgressDue = true;
// The kinds chosen and the cards seen in the current look.
unsigned g_KindsSeen = 0;
// Bit i stands for dropdown value i, so kinds 0 and 2 give 5.
unsigned g_CardsSeen = 0;
Revisit g_EventVisit{600};

bool ProgressDue()
{
    const double now = Time::UnscaledTime();
    // The masks are cleared only when a new look begins. While one is due the timer is not asked,
    // so repeated calls cannot wipe its progress.
    if (!g_ProgressDue && g_ProgressVisit.Due(now))
    {
        g_ProgressDue = true;
        g_KindsSeen = 0;
        g_CardsSeen = 0;
    }
    return g_ProgressDue;
}

const UI::UIMain* ShownMain(const UIWindow* window)
{
    const UI::UIMain* main = UI::UniWindowHelper::GetWindow<UI::UIMain>();
    return dynamic_cast<const UI::UIMainTab*>(window) != nullptr && main != nullptr && main->Visible() ? main : nullptr;
}

}  // namespace

bool FindOpenMenuForRanking(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIMain* main = ShownMain(window);
    if (main == nullptr || !ProgressDue() || !Shows(main->Comps.mBtnMenu))
    {
        return false;
    }
    target.Node = &main->Comps.mBtnMenu->GetGameObject();
    return true;
}

bool FindOpenProgressRanking(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* menu = dynamic_cast<const UI::UIMenu*>(window);
    if (menu == nullptr || !ProgressDue() || !Shows(menu->Comps.mBtnRanking) || Shows(menu->Comps.mTransRankingLock))
    {
        return false;
    }
    target.Node = &menu->Comps.mBtnRanking->GetGameObject();
    return true;
}

bool FindProgressKind(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* ranking = dynamic_cast<const UI::UIProgressRanking*>(window);
    if (ranking == nullptr || ranking->IsOpening() || ranking->IsWaiting() || !ProgressDue())
    {
        return false;
    }
    const Dropdown* dropdown = ranking->Comps.mTmpDdStageType;
    const int value = dropdown->Value();
    // The kind the window opens on is marked too, without having been chosen, so it is not
    // selected again.
    g_KindsSeen |= 1u << value;
    // The card of the shown kind first.
    if ((g_CardsSeen & (1u << value)) == 0 && ranking->Details() != nullptr &&
        ranking->Details()->rankingdatas_size() > 0)
    {
        // Leaves the turn to FindProgressCard. A kind with no details or no entries has no card to
        // wait for and goes straight on.
        return false;
    }
    int next = -1;
    for (int i = 0; i < UI::UIProgressRanking::KindCount; ++i)
    {
        if ((g_KindsSeen & (1u << i)) == 0)
        {
            next = i;
            break;
        }
    }
    if (next < 0)
    {
        return false;
    }
    // Choosing takes two calls: the first expands the dropdown, a later one presses the item in
    // the open list.
    if (!dropdown->IsExpanded())
    {
        target.Node = Shows(dropdown) ? &dropdown->GetGameObject() : nullptr;
        return target.Node != nullptr;
    }
    // The colon ends the number, so "Item 1:" does not also match an item numbered 10.
    const std::string item = "Item " + std::to_string(next) + ":";
    Transform& list = dropdown->ListObject()->GetTransform();
    // A depth-first search that takes the first active object whose name starts with the text. It
    // is a std::function because the lambda has to call itself.
    std::function<GameObject*(Transform&)> find = [&](Transform& at) -> GameObject*
    {
        if (at.GetGameObject().Name().rfind(item, 0) == 0 && at.GetGameObject().ActiveInHierarchy())
        {
            return &at.GetGameObject();
        }
        for (std::size_t i = 0; i < at.ChildCount(); ++i)
        {
            if (GameObject* hit = find(at.GetChild(i)))
            {
                return hit;
            }
        }
        return nullptr;
    };
    target.Node = find(list);
    return target.Node != nullptr;
}

bool FindProgressCard(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* ranking = dynamic_cast<const UI::UIProgressRanking*>(window);
    if (ranking == nullptr || ranking->IsOpening() || ranking->IsWaiting() || !ProgressDue() ||
        ranking->Details() == nullptr || ranking->Comps.mTmpDdStageType->IsExpanded())
    {
        return false;
    }
    const int value = ranking->Comps.mTmpDdStageType->Value();
    if ((g_CardsSeen & (1u << value)) != 0)
    {
        return false;
    }
    for (const UI::ProgressRankInfoComps& slot : ranking->Comps.mProgressRankInfoCompsRanksList)
    {
        if (Shows(slot.mBtnAdd))
        {
            target.Node = &slot.mBtnAdd->GetGameObject();
            // The value is captured by copy, so the bit set is that of the kind whose card was
            // found, even if the dropdown has changed by the time of the tap.
            target.OnTapped = [value] { g_CardsSeen |= 1u << value; };
            return true;
        }
    }
    // No slot offers a button, so the kind is marked without a tap. Otherwise FindProgressKind
    // would keep waiting for this card.
    g_CardsSeen |= 1u << value;
    return false;
}

bool FindCloseProgressRanking(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* ranking = dynamic_cast<const UI::UIProgressRanking*>(window);
    // One bit for each kind: a KindCount of 3 would give 7.
    constexpr unsigned all = (1u << UI::UIProgressRanking::KindCount) - 1;
    // Only kinds are checked, not cards, so FindProgressCard has to be tried first or the last
    // kind's card is skipped. When no look is due the window may close at once.
    if (ranking == nullptr || ranking->IsWaiting() || (ProgressDue() && (g_KindsSeen & all) != all) ||
        !Shows(ranking->Comps.mBtnClose))
    {
        return false;
    }
    target.Node = &ranking->Comps.mBtnClose->GetGameObject();
    target.OnTapped = []
    {
        g_ProgressDue = false;
        g_ProgressVisit.Landed(Time::UnscaledTime());
    };
    return true;
}

bool FindOpenTopRanking(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIMain* main = ShownMain(window);
    if (main == nullptr || !g_EventVisit.Due(Time::UnscaledTime()))
    {
        return false;
    }
    // The Once button is preferred when both show. The casts give both branches one common type.
    const Component* button = Shows(main->Comps.mBtnTROnce) ? static_cast<const Component*>(main->Comps.mBtnTROnce)
                              : Shows(main->Comps.mBtnTRLoop) ? static_cast<const Component*>(main->Comps.mBtnTRLoop)
                                                               : nullptr;
    if (button == nullptr)
    {
        return false;
    }
    target.Node = &button->GetGameObject();
    target.OnTapped = [] { g_EventVisit.Landed(Time::UnscaledTime()); };
    return true;
}

bool FindScoreTask(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* ranking = dynamic_cast<const UI::UITopRanking*>(window);
    if (ranking == nullptr || ranking->IsOpening())
    {
        return false;
    }
    const auto& c = ranking->Comps;
    // One call gives one press, in a fixed order: panel 2, then each task reward, then the round
    // rewards. Closing comes last, when nothing is left to collect.
    if (ranking->ShownPanel() != 2)
    {
        target.Node = Shows(c.mBtntab2) ? &c.mBtntab2->GetGameObject() : nullptr;
        return target.Node != nullptr;
    }
    for (const UI::TopRankingTaskComps& task : c.mTopRankingTaskCompsTaskList)
    {
        if (Shows(task.mBtnGet) && !Shows(task.mTransGo))
        {
            target.Node = &task.mBtnGet->GetGameObject();
            return true;
        }
    }
    if (Shows(c.mBtnGetRoundRewards))
    {
        target.Node = &c.mBtnGetRoundRewards->GetGameObject();
        return true;
    }
    target.Node = Shows(c.mBtnClose) ? &c.mBtnClose->GetGameObject() : nullptr;
    return target.Node != nullptr;
}

}  // namespace Ostrand::App::Ranking
