#include "platform/render/ParticleSystem.h"

namespace Ostrand::Platform
{

void ParticleSystem::Play()
{
    playing = true;
    ++plays;
}

void ParticleSystem::Stop(bool clear)
{
    playing = false;
    if (clear)
    {
        Clear();
    }
}

void ParticleSystem::OnEnable()
{
    if (PlayOnAwake)
    {
        Play();
    }
}

}  // namespace Ostrand::Platform
