#pragma once

#include <string>

#include "core/events/EventMessage.h"

namespace Ostrand::Game
{

// The button-sound message of the shell's buttons: a SoundType member name or number.
struct ButtongSoundPlayEvent : EventMessage<ButtongSoundPlayEvent>
{
    std::string SoundType = "CommonTouch";
};

}  // namespace Ostrand::Game
