#pragma once

#include <string>
#include <utility>

#include "platform/EventBus.h"

namespace Ostrand::Game
{

// The button-sound message of the shell's buttons: a SoundType member name or number.
struct ButtongSoundPlayEvent
{
    std::string SoundType = "CommonTouch";

    static void SendEventMessage(std::string soundType)
    {
        ButtongSoundPlayEvent message{std::move(soundType)};
        Platform::EventBus::Current().Send(message);
    }
};

}  // namespace Ostrand::Game
