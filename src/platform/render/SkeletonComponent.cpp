#include "platform/render/SkeletonComponent.h"

#include "platform/Object.h"
#include "platform/PresentationClock.h"

#include <algorithm>
#include <vector>

namespace Ostrand::Platform
{

namespace
{

// Every skeleton component alive, in the order they were made.
std::vector<SkeletonComponent*>& Live()
{
    static std::vector<SkeletonComponent*> live;
    return live;
}

const std::string NoPath;

}  // namespace

SkeletonComponent::SkeletonComponent()
{
    Live().push_back(this);
    PresentationClock::Ensure();
}

SkeletonComponent::SkeletonComponent(const SkeletonComponent& other)
    : Behaviour(other), data(other.data), skeleton(other.data)
{
    skeleton.SetSkin(other.skeleton.SkinName());
    skeleton.ScaleX = other.skeleton.ScaleX;
    skeleton.ScaleY = other.skeleton.ScaleY;
    skeleton.Tint = other.skeleton.Tint;
    tracks.SetData(data);
    tracks.TimeScale = other.tracks.TimeScale;
    tracks.DefaultMix = other.tracks.DefaultMix;
    Live().push_back(this);
    PresentationClock::Ensure();
}

SkeletonComponent::~SkeletonComponent()
{
    std::erase(Live(), this);
}

void SkeletonComponent::SetSkeletonData(SkeletonDataHandle value)
{
    data = std::move(value);
    Initialize();
}

const std::string& SkeletonComponent::SkeletonDataPath() const
{
    return data ? data->Path : NoPath;
}

void SkeletonComponent::Initialize()
{
    ++initializations;
    const float scale = tracks.TimeScale;
    const float mix = tracks.DefaultMix;
    skeleton = Skeleton(data);
    tracks = AnimationTracks();
    tracks.SetData(data);
    tracks.TimeScale = scale;
    tracks.DefaultMix = mix;
}

void SkeletonComponent::Clear()
{
    data.reset();
    Initialize();
}

void SkeletonComponent::StepAll(double dt)
{
    // Completion callbacks may make or destroy skeletons; step the ones alive at the start.
    std::vector<ObjectRef<SkeletonComponent>> snapshot(Live().begin(), Live().end());
    for (auto& ref : snapshot)
    {
        if (SkeletonComponent* skeleton = ref.Get(); skeleton && skeleton->IsActiveAndEnabled())
        {
            skeleton->Step(dt);
        }
    }
}

}  // namespace Ostrand::Platform
