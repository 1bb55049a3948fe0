/*
 * Answers an ad request with the first outcome that applies and returns it, leaving any reward to
 * the caller.
 */
#include "ui/shell/AdPromptFlow.h"

#include "core/data/DataMgrCore.h"
#include "core/events/UIControlEvents.h"
#include "progression/DataMgrAd.h"
#include "sdk/SdkEventHelp.h"
#include "sdk/SdkMgr.h"

namespace Ostrand::UI
{

namespace
{

constexpr int NoVideoTextId = 501101;

}  // namespace

AdRequest RequestRewardedVideo(const char* pos)
{
    const auto* ads = dynamic_cast<const Game::DataMgrAd*>(Game::DataMgrCore::Instance());
    if (ads != nullptr && ads->CheckShopRemoveAd())
    {
        return AdRequest::RemoveAd;
    }
    Game::SdkMgr* sdk = Game::SdkMgr::Instance();
    Game::SdkEventHelp* events = Game::SdkEventHelp::Instance();
    // A missing SDK is handled like having no video ready, whereas a missing event helper only
    // skips the report.
    if (sdk != nullptr && sdk->hasVideo())
    {
        if (events != nullptr)
        {
            // Reported before showVideo is called, so it does not mean that the video was watched.
            events->ad_statue_success();
        }
        sdk->showVideo(pos);
        return AdRequest::Video;
    }
    if (events != nullptr)
    {
        events->ad_statue();
    }
    Game::ShowCommonTipsEvent::SendEventMessage(NoVideoTextId);
    return AdRequest::NoVideo;
}

}  // namespace Ostrand::UI
