/*
 * Shows what one chest pays and grants it once the player has earned it. OnOpen clears the state
 * of the last showing, then OpenMarket or OpenDrop works out the amount, the reward kind and the
 * ad configuration, and these fields are all that the later steps read. The get button either pays
 * at once or starts a video whose reward comes back through the SDK listener; both ways meet in
 * Success, which grants, counts the ad, saves and closes. Closing by the close button grants
 * nothing and stores a next time for the ad instead.
 */
#include "ui/shell/UIFlyChest.h"

#include "config/EnumTraits.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgAdConfig.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/data/DataMgrFeatures.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/BigIntegerFormatter.h"
#include "core/util/TimeHelper.h"
#include "liveops/FamilyRef.h"
#include "minigames/DataMgrGameMarket.h"
#include "platform/GameObject.h"
#include "platform/ICamera.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "progression/DataMgrAd.h"
#include "sdk/SdkEventHelp.h"
#include "sdk/SdkMgr.h"
#include "ui/market/UIGameMarketMain.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::PropsType;
using Cfg::Global::CfgProps;
using Cfg::Global::TbProps;
using Cfg::Output::CfgAdConfig;
using Cfg::Output::TbAdConfig;
using Game::PropsDeltaType;

namespace
{

// The first props row of a kind, in table order.
const CfgProps* FirstPropsOf(PropsType kind)
{
    TbProps* table = TbProps::Instance();
    if (table == nullptr)
    {
        return nullptr;
    }
    for (const CfgProps* row : table->DataList())
    {
        if (row->Type == kind)
        {
            return row;
        }
    }
    return nullptr;
}

// The static reference is made on the first call and shared by later ones. The result can be null,
// so callers test it before use.
Game::DataMgrAd* Ads()
{
    static Game::FamilyRef<Game::DataMgrAd> ref;
    return ref.WithRecord();
}

}  // namespace

// Gold is the one kind whose Num is a length of time, and the one paid with no change reason.
// Kinds without a case give an empty result, which OpenDrop and HandleRewards treat as nothing to
// pay.
std::optional<UIFlyChest::DropPay> UIFlyChest::PayOf(PropsType dropKind)
{
    switch (dropKind)
    {
        case PropsType::FlyCoinChest:
            return DropPay{PropsType::Gold, PropsDeltaType::None, true};
        case PropsType::FlyGemChest:
            return DropPay{PropsType::Gem, PropsDeltaType::Drop_FlyChest, false};
        case PropsType::FlyGearRollChest:
            return DropPay{PropsType::MagicGearTicket, PropsDeltaType::Drop_FlyChest, false};
        case PropsType::FlySkillRollChest:
            return DropPay{PropsType::SkillTicket, PropsDeltaType::Drop_FlyChest, false};
        case PropsType::FlyPetRollChest:
            return DropPay{PropsType::PetTicket, PropsDeltaType::Drop_FlyChest, false};
        default:
            return std::nullopt;
    }
}

void UIFlyChest::OnCreate()
{
    Comps.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
    Comps.mBtnGet->OnClick().AddListener([this] { OnBtnGetClicked(); });
    Comps.mBtnFreeGet->OnClick().AddListener([this] { OnBtnFreeGetClicked(); });
}

void UIFlyChest::OnOpen()
{
    uiGameMarketMain = nullptr;
    drops.reset();
    pay.reset();
    cfgAdConfig = nullptr;
    rewardNum = 0;
    Comps.mTmpnum->SetText("");
    // Subscribes only while no listener id is held. A second subscription would run Success twice
    // for one video and pay the reward twice.
    if (Game::SdkMgr* sdk = Game::SdkMgr::Instance(); sdk && adListener == 0)
    {
        adListener = sdk->AdRewarded.AddListener([this](const std::string& position) { OnSdkAdRewarded(position); });
    }
    // The reward is taken by ad only: the free button would hand it out without one.
    Comps.mBtnGet->GetGameObject().SetActive(true);
    Comps.mBtnFreeGet->GetGameObject().SetActive(false);
    Comps.mItemFlyChestCompsItemFlyChest.Kill();

    // The type held in slot 0 decides the source. A null market pointer fails this test, is no
    // drop either, and so ends in the error branch with an empty amount and no reward kind.
    if (UIGameMarketMain* const* market = UserDatas().GetIf<UIGameMarketMain*>(0); market && *market)
    {
        OpenMarket(**market);
    }
    else if (const FlyChestDrop* drop = UserDatas().GetIf<FlyChestDrop>(0))
    {
        OpenDrop(*drop);
    }
    else
    {
        Log::Error("UIFlyChest opened without a chest: nothing to take");
    }
}

