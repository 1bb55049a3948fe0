#include "core/util/TrailAutoClear.h"

#include "platform/GameObject.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/LayoutJson.h"

namespace Ostrand::Game
{

TrailAutoClear::TrailAutoClear()
{
    // Start runs only for behaviours that take frames.
    RequestUpdates();
}

void TrailAutoClear::Start()
{
    m_Trails.clear();
    // Inactive children too: a pooled effect may switch parts on after its first frame.
    for (Platform::TrailRenderer* trail : GetGameObject().GetComponentsInChildren<Platform::TrailRenderer>(true))
    {
        m_Trails.emplace_back(trail);
    }
}

void TrailAutoClear::ClearTrail()
{
    for (const auto& trail : m_Trails)
    {
        if (Platform::TrailRenderer* live = trail.Get())
        {
            live->Clear();
        }
    }
}

void TrailAutoClear::RegisterLayoutKind()
{
    Platform::LayoutJson::Register<TrailAutoClear>("TrailAutoClear");
}

}  // namespace Ostrand::Game
