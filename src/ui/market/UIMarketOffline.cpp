/*
 * Runs a window of two panels, one for the offline earnings and one for the bonus. Opening fills
 * both panels and asks the ad data whether the bonus is available, keeping the answer in hasAd.
 * Closing the earnings panel collects the coins and moves on to the bonus panel if hasAd is set,
 * while the reward button goes there without collecting. The gem button and the watched ad both
 * end in GrantBonus, which pays, counts the use and closes the window. Panel changes wait for the
 * closing animation, so they happen in its callbacks.
 */
#include "ui/market/UIMarketOffline.h"

#include "config/enums/PropsType.h"
#include "config/market/CfgMarketBase.h"
#include "config/output/CfgAdConfig.h"
#include "core/data/DataMgrCore.h"
#include "core/data/PropsDeltaType.h"
#include "core/events/PropsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reddot/RedDotType.h"
#include "core/util/BigIntegerFormatter.h"
#include "core/util/TimeHelper.h"
#include "liveops/FamilyRef.h"
#include "minigames/DataMgrGameMarket.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ICamera.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "progression/DataMgrAd.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::PropsType;

namespace
{

// Null when there is no market record; the callers then fall back to zero amounts.
Game::DataMgrGameMarket* Market()
{
    static Game::FamilyRef<Game::DataMgrGameMarket> ref;
    return ref.WithRecord();
}

Game::DataMgrAd* Ads()
{
    static Game::FamilyRef<Game::DataMgrAd> ref;
    return ref.WithRecord();
}

// Folds two checks into one: a core without account data is also given as null, so callers test a
// single pointer.
Game::DataMgrCore* Core()
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->Data() != nullptr ? core : nullptr;
}

const Cfg::Market::CfgMarketBase* Base()
{
    const Cfg::Market::TbMarketBase* table = Cfg::Market::TbMarketBase::Instance();
    return table != nullptr ? &table->Data() : nullptr;
}

// Coins earned per minute. Both the earnings and the bonus multiply it by whole minutes.
BigInteger Rate()
{
    const Game::DataMgrGameMarket* market = Market();
    return market != nullptr ? market->GetMarketOfflineMinutesRewards() : BigInteger(0);
}

// Gives the place on screen from which the coin images fly; the origin is used when the part is
// not bound.
Vector2 ScreenOf(const Component* part)
{
    return part != nullptr ? WorldToScreenPoint(Camera::Main(), part->GetTransform().Position()) : Vector2{0, 0};
}

void Show(const Component* part, bool shown)
{
    if (part != nullptr)
    {
        part->GetGameObject().SetActive(shown);
    }
}

}  // namespace

void UIMarketOffline::OnCreate()
{
    UIMarketOfflineComps& c = Comps;
    c.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
    c.mBtnReward->OnClick().AddListener([this] { OnBtnRewardClicked(); });
    c.mBtnAdClose->OnClick().AddListener([this] { OnBtnAdCloseClicked(); });
    c.mBtnAdRewards->OnClick().AddListener([this] { OnBtnAdRewardsClicked(); });
    c.mBtnPanelGemRewards->OnClick().AddListener([this] { OnBtnPanelGemRewardsClicked(); });
}

void UIMarketOffline::OnOpen()
{
    UIMarketOfflineComps& c = Comps;
    Show(c.mTransNormal, true);
    Show(c.mTransOfflineAd, false);
    UniWindowHelper::PlayWindowAnim(true, c.mTransNormal);
    const Cfg::Market::CfgMarketBase* base = Base();
    Game::DataMgrGameMarket* market = Market();
    const int maxTime = base != nullptr ? base->OfflineMaxTime : 0;
    // The cap is applied in seconds, before the division. With a cap of 3600, 4000 seconds away
    // count as 60 minutes, and at 5 coins a minute the total reads 300. A missing configuration
    // makes the cap, and so the total, zero.
    const int t = std::min(market != nullptr ? market->GetMarketOfflineTime() : 0, maxTime);
    // Negative times count as none, and a started minute is dropped: 150 seconds give 2.
    const int m = std::max(t, 0) / 60;
    const BigInteger r = Rate();
    c.mTmptotalTime->SetText(Format::Composite(Game::L10nHelper::GetLanguage(TotalTimeTextId), {m}));
    c.mTmpminReward->SetText(
        Format::Composite(Game::L10nHelper::GetLanguage(PerMinuteTextId), {Game::BigIntegerFormatter::AAFormat(r)}));
    c.mTmptotalGold->SetText(Game::BigIntegerFormatter::AAFormat(BigInteger(m) * r));
    RefreshAdBtn();
    RefreshAdPanel();
}

