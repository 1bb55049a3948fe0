#include "platform/render/SkeletonComponent.h"

#include "platform/Object.h"
#include "platform/PresentationClock.h"

#include <algorithm>
#include <vector>

namespace Ostrand::Platform
{

namespace
{

// Every skeleton component alive, in the order they were made. Never destroyed: a scene torn down
// at exit may still hold components after this file's statics are gone.
std::vector<SkeletonComponent*>& Live()
{
    static auto* live = new std::vector<SkeletonComponent*>();
    return *live;
}

// StepAll passes under way, and whether a skeleton went during one: it leaves a hole in the list
// (so the pass's indices hold) that the outermost pass closes at its end.
int g_Passes = 0;
bool g_Holes = false;

const std::string NoPath;

}  // namespace

SkeletonComponent::SkeletonComponent()
{
    Live().push_back(this);
    PresentationClock::Ensure();
}

SkeletonComponent::SkeletonComponent(const SkeletonComponent& other)
    : Behaviour(other), m_Data(other.m_Data), m_Skeleton(other.m_Data)
{
    m_Skeleton.SetSkin(other.m_Skeleton.SkinName());
    m_Skeleton.ScaleX = other.m_Skeleton.ScaleX;
    m_Skeleton.ScaleY = other.m_Skeleton.ScaleY;
    m_Skeleton.Tint = other.m_Skeleton.Tint;
    m_Tracks.SetData(m_Data);
    m_Tracks.TimeScale = other.m_Tracks.TimeScale;
    m_Tracks.DefaultMix = other.m_Tracks.DefaultMix;
    Live().push_back(this);
    PresentationClock::Ensure();
}

SkeletonComponent::~SkeletonComponent()
{
    if (g_Passes > 0)
    {
        std::replace(Live().begin(), Live().end(), static_cast<SkeletonComponent*>(this),
                     static_cast<SkeletonComponent*>(nullptr));
        g_Holes = true;
        return;
    }
    std::erase(Live(), this);
}

void SkeletonComponent::SetSkeletonData(SkeletonDataHandle value)
{
    m_Data = std::move(value);
    Initialize();
}

const std::string& SkeletonComponent::SkeletonDataPath() const
{
    return m_Data ? m_Data->Path : NoPath;
}

void SkeletonComponent::Initialize()
{
    ++m_Initializations;
    const float scale = m_Tracks.TimeScale;
    const float mix = m_Tracks.DefaultMix;
    // Anew in place: a pooled figure bound again keeps its storage.
    m_Skeleton.Reset(m_Data);
    m_Tracks.Reset();
    m_Tracks.SetData(m_Data);
    m_Tracks.TimeScale = scale;
    m_Tracks.DefaultMix = mix;
}

void SkeletonComponent::Clear()
{
    m_Data.reset();
    Initialize();
}

void SkeletonComponent::StepAll(double dt)
{
    // Completion callbacks may make or destroy skeletons: the ones alive at the start that are still
    // alive are stepped (those made meanwhile are past the end, those gone leave holes). One with
    // nothing on its tracks has nothing to step.
    ++g_Passes;
    std::vector<SkeletonComponent*>& live = Live();
    const std::size_t count = live.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        SkeletonComponent* skeleton = live[i];
        if (skeleton != nullptr && skeleton->m_Tracks.Busy() && skeleton->IsActiveAndEnabled())
        {
            skeleton->Step(dt);
        }
    }
    if (--g_Passes == 0 && g_Holes)
    {
        g_Holes = false;
        std::erase(live, nullptr);
    }
}

}  // namespace Ostrand::Platform
