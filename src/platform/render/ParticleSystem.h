#pragma once

#include "platform/Color.h"
#include "platform/Component.h"

namespace Ostrand::Platform
{

// A particle effect's state: playing or not, emission, speed and start colour. With
// PlayOnAwake it starts each time it becomes enabled, as pooled effects expect.
class ParticleSystem final : public Behaviour
{
    OSTRAND_COMPONENT(ParticleSystem)
public:
    bool PlayOnAwake = true;
    bool EmissionEnabled = true;
    // Speed of the simulation (the battle's speed-up sets it).
    float SimulationSpeed = 1;
    Color StartColor = Color::White();

    void Play();
    void Stop(bool clear = false);
    void Clear() { ++clears; }
    bool IsPlaying() const { return playing; }
    int PlayCount() const { return plays; }
    int ClearCount() const { return clears; }

    void OnEnable() override;
    void OnDisable() override { playing = false; }

private:
    bool playing = false;
    int plays = 0;
    int clears = 0;
};

}  // namespace Ostrand::Platform
