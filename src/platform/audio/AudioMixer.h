#pragma once

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ostrand::Platform
{

// How one sound plays.
struct SoundParams
{
    // Which sound keeps a player when a group is full: the higher the more important.
    int Priority = 128;
    bool Loop = false;
    float Volume = 1;   // within the group, 0 to 1
    float FadeIn = 0;   // seconds from silence to Volume
    float FadeOut = 0;  // seconds of fading when stopped
    // Called once when the sound ends: true when it played to its end, false when it was stopped,
    // pushed out by a more important sound, or never started.
    std::function<void(bool finished)> OnOver;
};

// What a sound is doing, for tests and tools.
struct SoundState
{
    int Serial = 0;
    std::string Path;
    std::string Group;
    int Priority = 0;
    bool Loop = false;
    bool Pending = false;  // waiting for its clip to load
    double Time = 0;       // seconds played
    float Volume = 0;      // heard now: sound volume × fade × group volume, 0 when muted
    bool FadingOut = false;
};

// The sound module: groups of players made from (name, player count) pairs over a mixer asset.
// A sound is played by asset path (loaded through the clip loader, started when it arrives) or by
// a loaded clip, and is known by its serial id from then on. Sounds run on unscaled time; while
// an engine runs, its tick steps them in its timers phase.
// A new engine-wide instance becomes current for its lifetime, like the tween engine.
class AudioMixer
{
public:
    using ClipLoader = std::function<void(const std::string& path, std::function<void(AudioClipPtr)> done)>;

    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;
    static AudioMixer& Current();
    // The same without making one.
    static AudioMixer* CurrentIfAny();

    // Replaces the groups (every sound stops). Unnamed groups, repeated names and player counts
    // below 1 are refused with an error log.
    void Initialize(std::string mixerPath, const std::vector<std::pair<std::string, int>>& groups);
    const std::string& MixerPath() const { return m_MixerPath; }
    std::vector<std::string> GroupNames() const;
    int PlayerCount(std::string_view group) const;

    // Loads clips for Play by path; a loader may answer at once (a cached clip) or later.
    void SetClipLoader(ClipLoader clipLoader) { m_Loader = std::move(clipLoader); }

    // The serial id of the new sound, or 0 when it cannot play (no such group, no path).
    int Play(const std::string& path, std::string_view group, SoundParams params);
    int Play(AudioClipPtr clip, std::string_view group, SoundParams params);
    // Stops a sound (fading out when it has a fade-out time and `fade`); false for an unknown id.
    bool Stop(int serial, bool fade = true);
    void StopAll();

    void SetMute(std::string_view group, bool mute);
    bool IsMuted(std::string_view group) const;
    void SetVolume(std::string_view group, float volume);
    float Volume(std::string_view group) const;

    bool IsPlaying(int serial) const;
    // The state of a playing or pending sound; Serial 0 when there is none.
    SoundState State(int serial) const;
    std::vector<SoundState> Sounds(std::string_view group) const;

    // Advances every sound; ended ones call their OnOver and free their players.
    void Update(double unscaledDt);

private:
    struct Sound
    {
        int serial = 0;
        AudioClipPtr clip;
        std::string path;
        SoundParams params;
        bool pending = false;
        double time = 0;
        double fade = 1;  // 0..1 of the fade in or out
        bool fadingOut = false;
        std::uint64_t order = 0;  // when it took its player
    };
    struct Group
    {
        std::string name;
        int players = 1;
        float volume = 1;
        bool muted = false;
        std::vector<Sound> sounds;  // playing and pending
    };

    Group* FindGroup(std::string_view name);
    const Group* FindGroup(std::string_view name) const;
    const Sound* FindSound(int serial, const Group** group = nullptr) const;
    // Gives the sound a player; false when every player holds a more important sound.
    bool Start(Group& group, Sound sound);
    void End(int serial, bool finished);
    SoundState Describe(const Group& group, const Sound& sound) const;

    std::string m_MixerPath;
    std::vector<Group> m_Groups;
    ClipLoader m_Loader;
    int m_NextSerial = 1;
    std::uint64_t m_NextOrder = 1;
    AudioMixer* m_Previous = nullptr;
    // Clip loads may answer after the mixer is gone; they check this first.
    std::shared_ptr<char> m_Alive = std::make_shared<char>();
};

}  // namespace Ostrand::Platform
