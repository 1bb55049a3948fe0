#pragma once

#include <vector>

#include "platform/EventBus.h"
#include "platform/Object.h"
#include "platform/Vector.h"

namespace Ostrand::GameMarket
{

class MarketWorkbenchView;

// One workbench of the scene: its level and site bits as the rules last announced them, which
// worker holds each site, and its view.
class MarketWorkbench
{
public:
    static constexpr std::size_t SiteCapacity = 32;

    MarketWorkbench() = default;
    MarketWorkbench(const MarketWorkbench&) = delete;
    MarketWorkbench& operator=(const MarketWorkbench&) = delete;
    // The kept view forgets this model (the scene outlives the visit's models).
    ~MarketWorkbench();

    int Type = 0;
    int Level = 0;
    int SiteState = 0;
    // Per site: the worker there, -1 when free; grows as sites are first used.
    std::vector<int> DoingWorkerIds;
    MarketWorkbenchView* View = nullptr;

    void Init(int type, int level, int siteState, MarketWorkbenchView* view);
    // Opens the workbench's frames (the market screen hears it).
    void OnClick(Platform::Vector2 screenPos);

    // The site the worker holds, else -1.
    int SiteOf(int workerId) const;
    // A claim (workerId >= 0) takes a free site, padding the list with free sites up to it; a
    // release (-1) frees it.
    void SetSiteWorker(int index, int workerId);

private:
    void RefreshView();

    Platform::ListenerGroup m_Events;
    Platform::ObjectRef<MarketWorkbenchView> m_ViewRef;
};

}  // namespace Ostrand::GameMarket