void UIFlyChest::OpenMarket(UIGameMarketMain& market)
{
    uiGameMarketMain = &market;
    static Game::FamilyRef<Game::DataMgrGameMarket> marketRef;
    const Game::DataMgrGameMarket* data = marketRef.WithRecord();
    // The amount is fixed here, so the player is later paid the number that was shown, even if the
    // market's own figure moves while the popup is open.
    rewardNum = data ? data->GetFlyChestRewards() : BigInteger(0);
    ShowReward(PropsType::MarketCoin, true);
    TbAdConfig* ads = TbAdConfig::Instance();
    cfgAdConfig = ads ? ads->GetByAdType(Cfg::AdType::MarketFlyChest) : nullptr;
    ShowAdText();
    Comps.mItemFlyChestCompsItemFlyChest.InitMarketChestIcon();
}

void UIFlyChest::OpenDrop(const FlyChestDrop& drop)
{
    drops = drop;
    TbAdConfig* ads = TbAdConfig::Instance();
    cfgAdConfig = ads ? ads->GetOrDefault(drop.second) : nullptr;
    if (cfgAdConfig == nullptr)
    {
        Log::Error("UIFlyChest: no ad configuration " + std::to_string(drop.second));
    }
    ShowAdText();
    TbProps* props = TbProps::Instance();
    const CfgProps* row = props ? props->GetOrDefault(drop.first.DropsId) : nullptr;
    // Returning here leaves pay empty and rewardNum at 0, so HandleRewards later logs a warning
    // and grants nothing. The ad text set above still shows.
    if (row == nullptr)
    {
        Log::Error("UIFlyChest: no props row " + std::to_string(drop.first.DropsId) + "; " + UnknownDropLog);
        return;
    }
    Comps.mItemFlyChestCompsItemFlyChest.InitData(*row);
    pay = PayOf(row->Type);
    if (!pay)
    {
        Log::Warning(std::string(Cfg::EnumToString(row->Type)) + ": " + UnknownDropLog);
        return;
    }
    if (pay->IdleGoldSeconds)
    {
        const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
        const BigInteger perMinute = core ? core->Features().GetOfflineMinuteCoin() : BigInteger(0);
        // Dividing first keeps whole minutes only: with 40 gold a minute, a Num of 150 gives 2
        // minutes and pays 80, and a Num of 59 pays 0.
        rewardNum = drop.first.Num / 60 * perMinute;
    }
    else
    {
        rewardNum = drop.first.Num;
    }
    ShowReward(pay->Reward, pay->IdleGoldSeconds);
}

// Large coin amounts go through AAFormat, while tickets and gems show their plain digits. If no
// props row has the reward's kind, the icon keeps the sprite it had.
void UIFlyChest::ShowReward(PropsType reward, bool suffixFormat)
{
    Comps.mTmpnum->SetText(suffixFormat ? Game::BigIntegerFormatter::AAFormat(rewardNum) : rewardNum.ToString());
    if (const CfgProps* icon = FirstPropsOf(reward))
    {
        Game::SpriteLoadHelper::LoadSprite(*Comps.mImgIcon, icon->Icon, false);
    }
}

void UIFlyChest::ShowAdText()
{
    if (cfgAdConfig != nullptr)
    {
        Comps.mTmptip->SetText(Game::L10nHelper::GetLanguage(cfgAdConfig->AdText));
    }
}

// Runs from Close as well as from the window's own closing and destruction, so it must stand being
// called again: the zeroed id makes the next call skip the removal.
void UIFlyChest::OnClose()
{
    if (Game::SdkMgr* sdk = Game::SdkMgr::Instance(); sdk && adListener != 0)
    {
        sdk->AdRewarded.RemoveListener(adListener);
    }
    adListener = 0;
}