void UIMarketOffline::OnClose()
{
    Show(Comps.mTransNormal, true);
    Show(Comps.mTransOfflineAd, false);
}

// Starts from the state with no ad and loosens it only if a configuration is found, so a missing
// ad record or configuration leaves the button gray. A wait above zero also keeps it gray, with
// the clock and the remaining time as they stand at this call.
void UIMarketOffline::RefreshAdBtn()
{
    UIMarketOfflineComps& c = Comps;
    hasAd = false;
    c.mTmpRewardTime->SetText(Game::L10nHelper::GetLanguage(RewardReadyTextId));
    Show(c.mTransClock, false);
    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    int day = 0, total = 0, wait = 0;
    if (Game::DataMgrAd* ads = Ads())
    {
        // Only cfg and wait are used here; day and total are there because the call fills them
        // too.
        ads->GetAd(Cfg::AdType::MarketOfflineAd, cfg, day, total, wait);
    }
    if (cfg != nullptr)
    {
        hasAd = wait <= 0;
        if (wait > 0)
        {
            c.mRedPointCompsRewaredRedPoint.Hide();
            c.mTmpRewardTime->SetText(Game::TimeHelper::Seconds2MaxUnit(wait));
            Show(c.mTransClock, true);
        }
    }
    Show(c.mTransrewardGray, !hasAd);
}

void UIMarketOffline::RefreshAdPanel()
{
    const Cfg::Market::CfgMarketBase* base = Base();
    // The bonus covers a fixed stretch, whatever the time away: 7200 seconds give 120 minutes, or
    // 600 coins at 5 a minute.
    const int minutes = base != nullptr ? base->AdOfflineTime / 60 : 0;
    const int cost = base != nullptr ? base->GemOfflineCost : 0;
    Comps.mTmpAdGold->SetText(Game::BigIntegerFormatter::AAFormat(BigInteger(minutes) * Rate()));
    Comps.mTmpRewardGem->SetText(std::to_string(cost));
    Game::DataMgrCore* core = Core();
    // Gems equal to the cost are enough. Without account data the price is drawn red.
    const bool enough = core != nullptr && core->GetPropsNum(PropsType::Gem, 0) >= BigInteger(cost);
    Comps.mTmpRewardGem->SetColor(enough ? Color::White() : Color{1, 0, 0});
}

void UIMarketOffline::OnBtnCloseClicked()
{
    Game::DataMgrGameMarket* market = Market();
    const BigInteger coins = market != nullptr ? market->GetMarketOfflineCoins() : BigInteger(0);
    // Nothing to collect: the window closes without flying coins and without offering the bonus.
    if (coins <= 0)
    {
        UniWindowHelper::PlayWindowAnim(false, Comps.mTransNormal, [this] { Close(); });
        return;
    }
    // Sent before the panel starts to close, while the total still stands at the place the coins
    // fly from. The amount is the one just returned, not the figure drawn on opening.
    Game::FloatItemEvent::SendEventMessage(PropsType::MarketCoin, 0, ScreenOf(Comps.mTmptotalGold), FlyImages, coins,
                                           true);
    Log::Info(Format::Composite("rewards={0} OnBtnCloseClicked", {coins.ToString()}));
    UniWindowHelper::PlayWindowAnim(false, Comps.mTransNormal, [this] { TryOpenAdPanel(); });
}

void UIMarketOffline::TryOpenAdPanel()
{
    // hasAd dates from the last RefreshAdBtn; the ad data is not asked again here.
    if (!hasAd)
    {
        Close();
        return;
    }
    ShowAdPanel();
}

void UIMarketOffline::ShowAdPanel()
{
    Show(Comps.mTransNormal, false);
    Show(Comps.mTransOfflineAd, true);
    UniWindowHelper::PlayWindowAnim(true, Comps.mTransOfflineAd);
}

