/*
 * Hooks one stepping function into the timers phase of the current engine. Ensure compares that
 * engine's serial with the one last bound and adds the hook only when they differ, so repeated
 * calls cost a comparison; IsBound asks the same question without adding anything.
 */
#include "platform/PresentationClock.h"

#include "platform/Engine.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/tween/TweenEngine.h"

#include <cstdint>

namespace Ostrand::Platform
{

namespace
{

// The engine that carries the hook, by serial: engines made one after another may share an
// address.
std::uint64_t BoundSerial = 0;

void Step()
{
    // Step is reached only as an engine's frame hook, hence no null check here, while the tween
    // engine and the mixer may be absent.
    const FrameTime& time = Engine::Current()->GetTime();
    if (TweenEngine* tweens = TweenEngine::CurrentIfAny())
    {
        tweens->Update(time.DeltaTime(), time.UnscaledDeltaTime());
    }
    SkeletonComponent::StepAll(time.DeltaTime());
    if (AudioMixer* mixer = AudioMixer::CurrentIfAny())
    {
        mixer->Update(time.UnscaledDeltaTime());
    }
}

}  // namespace

void PresentationClock::Ensure()
{
    Engine* engine = Engine::Current();
    if (!engine || engine->Serial() == BoundSerial)
    {
        return;
    }
    BoundSerial = engine->Serial();
    engine->AddFrameHook(FramePhase::Timers, Step);
}

bool PresentationClock::IsBound()
{
    const Engine* engine = Engine::Current();
    return engine && engine->Serial() == BoundSerial;
}

}  // namespace Ostrand::Platform
