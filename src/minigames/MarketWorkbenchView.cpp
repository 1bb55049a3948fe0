/*
 * Paints one workbench from its model and turns a tap on it into a call back to that model.
 * Refresh rebuilds the sites from scratch, combining the model's level and site bits with what the
 * market data says can be unlocked or upgraded. The working look is driven apart from that by
 * SwitchWorking. The model pointer is null before Init and again after the model is destroyed, so
 * the painting and tap paths check it.
 */
#include "minigames/MarketWorkbenchView.h"

#include "config/enums/SoundType.h"
#include "config/market/CfgMarketWorkbench.h"
#include "core/events/UIControlEvents.h"
#include "minigames/DataMgrGameMarket.h"
#include "minigames/GameMarketMgr.h"
#include "minigames/MarketTapListener.h"
#include "minigames/MarketWorkbench.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"

namespace Ostrand::GameMarket
{

namespace
{

// A part the layout does not have, or that is gone, is skipped.
void Show(const Platform::ObjectRef<Platform::GameObject>& part, bool shown)
{
    if (Platform::GameObject* go = part.Get())
    {
        go->SetActive(shown);
    }
}

}  // namespace

void MarketWorkbenchBedView::Clear()
{
    Show(UnlockRect, false);
    Show(UnlockBox, false);
    Show(Bed, false);
    Show(BedWorkingEff, false);
    Show(UnlockEff, false);
}

// The copied references still name the source's parts; without the remap, a clone would switch the
// original's parts on and off.
void MarketWorkbenchBedView::OnCloned(const Platform::CloneMap& map)
{
    UnlockRect = map.Remap(UnlockRect);
    UnlockBox = map.Remap(UnlockBox);
    Bed = map.Remap(Bed);
    BedLightIcon = map.Remap(BedLightIcon);
    BedAnim = map.Remap(BedAnim);
    BedWorkingEff = map.Remap(BedWorkingEff);
    UnlockEff = map.Remap(UnlockEff);
}

// The model is left out of the list, so it takes its default of null and a tap on the copy does
// nothing until Init.
MarketWorkbenchView::MarketWorkbenchView(const MarketWorkbenchView& other)
    : Behaviour(other),
      Listener(other.Listener),
      Arrow(other.Arrow),
      BedParent(other.BedParent),
      BedViews(other.BedViews),
      WorkerPos(other.WorkerPos),
      refBoxCollider2D(other.refBoxCollider2D)
{
}

// Gives null both for an index out of range and for an entry whose site is gone, so callers need
// just one check.
MarketWorkbenchBedView* MarketWorkbenchView::Site(int index) const
{
    return index >= 0 && index < static_cast<int>(BedViews.size()) ? BedViews[static_cast<std::size_t>(index)].Get()
                                                                   : nullptr;
}

void MarketWorkbenchView::Init(MarketWorkbench* workbench)
{
    // Must be set before Refresh, which returns early without a model.
    model = workbench;
    Refresh();
    if (Platform::GameObject* target = Listener.Get())
    {
        // Assigned, not added, so a second Init replaces the handler and one tap still gives one
        // call.
        target->GetOrAddComponent<MarketTapListener>().onClick = [this] { OnClick(); };
    }
}

void MarketWorkbenchView::Refresh()
{
    // Hidden before the early return, so a view without model or data shows no stale hint.
    Show(Arrow, false);
    Game::DataMgrGameMarket* data = GameMarketMgr::MarketData();
    if (model == nullptr || data == nullptr)
    {
        return;
    }
    const int type = model->Type;
    // Level 0 means still locked: the sites are blank, the first one may carry the unlock offer,
    // and the arrow uses the check that includes the cost.
    if (model->Level <= 0)
    {
        for (int i = 0; i < 2; ++i)
        {
            if (MarketWorkbenchBedView* site = Site(i))
            {
                site->Clear();
            }
        }
        if (MarketWorkbenchBedView* first = Site(0))
        {
            Show(first->UnlockRect, data->CanMarketWorkbenchUnlock(type));
        }
        Show(Arrow, data->CanMarketWorkbenchUnlockWithCost(type));
        return;
    }
    const Cfg::Market::CfgMarketWorkbench* row = Game::DataMgrGameMarket::WorkbenchRow(type);
    const int* count = row ? Game::DataMgrGameMarket::LevelEntry(row->SiteCount, model->Level) : nullptr;
    // Without a config row or an entry for this level the count is 0: the sites stay cleared and
    // the arrow hidden.
    const int sites = count ? *count : 0;
    const bool up = data->MarketWorkbenchCanUpgrade(type);
    bool anyUnlocked = false;
    for (int i = 0; i < static_cast<int>(BedViews.size()); ++i)
    {
        MarketWorkbenchBedView* site = Site(i);
        if (site == nullptr)
        {
            continue;
        }
        // Clearing comes before the count check, so sites beyond the current level's count end up
        // blank instead of keeping an old look.
        site->Clear();
        if (i >= sites)
        {
            continue;
        }
        // Bit i of SiteState stands for site i. With SiteState 5 and three sites, sites 0 and 2
        // show the bed and site 1 its box. The limit of 31 keeps the shift within an int and off
        // its sign bit.
        const bool unlocked = i < 31 && ((model->SiteState >> i) & 1) != 0;
        anyUnlocked = anyUnlocked || unlocked;
        Show(unlocked ? site->Bed : site->UnlockBox, true);
    }
    Show(Arrow, up && anyUnlocked);
}

void MarketWorkbenchView::ShowEffect(int index)
{
    if (MarketWorkbenchBedView* site = Site(index))
    {
        // The effect is still active from its last run unless a repaint cleared it, so it has to
        // go off before going on can start it again.
        Show(site->UnlockEff, false);
        Show(site->UnlockEff, true);
    }
}

void MarketWorkbenchView::SwitchWorking(int index, bool enable)
{
    MarketWorkbenchBedView* site = Site(index);
    if (site == nullptr)
    {
        return;
    }
    Show(site->BedWorkingEff, enable);
    // The light icon is switched here and not by Clear, so a repaint leaves it as it was.
    Show(site->BedLightIcon, enable);
    if (Platform::ClipAnimation* anim = site->BedAnim.Get())
    {
        if (enable)
        {
            anim->Play();
        }
        else
        {
            anim->Stop();
        }
    }
}

Platform::Vector2 MarketWorkbenchView::GetWorkerPos(int index) const
{
    const Platform::Transform* marker =
        index >= 0 && index < static_cast<int>(WorkerPos.size()) ? WorkerPos[static_cast<std::size_t>(index)].Get()
                                                                 : nullptr;
    const Platform::Transform& at = marker ? *marker : GetTransform();
    return at.Position().XY();
}

void MarketWorkbenchView::OnClick()
{
    Platform::Transform* bed = BedParent.Get();
    if (bed == nullptr || model == nullptr)
    {
        return;
    }
    // A quick second tap would otherwise punch from a half-finished scale; ending the running
    // tween and resetting to one lets each bounce start from the same size.
    Platform::TweenEngine::Current().Kill(Platform::TweenId(static_cast<const void*>(bed)));
    bed->SetLocalScale(Platform::Vector3::One());
    Platform::Tweens::PunchScale(*bed, {0.1f, 0.1f, 0.1f}, 0.2, 1, 1);
    Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::CommonTouch, 256, false, std::function<void(bool)>{});
    // The bed's world position stands in when there is no market or camera to convert it.
    Platform::Vector2 screen = bed->Position().XY();
    if (const GameMarketMgr* market = GameMarketMgr::Instance())
    {
        if (const Platform::Camera* camera = market->MarketcCamera())
        {
            screen = camera->WorldToScreenPoint(bed->Position()).XY();
        }
    }
    model->OnClick(screen);
}

void MarketWorkbenchView::OnCloned(const Platform::CloneMap& map)
{
    Listener = map.Remap(Listener);
    Arrow = map.Remap(Arrow);
    BedParent = map.Remap(BedParent);
    for (auto& site : BedViews)
    {
        site = map.Remap(site);
    }
    for (auto& marker : WorkerPos)
    {
        marker = map.Remap(marker);
    }
    refBoxCollider2D = map.Remap(refBoxCollider2D);
}

}  // namespace Ostrand::GameMarket
