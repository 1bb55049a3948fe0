#include "game/DataMgr.h"
#include "core/util/TimeHelper.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

namespace
{

// The id of the pending day-change call; a new arm replaces it, so one chain runs per manager.
constexpr const char* DayChangeCallId = "DataMgr.LoginCheck";

}  // namespace

void DataMgr::LoginCheck()
{
    AccountData* data = Data();
    if (!data)
    {
        return;
    }
    RemoveLimitTimeMail().Forget();

    if (!TimeHelper::IsToday(data->DayResetTime))
    {
        const std::int64_t lastReset = data->DayResetTime;
        CheckSecretShopRewardMail();
        data->DayResetTime = static_cast<int>(TimeHelper::GetTimeStamp());
        ResetAssignmentDaily();
        ResetAssignmentMineDaily();
        DayAdReset();
        DayTurntableReset();
        ShopDayBuyReset();
        CheckShopTimeExpire();
        AddMail();
        ResetDailyContinueBossCount();
        TryRefreshMarketShopItems();
        ResetMarketRefreshCount();
        SendAllFirstChargeDailyRewards();
        DailyCheckTotalRecharge();
        // By the week and month of the last reset, so a player who skips the Monday or the 1st still
        // gets the new week's or month's counters.
        if (!TimeHelper::IsThisWeek(lastReset))
        {
            ShopWeekBuyReset();
            Platform::Log::Info("<color=green>[LoginCheck]不是同一星期重置</color>");
        }
        if (!TimeHelper::IsThisMonth(lastReset))
        {
            ShopMonthBuyReset();
        }
        if (data->SecretShopData && data->SecretShopData->IapTotal6Cnt > 14 &&
            !TimeHelper::IsToday(data->SecretShopData->IapTotalRecordTime))
        {
            Platform::Log::Info("<color=green>[LoginCheck]充值满足大于15天重置</color>");
            ShopTotal15Reset();
        }
        Platform::Log::Info("<color=green>[LoginCheck]不是同一天重置</color>");
        SaveData(false);
    }

    const int dayInterval = TimeHelper::GetDayInterval();
    Platform::Log::Info(Platform::Format::Composite(
        "<color=green>[LoginCheck]距离明天还有 dayInterval = {0} 秒</color>", dayInterval));
    if (Platform::Engine* engine = Platform::Engine::Current())
    {
        // Unscaled real time: a paused or sped-up battle does not move the day boundary.
        engine->Delayed().Cancel(DayChangeCallId);
        engine->Delayed().Call(
            dayInterval,
            []
            {
                if (DataMgr* mgr = DataMgr::Instance())
                {
                    mgr->LoginCheck();
                }
            },
            true, DayChangeCallId);
    }

    RefMailRedPoint();
    RefAdRedPoint();
    RefAssignmentDailyRedPoint();
    RefActivityRedPoint();
    RefSecretShopRedPoint();
    RefAssignmentMineDailyRedPoint();
}

}  // namespace Ostrand::Game
