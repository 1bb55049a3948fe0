/*
 * Tracks whether the effect plays and counts its starts; Play called while already playing counts
 * as another start.
 */
#include "platform/render/ParticleSystem.h"

namespace Ostrand::Platform
{

void ParticleSystem::Play()
{
    m_Playing = true;
    ++m_Plays;
}

void ParticleSystem::Stop(bool clear)
{
    m_Playing = false;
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
