#include "ui/growth/DungeonEntries.h"

#include <algorithm>

#include "config/output/CfgAdConfig.h"
#include "core/data/DataMgrCore.h"
#include "liveops/DataMgrSecretShop.h"
#include "platform/Format.h"
#include "progression/DataMgrAd.h"

namespace Ostrand::UI
{

DungeonEntries DungeonEntries::Of(const Cfg::Battle::CfgDungeonEnter& dungeon)
{
    DungeonEntries e;
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    if (core == nullptr)
        return e;
    e.Keys = core->GetPropsNum(dungeon.KeyPropsId).ToInt32();
    if (auto* ads = dynamic_cast<Game::DataMgrAd*>(core))
    {
        int totalCnt = 0, nextTime = 0;
        ads->GetAd(dungeon.AdType, e.Ad, e.Today, totalCnt, nextTime);
    }
    if (e.Ad != nullptr)
    {
        e.DayFreeCnt = e.Ad->DayFreeCnt;
        e.AdTimesLimit = e.Ad->AdTimesLimit;
    }
    if (auto* shop = dynamic_cast<Game::DataMgrSecretShop*>(core))
        e.Month = shop->IsBuyMonthCard() ? 1 : 0;
    return e;
}

std::string DungeonEntries::Text() const
{
    std::string text = Platform::Format::Composite(
        "{0}/{1}", {Keys + std::max(0, DayFreeCnt + Month - Today), DayFreeCnt + Month});
    if (Month > 0)
        text += "<color=yellow>(+1)</color>";
    return text;
}

}  // namespace Ostrand::UI
