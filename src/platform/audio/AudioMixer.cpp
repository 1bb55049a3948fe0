/*
 * Keeps sounds as entries in named groups and advances their time and fade step by step; nothing
 * is mixed into samples here. Both Play overloads lead to Start, the path one after a pending stay
 * in the group while its clip loads, and Start enforces the group's player limit. Stop, StopAll
 * and Update remove sounds through End, which runs the OnOver callback once the entry is gone.
 * Since that callback may play or stop other sounds, serials rather than pointers are carried
 * across it.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/Log.h"
#include "platform/PresentationClock.h"

#include <algorithm>
#include <cmath>

namespace Ostrand::Platform
{

namespace
{

AudioMixer* CurrentMixer = nullptr;

float Unit(float value)
{
    // NaN and infinities become 0, so a broken volume is silent; clamp alone would let NaN
    // through.
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}
float Seconds(float value)
{
    // A negative or non-finite fade time becomes 0, which the rest of the code reads as no fade.
    return std::isfinite(value) ? std::max(value, 0.0f) : 0.0f;
}

}  // namespace

// Each new mixer becomes the current one and remembers the one before it, so mixers can be nested.
AudioMixer::AudioMixer() : m_Previous(CurrentMixer)
{
    CurrentMixer = this;
    PresentationClock::Ensure();
}

AudioMixer::~AudioMixer()
{
    // Restores the earlier mixer only if this one is still current; a newer mixer stays in place.
    if (CurrentMixer == this)
    {
        CurrentMixer = m_Previous;
    }
}

AudioMixer& AudioMixer::Current()
{
    PresentationClock::Ensure();
    if (!CurrentMixer)
    {
        // Built at the first call that finds no mixer. Its constructor registers it as current, so
        // later calls take the normal path.
        static AudioMixer fallback;
        return fallback;
    }
    return *CurrentMixer;
}

AudioMixer* AudioMixer::CurrentIfAny()
{
    return CurrentMixer;
}

void AudioMixer::Initialize(std::string path, const std::vector<std::pair<std::string, int>>& wanted)
{
    // Runs before the groups are cleared, so that sounds still listed get their OnOver(false).
    StopAll();
    PresentationClock::Ensure();
    m_MixerPath = std::move(path);
    m_Groups.clear();
    for (const auto& [name, players] : wanted)
    {
        // FindGroup sees the groups added so far, so of two entries with the same name the first
        // is kept. Names must be unique because sounds and settings are reached through them.
        if (name.empty() || players < 1 || FindGroup(name))
        {
            Log::Error("AudioMixer: refused sound group \"" + name + "\" with " + std::to_string(players) +
                       " players");
            continue;
        }
        m_Groups.push_back({name, players, 1.0f, false, {}});
    }
}

std::vector<std::string> AudioMixer::GroupNames() const
{
    std::vector<std::string> names;
    for (const auto& group : m_Groups)
    {
        names.push_back(group.name);
    }
    return names;
}

int AudioMixer::PlayerCount(std::string_view name) const
{
    const Group* group = FindGroup(name);
    return group ? group->players : 0;
}

AudioMixer::Group* AudioMixer::FindGroup(std::string_view name)
{
    for (auto& group : m_Groups)
    {
        if (group.name == name)
        {
            return &group;
        }
    }
    return nullptr;
}

const AudioMixer::Group* AudioMixer::FindGroup(std::string_view name) const
{
    return const_cast<AudioMixer*>(this)->FindGroup(name);
}

// Searches all groups, as a serial does not tell which one holds the sound. The owner is written
// only on a hit and may be left out by the caller.
const AudioMixer::Sound* AudioMixer::FindSound(int serial, const Group** owner) const
{
    for (const auto& group : m_Groups)
    {
        for (const auto& sound : group.sounds)
        {
            if (sound.serial == serial)
            {
                if (owner)
                {
                    *owner = &group;
                }
                return &sound;
            }
        }
    }
    return nullptr;
}

int AudioMixer::Play(const std::string& path, std::string_view groupName, SoundParams params)
{
    Group* group = FindGroup(groupName);
    if (!group || path.empty())
    {
        Log::Warning("AudioMixer.Play: no sound group \"" + std::string(groupName) + "\" or no path for \"" +
                     path + "\"");
        return 0;
    }
    if (!m_Loader)
    {
        Log::Warning("AudioMixer.Play: no clip loader for \"" + path + "\"");
        return 0;
    }
    const int serial = m_NextSerial++;
    Sound sound;
    sound.serial = serial;
    sound.path = path;
    sound.params = std::move(params);
    sound.pending = true;
    // Listed before the loader is called, so the callback finds the entry even if it runs inside
    // that call, and Stop can cancel the sound while it loads.
    group->sounds.push_back(std::move(sound));

    // The callback holds only a weak reference, so it can tell that the mixer is gone before it
    // touches any member.
    std::weak_ptr<char> token = m_Alive;
    m_Loader(path,
             [this, token, serial](AudioClipPtr clip)
             {
                 if (token.expired())
                 {
                     return;
                 }
                 const Group* owner = nullptr;
                 const Sound* waiting = FindSound(serial, &owner);
                 if (!waiting || !waiting->pending)
                 {
                     return;  // stopped while it loaded
                 }
                 // FindSound hands out const pointers, so the group is looked up again by its
                 // unique name to get one that can be changed.
                 Group& loadedGroup = *FindGroup(owner->name);
                 auto it = std::find_if(loadedGroup.sounds.begin(), loadedGroup.sounds.end(),
                                        [serial](const Sound& s) { return s.serial == serial; });
                 Sound loaded = std::move(*it);
                 // Taken out while its clip is handled: Start adds it again if it gets a player,
                 // and on a failed load it is already gone when OnOver runs.
                 loadedGroup.sounds.erase(it);
                 if (!clip)
                 {
                     Log::Warning("AudioMixer: the clip \"" + loaded.path + "\" did not load");
                     if (loaded.params.OnOver)
                     {
                         loaded.params.OnOver(false);
                     }
                     return;
                 }
                 loaded.clip = std::move(clip);
                 loaded.pending = false;
                 Start(loadedGroup, std::move(loaded));
             });
    return serial;
}

int AudioMixer::Play(AudioClipPtr clip, std::string_view groupName, SoundParams params)
{
    Group* group = FindGroup(groupName);
    if (!group || !clip)
    {
        Log::Warning("AudioMixer.Play: no sound group \"" + std::string(groupName) + "\" or no clip");
        return 0;
    }
    Sound sound;
    sound.serial = m_NextSerial++;
    sound.path = clip->Path;
    sound.clip = std::move(clip);
    sound.params = std::move(params);
    const int serial = sound.serial;
    Start(*group, std::move(sound));
    // Returned even when Start turned the sound away; IsPlaying then answers false for it.
    return serial;
}

// Expects a sound that has its clip and is not in the group's list. Returns false when no player
// could be freed, after telling the sound's OnOver.
bool AudioMixer::Start(Group& group, Sound sound)
{
    PresentationClock::Ensure();
    sound.params.Volume = Unit(sound.params.Volume);
    sound.params.FadeIn = Seconds(sound.params.FadeIn);
    sound.params.FadeOut = Seconds(sound.params.FadeOut);
    // With a fade-in the sound starts silent and Update raises it; without one it starts at full
    // level, so Update never divides by a FadeIn of 0.
    sound.fade = sound.params.FadeIn > 0 ? 0.0 : 1.0;
    sound.time = 0;
    // Numbered when it starts playing, not when it was requested, so a slow load does not make a
    // sound count as older.
    sound.order = m_NextOrder++;

    const auto playing =
        std::count_if(group.sounds.begin(), group.sounds.end(), [](const Sound& s) { return !s.pending; });
    if (playing >= group.players)
    {
        // The least important sound gives way, the oldest among equals; a more important one stays.
        const Sound* victim = nullptr;
        for (const auto& s : group.sounds)
        {
            // With priorities 1, 1 and 3 playing, the older of the two 1s is picked. A new sound
            // of priority 1 or more replaces it, while one of priority 0 is refused.
            if (!s.pending && (!victim || s.params.Priority < victim->params.Priority ||
                               (s.params.Priority == victim->params.Priority && s.order < victim->order)))
            {
                victim = &s;
            }
        }
        if (!victim || victim->params.Priority > sound.params.Priority)
        {
            if (sound.params.OnOver)
            {
                sound.params.OnOver(false);
            }
            return false;
        }
        // The serial is copied because push_back may move the list and leave the victim pointer
        // dangling. The new sound is listed before End, so the callback of the old one already
        // sees it.
        const int pushedOut = victim->serial;
        group.sounds.push_back(std::move(sound));
        End(pushedOut, false);
        return true;
    }
    group.sounds.push_back(std::move(sound));
    return true;
}

// Does nothing for an unknown serial, which lets callers work through lists of serials whose
// sounds may have ended meanwhile.
void AudioMixer::End(int serial, bool finished)
{
    for (auto& group : m_Groups)
    {
        auto it = std::find_if(group.sounds.begin(), group.sounds.end(),
                               [serial](const Sound& s) { return s.serial == serial; });
        if (it != group.sounds.end())
        {
            // Moved out first, since erasing the entry would destroy the callback with it.
            auto onOver = std::move(it->params.OnOver);
            group.sounds.erase(it);
            if (onOver)
            {
                onOver(finished);  // last: it may play or stop other sounds
            }
            return;
        }
    }
}

bool AudioMixer::Stop(int serial, bool fade)
{
    for (auto& group : m_Groups)
    {
        for (auto& sound : group.sounds)
        {
            if (sound.serial != serial)
            {
                continue;
            }
            // Only a playing sound with a fade time is left to Update to end; a pending one has
            // nothing to fade and ends at once. FadeOut above 0 here also keeps the division in
            // Update valid.
            if (fade && !sound.pending && sound.params.FadeOut > 0)
            {
                sound.fadingOut = true;
                return true;
            }
            End(serial, false);
            // Leaves both loops at once, because the callback run by End may have changed the
            // lists they walk.
            return true;
        }
    }
    return false;
}

void AudioMixer::StopAll()
{
    // The serials are gathered first, as End changes the lists. A sound that a callback starts
    // during the second loop is not among them and stays.
    std::vector<int> serials;
    for (const auto& group : m_Groups)
    {
        for (const auto& sound : group.sounds)
        {
            serials.push_back(sound.serial);
        }
    }
    for (int serial : serials)
    {
        End(serial, false);
    }
}

void AudioMixer::SetMute(std::string_view name, bool mute)
{
    if (Group* group = FindGroup(name))
    {
        group->muted = mute;
    }
}

bool AudioMixer::IsMuted(std::string_view name) const
{
    const Group* group = FindGroup(name);
    return group && group->muted;
}

void AudioMixer::SetVolume(std::string_view name, float volume)
{
    if (Group* group = FindGroup(name))
    {
        group->volume = Unit(volume);
    }
}

float AudioMixer::Volume(std::string_view name) const
{
    const Group* group = FindGroup(name);
    return group ? group->volume : 0.0f;
}

bool AudioMixer::IsPlaying(int serial) const
{
    const Sound* sound = FindSound(serial);
    return sound && !sound->pending;
}

SoundState AudioMixer::Describe(const Group& group, const Sound& sound) const
{
    SoundState state;
    state.Serial = sound.serial;
    state.Path = sound.path;
    state.Group = group.name;
    state.Priority = sound.params.Priority;
    state.Loop = sound.params.Loop;
    state.Pending = sound.pending;
    state.Time = sound.time;
    state.FadingOut = sound.fadingOut;
    // The three factors multiply: a sound at 0.8, half faded, in a group at 0.5 reports 0.2.
    // Muting changes only this report; time and fades run on.
    state.Volume = sound.pending || group.muted
                       ? 0.0f
                       : Unit(sound.params.Volume) * static_cast<float>(sound.fade) * group.volume;
    return state;
}

SoundState AudioMixer::State(int serial) const
{
    const Group* group = nullptr;
    const Sound* sound = FindSound(serial, &group);
    // An unknown serial gives a default SoundState.
    return sound ? Describe(*group, *sound) : SoundState{};
}

std::vector<SoundState> AudioMixer::Sounds(std::string_view name) const
{
    std::vector<SoundState> states;
    if (const Group* group = FindGroup(name))
    {
        for (const auto& sound : group->sounds)
        {
            states.push_back(Describe(*group, sound));
        }
    }
    return states;
}

void AudioMixer::Update(double dt)
{
    // A negative or non-finite step counts as 0, so time never runs backwards.
    dt = std::isfinite(dt) && dt > 0 ? dt : 0.0;
    // Ended sounds are collected and removed after the loops, because End erases entries and runs
    // callbacks that may alter the lists.
    std::vector<std::pair<int, bool>> ended;
    for (auto& group : m_Groups)
    {
        for (auto& sound : group.sounds)
        {
            if (sound.pending)
            {
                continue;
            }
            sound.time += dt;
            if (sound.fadingOut)
            {
                // The fade is a level from 1 to 0: with a FadeOut of 2 seconds, a step of 0.5
                // lowers it from 1 to 0.75. A sound stopped during its fade-in falls from the
                // level it had reached.
                sound.fade = std::max(0.0, sound.fade - dt / sound.params.FadeOut);
                if (sound.fade <= 0)
                {
                    ended.emplace_back(sound.serial, false);
                    continue;
                }
            }
            else if (sound.fade < 1)
            {
                sound.fade = std::min(1.0, sound.fade + dt / sound.params.FadeIn);
            }
            // The small margin absorbs rounding in the summed time: ten steps of 0.1 add up to
            // slightly less than 1.0 and still end a clip of one second. A sound that is fading
            // out can also reach its end here, and then counts as finished.
            if (!sound.params.Loop && sound.time + 1e-9 >= sound.clip->Length)
            {
                ended.emplace_back(sound.serial, true);
            }
        }
    }
    for (auto [serial, finished] : ended)
    {
        End(serial, finished);
    }
}

}  // namespace Ostrand::Platform
