#pragma once

#include "platform/Component.h"

#include <string>
#include <string_view>

namespace Ostrand::Platform
{

// A clip animation on an object (an icon's bounce, a panel's opening): which clip plays and at
// what speed. With PlayAutomatically the default clip starts again each time the component
// becomes enabled. Clips have no length here: one plays until stopped or replaced.
class ClipAnimation final : public Behaviour
{
    OSTRAND_COMPONENT(ClipAnimation)
public:
    std::string DefaultClip;
    bool PlayAutomatically = true;
    float Speed = 1;

    // Starts the default clip (false without one) or a named clip from its beginning.
    bool Play();
    bool Play(std::string_view clip);
    void Stop() { m_Playing = false; }
    bool IsPlaying() const { return m_Playing; }
    const std::string& CurrentClip() const { return m_Current; }
    int PlayCount() const { return m_Plays; }

    void OnEnable() override;

private:
    std::string m_Current;
    bool m_Playing = false;
    int m_Plays = 0;
};

}  // namespace Ostrand::Platform
