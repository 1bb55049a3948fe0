#pragma once

#include "config/enums/SoundType.h"
#include "platform/audio/AudioMixer.h"

#include <functional>
#include <string>

namespace Ostrand::Game
{

// Plays the sounds of the sound table by their type through the sound module, in the mixer group the
// row names: at once when the clip is cached, otherwise once it has loaded.
class UniSoundHelper
{
public:
    // Button sounds and the main music; other callers pass their own priority.
    static constexpr int ButtonPriority = 128;
    static constexpr int MusicPriority = 256;

    // The serial id of the sound (also of one still waiting for its clip, which StopSound stops);
    // 0 for None, a type without a row, or no sound module.
    static int PlaySound(Cfg::SoundType soundType, int priority, bool loop,
                         std::function<void(bool finished)> onOver = {});
    static void StopSound(int serialId);

    // Loads a clip for the sound module: the cached one at once, else from the default package (none
    // when it cannot be loaded).
    static void LoadClip(const std::string& path, std::function<void(Platform::AudioClipPtr)> done);
    // Makes the sound module load its clips through LoadClip.
    static void InstallClipLoader(Platform::AudioMixer& mixer);
};

}  // namespace Ostrand::Game
