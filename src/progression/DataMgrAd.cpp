#include "progression/DataMgrAd.h"

#include "config/global/CfgProps.h"
#include "config/purchase/CfgShopItem.h"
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

bool DataMgrAd::GetAd(Cfg::AdType adType, const Cfg::Output::CfgAdConfig*& cfg, int& dayCnt, int& totalCnt,
                      int& nextTime) const
{
    Platform::StandIn("DataMgrAd", "GetAd");
    cfg = nullptr;
    dayCnt = totalCnt = nextTime = 0;
    auto* table = Cfg::Output::TbAdConfig::Instance();
    cfg = table ? table->GetByAdType(adType) : nullptr;
    if (cfg == nullptr)
    {
        return false;
    }
    if (const AccountData* data = Core().Data(); data && data->AdData)
    {
        const AdData& ad = *data->AdData;
        if (ad.SeeDays && ad.SeeDays->contains(cfg->Id))
        {
            dayCnt = ad.SeeDays->at(cfg->Id);
        }
        if (ad.SeeTotals && ad.SeeTotals->contains(cfg->Id))
        {
            totalCnt = ad.SeeTotals->at(cfg->Id);
        }
    }
    return true;
}

bool DataMgrAd::AddAdCount(Cfg::AdType adType, bool)
{
    Platform::StandIn("DataMgrAd", "AddAdCount");
    auto* table = Cfg::Output::TbAdConfig::Instance();
    const Cfg::Output::CfgAdConfig* cfg = table ? table->GetByAdType(adType) : nullptr;
    AccountData* data = Core().Data();
    if (cfg == nullptr || data == nullptr)
    {
        return false;
    }
    if (!data->AdData)
    {
        data->AdData.emplace();
    }
    AdData& ad = *data->AdData;
    for (auto* counts : {&ad.SeeDays, &ad.SeeTotals})
    {
        if (!*counts)
        {
            counts->emplace();
        }
        (**counts)[cfg->Id] += 1;
    }
    ++ad.AllSeeAdCnt;
    Core().SaveData(true);
    return true;
}

bool DataMgrAd::CheckShopRemoveAd() const
{
    Platform::StandIn("DataMgrAd", "CheckShopRemoveAd");
    auto* props = Cfg::Global::TbProps::Instance();
    auto* items = Cfg::Purchase::TbShopItem::Instance();
    const AccountData* data = Core().Data();
    if (!props || !items || !data || !data->ShopData || !data->ShopData->ShopTimes)
    {
        return false;
    }
    int removeAdId = 0;
    for (const auto* row : props->DataList())
    {
        if (row->Type == Cfg::PropsType::RemoveAd)
        {
            removeAdId = row->Id;
            break;
        }
    }
    for (const auto* item : items->DataList())
    {
        if (item->Page != Cfg::ShopItemPage::Special)
        {
            continue;
        }
        for (const auto& good : item->ShopItems)
        {
            if (good.Index == removeAdId)
            {
                return data->ShopData->ShopTimes->contains(item->Id);
            }
        }
    }
    return false;
}

}  // namespace Ostrand::Game
