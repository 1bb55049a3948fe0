/*
 * Records which clip is current, whether it plays and how many starts succeeded; an empty name is
 * refused and leaves all three unchanged.
 */
#include "platform/render/ClipAnimation.h"

namespace Ostrand::Platform
{

bool ClipAnimation::Play()
{
    return Play(DefaultClip);
}

bool ClipAnimation::Play(std::string_view clip)
{
    if (clip.empty())
    {
        return false;
    }
    m_Current = clip;
    m_Playing = true;
    ++m_Plays;
    return true;
}

void ClipAnimation::OnEnable()
{
    if (PlayAutomatically)
    {
        Play();
    }
}

}  // namespace Ostrand::Platform
