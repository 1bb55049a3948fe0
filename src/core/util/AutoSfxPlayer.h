#pragma once

#include <optional>
#include <vector>

#include "config/enums/SoundType.h"
#include "platform/Component.h"

namespace Ostrand::Game
{

// Plays its sounds once each time it is enabled: an effect's sound cues. A cue with a delay waits on
// unscaled time, at the battle's speed while a battle exists. Outside the running game it plays
// nothing.
class AutoSfxPlayer final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(AutoSfxPlayer)
public:
    struct Setting
    {
        ::Cfg::SoundType SoundType = ::Cfg::SoundType::None;
        float DelayTime = 0.0f;  // seconds
    };

    // What the layers above tell it, so this component needs none of them: whether the running game
    // exists, and the battle's logic time scale while a battle exists. Unset, there is neither.
    using GameQuery = bool (*)();
    using BattleTimeScaleQuery = std::optional<float> (*)();
    static void SetGameQuery(GameQuery query);
    static void SetBattleTimeScaleQuery(BattleTimeScaleQuery query);

    AutoSfxPlayer() { RequestUpdates(); }
    AutoSfxPlayer(const AutoSfxPlayer& other) : Behaviour(other), Settings(other.Settings) { RequestUpdates(); }

    std::vector<Setting> Settings{Setting{}};

    bool Played() const { return played; }

    void OnEnable() override { played = false; }
    void Update() override;
    void Play();

    // Makes "AutoSfxPlayer" known to the layout reader, with "settings": a list of
    // {"soundType": name, "delayTime": seconds}. Idempotent.
    static void RegisterLayoutKind();

private:
    bool played = false;
};

}  // namespace Ostrand::Game
