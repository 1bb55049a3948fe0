// Skeleton data comes from asset files, which a content update replaces: reading them and posing
// and playing what they describe must never crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/render/AnimationTracks.h"
#include "platform/render/Skeleton.h"
#include "platform/render/SkeletonData.h"

// Parsed data is driven through two consumers in turn: a skeleton that tries each skin's
// attachments, then animation tracks that queue and advance each animation.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Ostrand::Platform;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = SkeletonData::FromJson(text);
    if (!parsed)
    {
        return 0;
    }
    // Skeleton and tracks share this one const copy; `parsed` is moved from here and must not be
    // read afterwards.
    auto handle = std::make_shared<const SkeletonData>(std::move(*parsed));
    Skeleton skeleton(handle);
    for (const auto& skin : handle->Skins)
    {
        skeleton.SetSkin(skin.Name);
        for (const auto& entry : skin.Attachments)
        {
            skeleton.SetAttachment(entry.Slot, entry.Attachment.Name);
        }
        skeleton.SetToSetupPose();
    }
    AnimationTracks tracks;
    tracks.SetData(handle);
    int track = 0;
    for (const auto& animation : handle->Animations)
    {
        // Animations spread over tracks 0 to 2, even counts with true: the fourth (track = 3)
        // joins track 0 with false.
        tracks.AddAnimation(track % 3, animation.Name, track % 2 == 0, 0);
        tracks.AddEmptyAnimation(track % 3, animation.Duration, -1);
        ++track;
    }
    for (int frame = 0; frame < 20; ++frame)
    {
        // Twenty steps of 0.37 advance the tracks by 7.4 in total, however long the input's
        // durations are.
        tracks.Update(0.37);
    }
    return 0;
}
