/*
 * Turns a sound type into a mixer call: the table row gives path, volume and group, a clip in the
 * AssetMgr cache is passed directly, and otherwise the mixer gets the path. After
 * InstallClipLoader the mixer's clip loader is LoadClip, which checks the cache itself before
 * loading from the default package.
 */
#include "core/assets/UniSoundHelper.h"

#include "config/global/CfgSound.h"
#include "core/assets/AssetMgr.h"
#include "core/assets/AssetObjects.h"
#include "core/assets/DefaultPackageLoad.h"
#include "platform/AssetHandle.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

using namespace Platform;

int UniSoundHelper::PlaySound(Cfg::SoundType soundType, int priority, bool loop,
                              std::function<void(bool finished)> onOver)
{
    // This and the two checks below return 0 and drop onOver uncalled, so a caller that waits for
    // the end of the sound must look at the result.
    if (soundType == Cfg::SoundType::None)
    {
        return 0;
    }
    auto* table = Cfg::Global::TbSound::Instance();
    const Cfg::Global::CfgSound* row = table ? table->GetOrDefault(soundType) : nullptr;
    if (row == nullptr)
    {
        Log::Error("No sound row for SoundType " + std::to_string(static_cast<int>(soundType)));
        return 0;
    }
    AudioMixer* mixer = AudioMixer::CurrentIfAny();
    if (mixer == nullptr)
    {
        Log::Warning("No sound module to play " + row->Path);
        return 0;
    }
    SoundParams params;
    params.Priority = priority;
    params.Loop = loop;
    params.Volume = row->Volume;
    params.OnOver = std::move(onOver);
    const std::string group = Cfg::EnumToString(row->Group);
    if (const AssetMgr* assets = AssetMgr::Instance())
    {
        if (auto cached = assets->LoadCacheAsset<AudioClipAsset>(row->Path))
        {
            return mixer->Play(MakeAudioClip(*cached), group, std::move(params));
        }
    }
    return mixer->Play(row->Path, group, std::move(params));
}

void UniSoundHelper::StopSound(int serialId)
{
    if (AudioMixer* mixer = AudioMixer::CurrentIfAny())
    {
        mixer->Stop(serialId);
    }
}

void UniSoundHelper::LoadClip(const std::string& path, std::function<void(AudioClipPtr)> done)
{
    if (const AssetMgr* assets = AssetMgr::Instance())
    {
        if (auto cached = assets->LoadCacheAsset<AudioClipAsset>(path))
        {
            done(MakeAudioClip(*cached));
            return;
        }
    }
    std::shared_ptr<AssetHandle> handle = LoadFromDefaultPackage(path, AssetKind::AudioClip);
    if (!handle)
    {
        // `done` is called with null when no load can start, so the caller gets an answer on this
        // path too.
        done(nullptr);
        return;
    }
    handle->AddCompleted(
        [done = std::move(done)](AsyncOperationBase& operation)
        {
            auto& loaded = static_cast<AssetHandle&>(operation);
            // The clip is made while the handle still holds its asset; the handle is then released
            // before `done` runs.
            AudioClipPtr clip = MakeAudioClip(loaded.AssetObject());
            loaded.Release();
            done(std::move(clip));
        });
}

void UniSoundHelper::InstallClipLoader(AudioMixer& mixer)
{
    mixer.SetClipLoader(&UniSoundHelper::LoadClip);
}

}  // namespace Ostrand::Game
