/*
 * Gathers the key count, the ad row with today's count and the month card flag of one dungeon into
 * a plain record, and turns them into the label. A manager that is absent leaves its fields at
 * their zero defaults.
 */
#include "ui/growth/DungeonEntries.h"

#include <algorithm>

#include "config/output/CfgAdConfig.h"
#include "core/data/DataMgrCore.h"
#include "liveops/DataMgrSecretShop.h"
#include "liveops/FamilyRef.h"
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
    // Asked for every dungeon on every frame the player looks for one: the families are kept.
    static Game::FamilyRef<Game::DataMgrAd> adFamily;
    static Game::FamilyRef<Game::DataMgrSecretShop> shopFamily;
    if (Game::DataMgrAd* ads = adFamily.Get())
    {
        int totalCnt = 0, nextTime = 0;
        // Fills the row and today's count by reference; the other two results are needed for the
        // call alone.
        ads->GetAd(dungeon.AdType, e.Ad, e.Today, totalCnt, nextTime);
    }
    if (e.Ad != nullptr)
    {
        e.DayFreeCnt = e.Ad->DayFreeCnt;
        e.AdTimesLimit = e.Ad->AdTimesLimit;
    }
    if (Game::DataMgrSecretShop* shop = shopFamily.Get())
        e.Month = shop->IsBuyMonthCard() ? 1 : 0;
    return e;
}

std::string DungeonEntries::Text() const
{
    // With Keys 2, DayFreeCnt 3, Month 1 and Today 5 the free part is max(0, -1) = 0, giving
    // "2/4". Unclamped, the extra entries would eat into the keys.
    std::string text = Platform::Format::Composite(
        "{0}/{1}", {Keys + std::max(0, DayFreeCnt + Month - Today), DayFreeCnt + Month});
    if (Month > 0)
        text += "<color=yellow>(+1)</color>";
    return text;
}

}  // namespace Ostrand::UI