void UIFlyChest::OnBtnCloseClicked()
{
    // Left untaken: the chest waits its time before it comes again.
    Game::DataMgrAd* ads = Ads();
    if (cfgAdConfig != nullptr && ads != nullptr)
    {
        ads->SetAdInitialData();
        auto& times = *Game::DataMgrCore::Instance()->Data()->AdData->SeeTimes;
        // The sum is held in 64 bits and capped before the cast to int. A time stamp of 1000 with
        // an AdTime of 600 stores 1600 under the configuration's Id; a sum above 2147483647 is
        // stored as that limit.
        const std::int64_t next = Game::TimeHelper::GetTimeStamp() + cfgAdConfig->AdTime;
        times[cfgAdConfig->Id] = static_cast<int>(std::min<std::int64_t>(next, std::numeric_limits<int>::max()));
    }
    Save();
    Close();
}

void UIFlyChest::OnBtnGetClicked()
{
    Game::DataMgrAd* ads = Ads();
    if (ads != nullptr && ads->CheckShopRemoveAd())
    {
        // An owner of ad removal takes the same path as a watched video, so with a configuration
        // present the ad is still counted and AdRewardEvent still sent.
        Success();
        return;
    }
    Game::SdkMgr* sdk = Game::SdkMgr::Instance();
    Game::SdkEventHelp* events = Game::SdkEventHelp::Instance();
    if (sdk != nullptr && sdk->hasVideo())
    {
        if (events != nullptr)
        {
            events->ad_statue_success();
        }
        // Nothing is granted yet. The popup stays open and pays when AdRewarded reports this same
        // position.
        sdk->showVideo(AdPosition);
        return;
    }
    if (events != nullptr)
    {
        events->ad_statue();
    }
    Game::ShowCommonTipsEvent::SendEventMessage(NoVideoTipId);
}

void UIFlyChest::OnBtnFreeGetClicked()
{
    HandleRewards();
    Save();
    Close();
}

// The signal carries the position of the ad that paid, so rewards for other positions must be
// ignored here.
void UIFlyChest::OnSdkAdRewarded(const std::string& position)
{
    if (position == AdPosition)
    {
        Success();
    }
}

void UIFlyChest::Success()
{
    // The order matters: the grant and the ad count change the data, Save then stores both, and
    // Close comes last because it ends the listening.
    HandleRewards();
    if (cfgAdConfig != nullptr)
    {
        if (Game::DataMgrAd* ads = Ads())
        {
            ads->AddAdCount(cfgAdConfig->AdType, false);
        }
        Game::AdRewardEvent::SendEventMessage(cfgAdConfig->AdType);
    }
    Save();
    Close();
}

void UIFlyChest::HandleRewards()
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    if (core == nullptr || core->Data() == nullptr)
    {
        return;
    }
    PropsType reward{};
    PropsDeltaType reason = PropsDeltaType::None;
    if (uiGameMarketMain != nullptr)
    {
        reward = PropsType::MarketCoin;
    }
    else if (pay)
    {
        reward = pay->Reward;
        reason = pay->Reason;
    }
    else
    {
        Log::Warning(UnknownDropLog);
        return;
    }
    const Image* chest = Comps.mItemFlyChestCompsItemFlyChest.mImgChest;
    // With no chest image the flying icons get the point 0, 0; the grant itself does not depend on
    // it.
    const Vector2 point =
        chest ? WorldToScreenPoint(Camera::Main(), chest->GetTransform().Position()) : Vector2{0, 0};
    core->HandlePropsDelta(reward, rewardNum, 0, false, reason);
    Game::FloatItemEvent::SendEventMessage(reward, 0, point, FlyIcons, rewardNum, true);
}

void UIFlyChest::Save()
{
    if (Game::DataMgrCore* core = Game::DataMgrCore::Instance(); core && core->Data())
    {
        core->SaveData(false);
    }
}

void UIFlyChest::Close()
{
    // One answer per opening: a late reward of this label finds the popup deaf.
    OnClose();
    UniWindowHelper::CloseWindow<UIFlyChest>();
}

}  // namespace Ostrand::UI
