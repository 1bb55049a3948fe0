#include "progression/DataMgrAd.h"

#include "core/data/DataMgr.h"

namespace Ostrand::Game
{

void DataMgrAd::InitAd() {}

void DataMgrAd::SetAdInitialData() {}

void DataMgrAd::DayAdReset()
{
    auto& ad = Mgr().Data()->AdData;
    if (!ad || !ad->SeeDays)
    {
        return;
    }
    if (ad->SeeTimes)
    {
        for (const auto& [adId, count] : *ad->SeeDays)
        {
            ad->SeeTimes->erase(adId);
        }
    }
    ad->SeeDays->clear();
}

void DataMgrAd::RefAdRedPoint() {}

}  // namespace Ostrand::Game
