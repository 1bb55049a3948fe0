#include "progression/DataMgrAd.h"

#include "platform/StandIn.h"

namespace Ostrand::Game
{

void DataMgrAd::InitAd()
{
    Platform::StandIn("DataMgrAd", "InitAd");
}

void DataMgrAd::SetAdInitialData()
{
    Platform::StandIn("DataMgrAd", "SetAdInitialData");
}

void DataMgrAd::DayAdReset()
{
    auto& ad = Core().Data()->AdData;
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

void DataMgrAd::RefAdRedPoint()
{
    Platform::StandIn("DataMgrAd", "RefAdRedPoint");
}

bool DataMgrAd::AddAdCount(Cfg::AdType, bool)
{
    Platform::StandIn("DataMgrAd", "AddAdCount");
    return false;
}

}  // namespace Ostrand::Game
