/*
 * Offers three ways out of a lost boss fight: paying gems, watching an ad, or giving up through
 * the close button or a countdown that runs out. Each way first checks answered and then ends in
 * Answer, which sends the event and closes the window. OnOpen clears answered and restarts the
 * countdown for a new offer. The ad way leaves through the tip window, which receives this object
 * as its IAdAction, and comes back in OnAdReward.
 */
#include "ui/shell/UIContinueBoss.h"

#include "ui/shell/BuiltLayout.h"

#include <algorithm>
#include <cmath>

#include "config/global/CfgCommon.h"
#include "core/data/DataMgrCore.h"
#include "core/data/PropsDeltaType.h"
#include "core/events/BattleEvents.h"
#include "core/events/UIControlEvents.h"
#include "liveops/FamilyRef.h"
#include "config/EnumTraits.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/tween/TweenEngine.h"
#include "progression/DataMgrAd.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using BuiltLayout::Nest;

namespace
{

constexpr const char* CommAdTipName = "Ostrand.UI.UICommAdTip";

}  // namespace

BigInteger UIContinueBoss::Price()
{
    const auto* common = Cfg::Global::TbCommon::Instance();
    const Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    // The data manager can exist while its Data() is still null, so both are tested before the
    // count is read.
    if (common == nullptr || data == nullptr || data->Data() == nullptr)
    {
        return BigInteger(0);
    }
    // Levels start at 1 and stop at the configured maximum. With a maximum of 5, a count of 0
    // gives level 1, a count of 2 gives level 3, and a count of 7 stays at level 5.
    const int level = std::min(data->Data()->ContinueBossCount + 1, common->Data().ContinuBossCostMaxLevel);
    return BigInteger(common->Data().ContinuBossCost.GetValue(level));
}

void UIContinueBoss::OnCreate()
{
    Arrange();
    Comps.mBtnContinue->OnClick().AddListener([this] { OnBtnContinueClicked(); });
    Comps.mBtnAd->OnClick().AddListener([this] { OnBtnAdClicked(); });
    Comps.mBtnClose->OnClick().AddListener([this] { GiveUp(); });
}

// A layout built from the holder lays every control out flat: put the controls on a panel in the
// middle of a dark backdrop, so the buttons take taps. A layout file brings its own tree.
void UIContinueBoss::Arrange()
{
    UIContinueBossComps& c = Comps;
    // A continue button that is not a direct child of the panel belongs to a layout with its own
    // tree, which must stay as it is.
    if (c.mBtnContinue->GetTransform().Parent() != &Panel()->GetTransform())
    {
        return;
    }
    // The panel, the first binding, is the root: the controls go in its middle.
    Panel()->GetOrAddComponent<Image>().SetColor({0, 0, 0, 0.6f});
    auto place = [&c](Component& node, Vector2 min, Vector2 max)
    {
        // Maps fractions of a centred box, 80% wide and 40% high, to fractions of the whole panel.
        // The continue button's corner {0.08, 0.05} becomes {0.164, 0.32}.
        const auto inner = [](Vector2 v) { return Vector2{0.1f + 0.8f * v.x, 0.3f + 0.4f * v.y}; };
        Nest(node, *c.mTransPanel, inner(min), inner(max));
    };
    place(*c.mTmpTitle, {0.05f, 0.88f}, {0.7f, 0.98f});
    place(*c.mL10nTitle, {0.05f, 0.78f}, {0.8f, 0.88f});
    place(*c.mL10nDesc, {0.05f, 0.6f}, {0.95f, 0.76f});
    place(*c.mImgCircleTime, {0.4f, 0.32f}, {0.6f, 0.56f});
    Nest(*c.mTmpTime, *c.mImgCircleTime, {0, 0}, {1, 1});
    place(*c.mBtnContinue, {0.08f, 0.05f}, {0.46f, 0.26f});
    Nest(*c.mTmpCost, *c.mBtnContinue, {0.4f, 0}, {1, 1});
    place(*c.mBtnAd, {0.54f, 0.05f}, {0.92f, 0.26f});
    place(*c.mBtnClose, {0.86f, 0.86f}, {0.98f, 0.98f});
    for (Game::L10nText* label : {c.mL10nTitle, c.mL10nDesc})
    {
        label->GetGameObject().GetOrAddComponent<Text>().SetRaycastTarget(false);
    }
    // The price lies over the continue button and the time over its circle; none of these graphics
    // should take a tap themselves.
    for (Graphic* g : {static_cast<Graphic*>(c.mTmpTime), static_cast<Graphic*>(c.mTmpCost),
                       static_cast<Graphic*>(c.mTmpTitle), static_cast<Graphic*>(c.mImgCircleTime)})
    {
        g->SetRaycastTarget(false);
    }
}

