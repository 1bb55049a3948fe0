#pragma once

#include "platform/Component.h"
#include "platform/render/AnimationTracks.h"
#include "platform/render/Skeleton.h"

#include <string>
#include <string_view>

namespace Ostrand::Platform
{

// A skeletal animation on a scene object: the skeleton data it shows, the posed skeleton and its
// animation tracks. The engine clock advances every active and enabled one once a frame on
// scaled time (StepAll); nothing is drawn.
class SkeletonComponent : public Behaviour
{
public:
    SkeletonComponent();
    // A copy (of a template) keeps the data, skin, scale and speed, and starts with empty tracks.
    SkeletonComponent(const SkeletonComponent& other);
    ~SkeletonComponent() override;

    // Gives the component its data (the loaded asset) and rebuilds it from that data.
    void SetSkeletonData(SkeletonDataHandle data);
    const SkeletonDataHandle& SkeletonDataAsset() const { return m_Data; }
    // The asset path of the data, empty without data.
    const std::string& SkeletonDataPath() const;
    bool IsValid() const { return m_Data != nullptr; }

    // Rebuilds the skeleton and the tracks from the data: setup pose, no skin, no animations.
    void Initialize();
    int InitializeCount() const { return m_Initializations; }
    // Drops the data and everything that came from it.
    void Clear();

    Skeleton& GetSkeleton() { return m_Skeleton; }
    const Skeleton& GetSkeleton() const { return m_Skeleton; }
    AnimationTracks& Tracks() { return m_Tracks; }
    const AnimationTracks& Tracks() const { return m_Tracks; }

    bool HasAnimation(std::string_view name) const { return m_Data && m_Data->FindAnimation(name); }
    // Speed of the animations; 0 pauses them.
    float TimeScale() const { return m_Tracks.TimeScale; }
    void SetTimeScale(float scale) { m_Tracks.TimeScale = scale; }

    // Advances this skeleton by dt seconds of frame time (scaled by its time scale).
    void Step(double dt) { m_Tracks.Update(dt); }
    // Advances every active and enabled skeleton, in the order they were made.
    static void StepAll(double dt);

private:
    SkeletonDataHandle m_Data;
    Skeleton m_Skeleton;
    AnimationTracks m_Tracks;
    int m_Initializations = 0;
};

// A skeleton in the scene (battle units, effects, the mine's figures).
class SkeletonView final : public SkeletonComponent
{
    OSTRAND_COMPONENT(SkeletonView)
};

// A skeleton drawn as part of a UI canvas.
class SkeletonGraphic final : public SkeletonComponent
{
    OSTRAND_COMPONENT(SkeletonGraphic)
public:
    // Lets attachments from several atlases (remapped equipment) show at once.
    bool AllowMultipleCanvasRenderers = false;
};

}  // namespace Ostrand::Platform
