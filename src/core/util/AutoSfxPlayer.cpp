/*
 * Sends a component's configured sounds once per enabling, at once or after a delay. OnEnable
 * clears the played flag and the next Update calls Play, which asks two process-wide queries
 * whether a game runs and how fast the battle goes. RegisterLayoutKind lets a layout supply the
 * sound list.
 */
#include "core/util/AutoSfxPlayer.h"

#include <string>

#include "core/events/UIControlEvents.h"
#include "platform/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/LayoutJson.h"

namespace Ostrand::Game
{

namespace
{

// Shared by all players; while unset, Play sends nothing.
AutoSfxPlayer::GameQuery gameQuery = nullptr;
AutoSfxPlayer::BattleTimeScaleQuery battleTimeScaleQuery = nullptr;

void SendSound(::Cfg::SoundType sound)
{
    SounndPlayEvent::SendEventMessage(sound, 256, false, nullptr);
}

// An absent key keeps the setting's default, while a present but unreadable one fails with the
// reason in error.
bool ReadSetting(const Platform::LayoutJson::Json& json, AutoSfxPlayer::Setting& setting, std::string& error)
{
    if (!json.is_object())
    {
        error = "every entry of \"settings\" must be an object";
        return false;
    }
    if (json.contains("soundType"))
    {
        const auto& type = json["soundType"];
        std::optional<::Cfg::SoundType> parsed =
            type.is_string() ? ::Cfg::EnumParse<::Cfg::SoundType>(type.get<std::string>()) : std::nullopt;
        if (!parsed)
        {
            error = "\"soundType\" must name a sound";
            return false;
        }
        setting.SoundType = *parsed;
    }
    if (json.contains("delayTime"))
    {
        if (!json["delayTime"].is_number())
        {
            error = "\"delayTime\" must be a number";
            return false;
        }
        setting.DelayTime = json["delayTime"].get<float>();
    }
    return true;
}

}  // namespace

void AutoSfxPlayer::SetGameQuery(GameQuery query)
{
    gameQuery = query;
}

void AutoSfxPlayer::SetBattleTimeScaleQuery(BattleTimeScaleQuery query)
{
    battleTimeScaleQuery = query;
}

void AutoSfxPlayer::Update()
{
    if (!played)
    {
        Play();
    }
}

void AutoSfxPlayer::Play()
{
    // Set before the game check, so an enabling outside the game uses up its one turn and Update
    // does not ask again each frame.
    played = true;
    if (gameQuery == nullptr || !gameQuery())
    {
        return;
    }
    const std::optional<float> battleScale = battleTimeScaleQuery != nullptr ? battleTimeScaleQuery() : std::nullopt;
    for (const Setting& setting : Settings)
    {
        if (setting.DelayTime == 0.0f)
        {
            SendSound(setting.SoundType);
            continue;
        }
        // The cue carries only its sound: it may play after this effect went back to its pool.
        const ::Cfg::SoundType sound = setting.SoundType;
        Platform::TweenHandle cue =
            Platform::TweenEngine::Current().DelayedCall(setting.DelayTime, [sound] { SendSound(sound); }, true);
        // A delay of 2 seconds at battle scale 2 runs out after one second; without a battle the
        // cue keeps its own pace.
        if (battleScale)
        {
            cue->SetTimeScale(*battleScale);
        }
    }
}

void AutoSfxPlayer::RegisterLayoutKind()
{
    Platform::LayoutJson::Register(
        "AutoSfxPlayer",
        [](Platform::GameObject& node, const Platform::LayoutJson::Json& json, std::vector<Platform::LayoutJson::Link>&,
           std::string& error)
        {
            auto& player = node.AddComponent<AutoSfxPlayer>();
            if (!json.contains("settings"))
            {
                return true;
            }
            if (!json["settings"].is_array())
            {
                error = "\"settings\" must be a list";
                return false;
            }
            // Drops the built-in default entry, so the list replaces it; an absent list leaves
            // that entry in place.
            player.Settings.clear();
            for (const auto& entry : json["settings"])
            {
                Setting setting;
                if (!ReadSetting(entry, setting, error))
                {
                    // A bad entry ends the reading; the component and earlier entries are already
                    // on the node.
                    return false;
                }
                player.Settings.push_back(setting);
            }
            return true;
        });
}

}  // namespace Ostrand::Game
