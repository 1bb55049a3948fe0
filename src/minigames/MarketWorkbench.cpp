/*
 * Keeps one workbench's level and site bits in step with event messages and passes each change on
 * to its view. Init stores the values before it adds the listeners and binds the view, because
 * binding repaints from them at once. The handlers share one bus with the other workbenches, so
 * they filter by Type. Walkers claim and free places through SetSiteWorker, apart from the unlock
 * bits.
 */
#include "minigames/MarketWorkbench.h"

#include "core/events/MarketEvents.h"
#include "core/events/PropsEvents.h"
#include "minigames/MarketWorkbenchView.h"

namespace Ostrand::GameMarket
{

MarketWorkbench::~MarketWorkbench()
{
    // A view that has since been bound to another workbench keeps that binding.
    if (MarketWorkbenchView* view = m_ViewRef.Get(); view != nullptr && view->model == this)
    {
        view->model = nullptr;
    }
}

void MarketWorkbench::Init(int type, int level, int siteState, MarketWorkbenchView* view)
{
    m_ViewRef = view;
    Type = type;
    Level = level;
    SiteState = siteState;
    DoingWorkerIds.clear();
    // Room for every site, so a first use during a step does not allocate.
    DoingWorkerIds.reserve(SiteCapacity);
    View = view;
    m_Events.Add<Game::MarketWorkbenchUnlockEvent>(
        [this](Game::MarketWorkbenchUnlockEvent& message)
        {
            if (message.Type == Type)
            {
                Level = message.Level;
                RefreshView();
            }
        });
    m_Events.Add<Game::MarketWorkbenchUnlockSiteEvent>(
        [this](Game::MarketWorkbenchUnlockSiteEvent& message)
        {
            if (message.Type == Type)
            {
                SiteState = message.SiteState;
                // The repaint comes first because it clears the site's parts, the unlock effect
                // among them; the other way round it would hide the effect just started.
                RefreshView();
                if (View != nullptr)
                {
                    View->ShowEffect(message.SiteIndex);
                }
            }
        });
    m_Events.Add<Game::MarketWorkbenchUpgradeEvent>(
        [this](Game::MarketWorkbenchUpgradeEvent& message)
        {
            if (message.Type == Type)
            {
                Level = message.NewLevel;
                RefreshView();
            }
            else if (message.Type == Type - 1)
            {
                // Workbench 3 repaints when workbench 2 is upgraded: its own level stays, but its
                // unlock offer is asked for again.
                RefreshView();
            }
        });
    m_Events.Add<Game::UIMarketResBarNumUpdateEvent>(
        [this](Game::UIMarketResBarNumUpdateEvent& message)
        {
            if (message.IsCoin)
            {
                RefreshView();
            }
        });
    if (View != nullptr)
    {
        View->Init(this);
    }
}

void MarketWorkbench::RefreshView()
{
    if (View != nullptr)
    {
        View->Refresh();
    }
}

void MarketWorkbench::OnClick(Platform::Vector2 screenPos)
{
    Game::MarketWorkbenchClickedEvent::SendEventMessage(screenPos, Type);
}

int MarketWorkbench::SiteOf(int workerId) const
{
    for (std::size_t i = 0; i < DoingWorkerIds.size(); ++i)
    {
        if (DoingWorkerIds[i] == workerId)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void MarketWorkbench::SetSiteWorker(int index, int workerId)
{
    if (index < 0)
    {
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    if (at < DoingWorkerIds.size())
    {
        // A claim on a site held by another worker is dropped without notice; the holder has to
        // release it with -1 first.
        if (workerId == -1 || DoingWorkerIds[at] == -1)
        {
            DoingWorkerIds[at] = workerId;
        }
        return;
    }
    if (workerId == -1)
    {
        return;
    }
    // A restored worker may claim site 1 before anyone used site 0: the sites between stay free.
    DoingWorkerIds.resize(at, -1);
    // With an empty list, worker 7 claiming site 1 gives {-1, 7}.
    DoingWorkerIds.push_back(workerId);
}

}  // namespace Ostrand::GameMarket
