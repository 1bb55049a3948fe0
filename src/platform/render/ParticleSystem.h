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
    void Clear() { ++m_Clears; }
    bool IsPlaying() const { return m_Playing; }
    int PlayCount() const { return m_Plays; }
    int ClearCount() const { return m_Clears; }

    void OnEnable() override;
    void OnDisable() override { m_Playing = false; }

private:
    bool m_Playing = false;
    int m_Plays = 0;
    int m_Clears = 0;
};

}  // namespace Ostrand::Platform
