/*
 * Shows the rewards of a finished dungeon and lets the player confirm them or watch an ad to get
 * the same amounts once more. Stage type and drops come from the user data and are read again when
 * needed. Both ways out send float item events and end in StartClose, which plays the panel tween
 * backwards and closes the window when it ends. The closing flag links the tween, the fallback
 * timer and the next OnOpen.
 */
#include "ui/growth/UIDungeonRewards.h"

#include "config/battle/CfgDungeonEnter.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgAdConfig.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/data/PropsDeltaType.h"
#include "core/events/PropsEvents.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenEngine.h"
#include "progression/DataMgrAd.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

// Past the panel's closing tween: a tween that never reports its end still closes the window.
constexpr double CloseFallbackSeconds = 1.0;

}  // namespace

// Returns a copy, empty when the user data has no list, so callers can loop over it without a
// check.
UIDungeonRewards::Drops UIDungeonRewards::drops() const { return UserDatas().Get<Drops>(1, {}); }

// Gives 0 when the stage type has no dungeon row.
int UIDungeonRewards::DoubleRewardsAdId() const
{
    auto* table = Cfg::Battle::TbDungeonEnter::Instance();
    const Cfg::Battle::CfgDungeonEnter* row =
        table != nullptr ? table->GetOrDefault(UserDatas().Get<Cfg::StageType>(0, Cfg::StageType::Main)) : nullptr;
    return row != nullptr ? row->DoubleRewardsAdId : 0;
}

void UIDungeonRewards::OnCreate()
{
    Arrange();
    Comps.mBtnConfirm->OnClick().AddListener([this] { OnBtnConfirmClicked(); });
    Comps.mBtnAd->OnClick().AddListener([this] { OnBtnAdClicked(); });
}

void UIDungeonRewards::Arrange()
{
    UIDungeonRewardsComps& c = Comps;
    // Only a flat layout gets its tween set up here; an authored one keeps its own settings.
    if (!BuiltLayout::IsFlat(*c.mBtnConfirm, *c.mDAnimPanel))
        return;
    for (Text* label : c.mTmpNumList)
        label->SetRaycastTarget(false);
    TweenAnimation& anim = *c.mDAnimPanel;
    anim.AnimationKind = TweenAnimation::Kind::Scale;
    anim.To = {0.9f, 0.9f, 1};
    anim.From = true;
    anim.Duration = 0.2;
    anim.AnimationEase = Ease::OutBack;
}

void UIDungeonRewards::OnOpen()
{
    // The window object can be opened again, and a flag left from the last close would make
    // StartClose return at once.
    closing = false;
    PlayOpenAnim();
    const Drops given = drops();
    UIDungeonRewardsComps& c = Comps;
    for (std::size_t i = 0; i < UIDungeonRewardsComps::Slots; ++i)
    {
        // A slot is hidden when it lies past the end of the list or its prop is null. Slots keep
        // the index of their drop, so a null entry leaves its own slot empty; drops beyond the
        // last slot are not shown.
        const bool shown = i < given.size() && given[i].first != nullptr;
        c.mTransRewardsList[i]->GetGameObject().SetActive(shown);
        if (!shown)
            continue;
        Game::SpriteLoadHelper::LoadSprite(*c.mImgIconList[i], given[i].first->Icon, false);
        c.mTmpNumList[i]->SetText(Game::BigIntegerFormatter::AAFormat(given[i].second));
    }
}

// Undoes the disabling in OnBtnConfirmClicked, so the next open can be confirmed.
void UIDungeonRewards::OnClose() { Comps.mBtnConfirm->SetInteractable(true); }

void UIDungeonRewards::PlayOpenAnim()
{
    TweenAnimation& anim = *Comps.mDAnimPanel;
    anim.GetTransform().SetLocalScale({1, 1, 1});
    // The last close left a listener that closes the window; without this it would fire at the end
    // of the opening tween.
    anim.OnStepComplete().RemoveAllListeners();
    anim.Restart();
}

// All items start from the first slot's icon, whichever drop they belong to. The event wants a
// screen position; with no main camera the world position is passed on unconverted.
void UIDungeonRewards::CreateFloatItems(Cfg::PropsType propsType, const BigInteger& num, int count)
{
    const Vector3 world = Comps.mImgIconList[0]->GetTransform().Position();
    const Camera* camera = Camera::Main();
    const Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(world) : world;
    Game::FloatItemEvent::SendEventMessage(propsType, 0, Vector2{screen.x, screen.y}, count, num, true);
}

void UIDungeonRewards::StartClose()
{
    // Confirming and the ad reward can both get here; the second call must not restart the tween.
    if (closing)
        return;
    closing = true;
    TweenAnimation& anim = *Comps.mDAnimPanel;
    anim.GetTransform().SetLocalScale({1, 1, 1});
    anim.PlayBackwards();
    anim.OnStepComplete().RemoveAllListeners();
    anim.OnStepComplete().AddListener([] { UniWindowHelper::CloseWindow<UIDungeonRewards>(); });
    ObjectRef<GameObject> panel(Panel());
    // In the flat layout this fires after 0.2 + 1.0 = 1.2 seconds. The panel is tested first, so
    // closing is not read through this once the panel is gone.
    TweenEngine::Current().DelayedCall(
        anim.Duration + CloseFallbackSeconds,
        [panel, this]
        {
            if (panel.Get() != nullptr && closing)
                UniWindowHelper::CloseWindow<UIDungeonRewards>();
        },
        true);
}

// Grants nothing itself; it only sends the float events and starts closing.
void UIDungeonRewards::OnBtnConfirmClicked()
{
    Comps.mBtnConfirm->SetInteractable(false);
    for (const auto& [props, amount] : drops())
    {
        if (props != nullptr)
            CreateFloatItems(props->Type, amount, floatNum);
    }
    StartClose();
}

void UIDungeonRewards::OnBtnAdClicked()
{
    auto* ads = dynamic_cast<Game::DataMgrAd*>(Game::DataMgrCore::Instance());
    const Cfg::Output::CfgAdConfig* row = nullptr;
    int dayCnt = 0, totalCnt = 0, nextTime = 0;
    // A failed lookup is logged and leaves the window open, so confirming still works.
    if (ads == nullptr || !ads->GetAd(DoubleRewardsAdId(), row, dayCnt, totalCnt, nextTime) || row == nullptr)
    {
        Log::Error(Format::Composite("UIDungeonRewards: the double-reward ad {0} has no row", DoubleRewardsAdId()));
        return;
    }
    UniWindowHelper::OpenWindowAsync<UICommAdTip>({static_cast<IAdAction*>(this), row});
}

void UIDungeonRewards::OnAdReward(Cfg::AdType)
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    if (auto* ads = dynamic_cast<Game::DataMgrAd*>(core))
        ads->AddAdCount(DoubleRewardsAdId(), false);
    for (const auto& [props, amount] : drops())
    {
        if (props == nullptr)
            continue;
        // Only the extra share is granted here, while the float shows the doubled total: for a
        // drop of 50, 50 is added and 100 is shown, with twice as many items.
        core->HandlePropsDelta(props->Id, amount, false, Game::PropsDeltaType::Drop_AdDungeonExtRewards);
        CreateFloatItems(props->Type, amount * BigInteger(2), floatNum * 2);
    }
    StartClose();
}

}  // namespace Ostrand::UI
