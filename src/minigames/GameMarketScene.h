#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"

namespace Ostrand::GameMarket
{

class MarketDeskView;

// The holder of the market scene: its camera, the counter, and the parents of the four workbench
// views (index = type), the worker views (index = hiring order) and the customer views.
class GameMarketScene final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(GameMarketScene)
public:
    Platform::ObjectRef<Platform::Camera> Camera;
    Platform::ObjectRef<GameMarket::MarketDeskView> MarketDeskView;
    Platform::ObjectRef<Platform::Transform> WorkbenchParent;
    Platform::ObjectRef<Platform::Transform> WorkerParent;
    Platform::ObjectRef<Platform::Transform> ConsumerParent;

    void OnCloned(const Platform::CloneMap& map) override
    {
        Camera = map.Remap(Camera);
        MarketDeskView = map.Remap(MarketDeskView);
        WorkbenchParent = map.Remap(WorkbenchParent);
        WorkerParent = map.Remap(WorkerParent);
        ConsumerParent = map.Remap(ConsumerParent);
    }
};

}  // namespace Ostrand::GameMarket