void UIContinueBoss::OnOpen()
{
    isMain = UserDatas().Get<bool>(0, false);
    hp = UserDatas().Get<BigInteger>(1, BigInteger(0));
    answered = false;
    UniWindowHelper::PlayWindowAnim(true, Comps.mTransPanel);
    Comps.mTmpCost->SetText(Price().ToString());

    Comps.mImgCircleTime->SetFillAmount(1);
    Comps.mTmpTime->SetText(std::to_string(countDownTime));
    // A countdown left from an earlier open would still call GiveUp and end the new offer, so it
    // goes first.
    StopCountDown();
    TweenerHandle<float> tween = TweenEngine::Current().Value(
        static_cast<float>(countDownTime), 0.0f, countDownTime,
        [this](float t)
        {
            // The tween value is the seconds left, which holds because the ease is linear.
            // Rounding up keeps 0 off the label until the end: at 9.2 the text is 10 and the
            // circle is filled to 0.92.
            Comps.mTmpTime->SetText(std::to_string(static_cast<int>(std::ceil(t))));
            Comps.mImgCircleTime->SetFillAmount(t / countDownTime);
        });
    tween->SetEase(Ease::Linear).OnComplete([this] { GiveUp(); });
    timeTween = std::move(tween);

    Comps.mL10nTitle->SetText(isMain ? MainTitleId : DungeonTitleId);
    Comps.mL10nDesc->SetText(isMain ? MainDescId : DungeonDescId);
}

// The tween's callbacks hold this window, so they must not outlive its time on screen.
void UIContinueBoss::OnClose() { StopCountDown(); }

// Time spent hidden does not count against the player. Once the countdown is stopped there is no
// tween left to resume.
void UIContinueBoss::OnSetVisible(bool visible)
{
    if (!timeTween)
    {
        return;
    }
    if (visible)
    {
        timeTween->Play();
    }
    else
    {
        timeTween->Pause();
    }
}

void UIContinueBoss::StopCountDown()
{
    if (timeTween)
    {
        timeTween->Kill();
        timeTween.reset();
    }
}

void UIContinueBoss::OnBtnContinueClicked()
{
    if (answered)
    {
        return;
    }
    // Read once, so the amount checked is the amount charged.
    const BigInteger price = Price();
    // A true result leaves the offer open with the countdown still going, so the player can still
    // choose the ad.
    if (Game::ShowCommonTipsEvent::CheckPropsNumThenSendTips(Cfg::PropsType::Gem, 0, price))
    {
        return;
    }
    StopCountDown();
    if (Game::DataMgrCore* data = Game::DataMgrCore::Instance())
    {
        data->HandlePropsDelta(Cfg::PropsType::Gem, -price, 0, false, Game::PropsDeltaType::Cost_ContinueBoss);
    }
    Answer(true);
}

void UIContinueBoss::OnBtnAdClicked()
{
    if (answered)
    {
        return;
    }
    Game::FamilyRef<Game::DataMgrAd> adRef;
    Game::DataMgrAd* ads = adRef.WithRecord();
    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    int dayCnt = 0, totalCnt = 0, nextTime = 0;
    const Cfg::AdType adType = isMain ? Cfg::AdType::ContinueBoss : Cfg::AdType::DungeonContinue;
    if (ads == nullptr || !ads->GetAd(adType, cfg, dayCnt, totalCnt, nextTime) || cfg == nullptr)
    {
        Log::Error("UIContinueBoss: no ad configuration of " + Cfg::EnumToString(adType));
        return;
    }
    // The cast hands over the interface base, not the window class, whose address may differ under
    // multiple inheritance. The countdown is not stopped here; that happens in OnAdReward.
    UniWindowHelper::OpenWindowAsync(CommAdTipName, {static_cast<IAdAction*>(this), cfg});
}

void UIContinueBoss::OnAdReward(Cfg::AdType adType)
{
    // A reward that comes after the answer is dropped before the ad count is raised.
    if (answered)
    {
        return;
    }
    Game::FamilyRef<Game::DataMgrAd> adRef;
    if (Game::DataMgrAd* ads = adRef.WithRecord())
    {
        ads->AddAdCount(adType, false);
    }
    StopCountDown();
    Answer(true);
}

void UIContinueBoss::GiveUp()
{
    if (answered)
    {
        return;
    }
    StopCountDown();
    Answer(false);
}

void UIContinueBoss::Answer(bool isContinue)
{
    StopCountDown();
    // Set before the event goes out, so a listener that leads back into this window, or a tap
    // during the closing animation, cannot send a second answer.
    answered = true;
    Battle::BattleContinueBoss::SendEventMessage(isContinue, isMain, hp);
    UniWindowHelper::PlayWindowAnim(false, Comps.mTransPanel,
                                    [] { UniWindowHelper::CloseWindow<UIContinueBoss>(); });
}

}  // namespace Ostrand::UI
