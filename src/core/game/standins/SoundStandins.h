#pragma once

// Stand-in for the sound helper on top of the asset cache: it keeps what it was asked to play.

#include <functional>
#include <vector>

#include "config/enums/SoundType.h"

namespace Ostrand::Game
{

class UniSoundHelper
{
public:
    struct Request
    {
        Cfg::SoundType SoundType;
        int Priority;
        bool Loop;
    };

    // Nothing is played for None (0).
    static int PlaySound(Cfg::SoundType soundType, int priority, bool loop, std::function<void(bool)> onOver)
    {
        (void)onOver;
        if (soundType == Cfg::SoundType::None)
        {
            return 0;
        }
        requests.push_back({soundType, priority, loop});
        return static_cast<int>(requests.size());
    }
    static const std::vector<Request>& Requests() { return requests; }
    static void Clear() { requests.clear(); }

private:
    inline static std::vector<Request> requests;
};

}  // namespace Ostrand::Game
