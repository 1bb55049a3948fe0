#pragma once

// The get button of the ad prompts: the remove-ads item skips the video, else a ready video plays
// for the prompt's position label, else the player is told that none is ready. Each path but the
// first is reported to analytics.

namespace Ostrand::UI
{

enum class AdRequest
{
    RemoveAd,  // owned: the caller grants at once
    Video,     // the video plays; the reward comes as AdRewarded with the label
    NoVideo,   // the tip is shown; the prompt stays
};

AdRequest RequestRewardedVideo(const char* pos);

}  // namespace Ostrand::UI
