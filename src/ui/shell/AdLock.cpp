/*
 * Looks up an ad's configuration by id and uses it to open the ad tip or to count a view towards
 * an ad lock. A failed lookup ends in null or false.
 */
#include "ui/shell/AdLock.h"

#include "config/output/CfgAdConfig.h"
#include "core/data/DataMgrCore.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "progression/DataMgrAd.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

namespace
{

Game::DataMgrAd* Ads()
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    // Null also when the manager exists but is not a DataMgrAd.
    return core != nullptr ? dynamic_cast<Game::DataMgrAd*>(core) : nullptr;
}

}  // namespace

const Cfg::Output::CfgAdConfig* AdConfigOf(int adId)
{
    Game::DataMgrAd* ads = Ads();
    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    int dayCnt = 0, totalCnt = 0, nextTime = 0;
    // GetAd fills the counters as well, but only the configuration is used here, and only if the
    // call succeeded.
    return ads != nullptr && ads->GetAd(adId, cfg, dayCnt, totalCnt, nextTime) ? cfg : nullptr;
}

bool OpenAdTip(IAdAction& action, int adId, const char* owner)
{
    const Cfg::Output::CfgAdConfig* cfg = AdConfigOf(adId);
    if (cfg == nullptr)
    {
        Platform::Log::Error(Platform::Format::Composite("{0}: no ad configuration {1}", owner, adId));
        return false;
    }
    // The tip gets the address of the action, so the action must live as long as the tip may use
    // it.
    UniWindowHelper::OpenWindowAsync<UICommAdTip>({&action, cfg});
    return true;
}

bool CountLockAd(const Cfg::LockCfg& lock, Cfg::AdType adType)
{
    // The empty check protects the read of LockParams[0] below.
    if (lock.LockType != Cfg::LockType::Ad || lock.LockParams.empty())
    {
        return false;
    }
    const int adId = lock.LockParams[0];
    const Cfg::Output::CfgAdConfig* cfg = AdConfigOf(adId);
    if (cfg == nullptr || cfg->AdType != adType)
    {
        return false;
    }
    if (Game::DataMgrAd* ads = Ads())
    {
        ads->AddAdCount(adId, false);
    }
    return true;
}

}  // namespace Ostrand::UI
