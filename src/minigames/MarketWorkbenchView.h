#pragma once

#include <vector>

#include "platform/BoxCollider2D.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/Vector.h"
#include "platform/render/ClipAnimation.h"

namespace Ostrand::GameMarket
{

class MarketWorkbench;

// One site of a workbench: its unlock offer, its box before unlocking, the bed, the working look.
class MarketWorkbenchBedView final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(MarketWorkbenchBedView)
public:
    Platform::ObjectRef<Platform::GameObject> UnlockRect;
    Platform::ObjectRef<Platform::GameObject> UnlockBox;
    Platform::ObjectRef<Platform::GameObject> Bed;
    Platform::ObjectRef<Platform::GameObject> BedLightIcon;
    Platform::ObjectRef<Platform::ClipAnimation> BedAnim;
    Platform::ObjectRef<Platform::GameObject> BedWorkingEff;
    Platform::ObjectRef<Platform::GameObject> UnlockEff;

    // Every part hidden but the light icon.
    void Clear();
    void OnCloned(const Platform::CloneMap& map) override;
};

// The view of one workbench: its sites, the hint arrow, and the tap that opens its frames.
class MarketWorkbenchView final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(MarketWorkbenchView)
public:
    MarketWorkbenchView() = default;
    // A copy is a view of no workbench yet.
    MarketWorkbenchView(const MarketWorkbenchView& other);

    Platform::ObjectRef<Platform::GameObject> Listener;
    Platform::ObjectRef<Platform::GameObject> Arrow;
    Platform::ObjectRef<Platform::Transform> BedParent;
    std::vector<Platform::ObjectRef<MarketWorkbenchBedView>> BedViews;
    std::vector<Platform::ObjectRef<Platform::Transform>> WorkerPos;
    Platform::ObjectRef<Platform::BoxCollider2D> refBoxCollider2D;
    MarketWorkbench* model = nullptr;

    void Init(MarketWorkbench* workbench);
    void Refresh();
    // Restarts the unlock effect of a site.
    void ShowEffect(int index);
    void SwitchWorking(int index, bool enable);
    // The world position of the worker place at a site; the workbench's own position for a site
    // the layout lacks.
    Platform::Vector2 GetWorkerPos(int index) const;
    int WorkerPosCount() const { return static_cast<int>(WorkerPos.size()); }
    // The tap: the bed bounces, the touch sound plays, the workbench hears where.
    void OnClick();

    void OnCloned(const Platform::CloneMap& map) override;

private:
    MarketWorkbenchBedView* Site(int index) const;
};

}  // namespace Ostrand::GameMarket
