#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

#include <vector>

namespace Ostrand::Platform
{
class TrailRenderer;
}

namespace Ostrand::Game
{

// On pooled effects with trails: lists the trail renderers under its object on its first frame
// and clears them when it is disabled (the effect goes back to its pool) or when asked, so the
// effect reappears without the trail it left last time.
class TrailAutoClear final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(TrailAutoClear)
public:
    TrailAutoClear();
    // A copy lists the trails of its own object on its own first frame.
    TrailAutoClear(const TrailAutoClear& other) : Behaviour(other) {}

    // Clears every listed trail; before the first frame none is listed, and nothing happens.
    void ClearTrail();
    size_t TrailCount() const { return m_Trails.size(); }

    void Start() override;
    void OnDisable() override { ClearTrail(); }

    // Makes "TrailAutoClear" known to the layout reader. Idempotent.
    static void RegisterLayoutKind();

private:
    std::vector<Platform::ObjectRef<Platform::TrailRenderer>> m_Trails;
};

}  // namespace Ostrand::Game