void UIMarketOffline::OnBtnRewardClicked()
{
    if (!hasAd)
    {
        return;
    }
    // The earnings are not collected on this way, so OnBtnAdCloseClicked may have to bring their
    // panel back.
    UniWindowHelper::PlayWindowAnim(false, Comps.mTransNormal, [this] { ShowAdPanel(); });
}

void UIMarketOffline::OnBtnAdCloseClicked()
{
    UniWindowHelper::PlayWindowAnim(false, Comps.mTransOfflineAd,
                                    [this]
                                    {
                                        Show(Comps.mTransOfflineAd, false);
                                        Game::DataMgrGameMarket* market = Market();
                                        const int m = market != nullptr ? market->GetMarketOfflineTime() / 60 : 0;
                                        // Less than a full minute, such as 59 seconds, leaves
                                        // nothing to show and closes the window; from 60 seconds
                                        // on the earnings panel returns.
                                        if (m <= 0)
                                        {
                                            Close();
                                            return;
                                        }
                                        Show(Comps.mTransNormal, true);
                                        UniWindowHelper::PlayWindowAnim(true, Comps.mTransNormal);
                                    });
}

void UIMarketOffline::OnBtnAdRewardsClicked()
{
    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    int day = 0, total = 0, wait = 0;
    if (Game::DataMgrAd* ads = Ads())
    {
        ads->GetAd(Cfg::AdType::MarketOfflineAd, cfg, day, total, wait);
    }
    if (cfg == nullptr)
    {
        Log::Error("UIMarketOffline: no ad configuration of MarketOfflineAd");
        return;
    }
    // Nothing is granted yet; the bonus comes through OnAdReward. The cast selects the IAdAction
    // base explicitly, because the class has two bases and a pointer to one need not equal a
    // pointer to the other.
    UniWindowHelper::OpenWindowAsync<UICommAdTip>({static_cast<IAdAction*>(this), cfg});
}

void UIMarketOffline::OnAdReward(Cfg::AdType) { GrantBonus(); }

void UIMarketOffline::OnBtnPanelGemRewardsClicked()
{
    const Cfg::Market::CfgMarketBase* base = Base();
    Game::DataMgrCore* core = Core();
    // All conditions are settled before any gems are taken. The last check returns true when the
    // gems fall short, and it shows the tip itself.
    if (base == nullptr || core == nullptr ||
        Game::ShowCommonTipsEvent::CheckPropsNumThenSendTips(PropsType::Gem, 0, BigInteger(base->GemOfflineCost)))
    {
        return;
    }
    core->HandlePropsDelta(PropsType::Gem, BigInteger(-base->GemOfflineCost), 0, false,
                           Game::PropsDeltaType::Cost_AdMaketDoubleOffline);
    GrantBonus();
}

// Shared by the ad and the gem way, so a bonus bought with gems is also entered in the count of
// MarketOfflineAd.
void UIMarketOffline::GrantBonus()
{
    if (Game::DataMgrAd* ads = Ads())
    {
        ads->AddAdCount(Cfg::AdType::MarketOfflineAd, false);
    }
    const Cfg::Market::CfgMarketBase* base = Base();
    const BigInteger bonus = BigInteger(base != nullptr ? base->AdOfflineTime / 60 : 0) * Rate();
    if (Game::DataMgrCore* core = Core())
    {
        core->HandlePropsDelta(PropsType::MarketCoin, bonus, 0, false, Game::PropsDeltaType::None);
    }
    Log::Info(Format::Composite("rewards={0} OnAdReward", {bonus.ToString()}));
    Game::FloatItemEvent::SendEventMessage(PropsType::MarketCoin, 0, ScreenOf(Comps.mTmpAdGold), FlyImages, bonus, true);
    // Has to follow AddAdCount, so that hasAd and the button reflect the use just entered.
    RefreshAdBtn();
    UniWindowHelper::PlayWindowAnim(false, Comps.mTransOfflineAd, [this] { Close(); });
}

void UIMarketOffline::Close() { UniWindowHelper::CloseWindow(WindowName()); }

}  // namespace Ostrand::UI
