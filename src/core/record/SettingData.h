#pragma once

namespace Ostrand::Game
{

// The player's switches: 1 is on.
struct SettingData
{
    int Music = 1;
    int Sound = 1;
    int Shake = 1;
    // Power-saving mode: the main screen may switch to its power-saving view when idle.
    int Power = 1;
    int Language = 0;

    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("Music", s.Music);
        v("Sound", s.Sound);
        v("Shake", s.Shake);
        v("Power", s.Power);
        v("Language", s.Language);
    }
    bool operator==(const SettingData&) const = default;
};

}  // namespace Ostrand::Game
