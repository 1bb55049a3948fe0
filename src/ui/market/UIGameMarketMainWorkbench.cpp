// The market HUD's answers to a tap on a workbench: the unlock frame, the upgrade frame, or the
// free unlocking of the sites of the workbench's level.

#include <algorithm>

#include "config/market/CfgMarketWorkbench.h"
#include "core/data/DataMgrCore.h"
#include "core/events/MarketEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/BigIntegerFormatter.h"
#include "liveops/FamilyRef.h"
#include "minigames/DataMgrGameMarket.h"
#include "minigames/GameMarketMgr.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenEngine.h"
#include "ui/market/UIGameMarketMain.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

// The tip of a workbench that can be neither unlocked nor upgraded yet.
constexpr int LockedTipTextId = 840024;

// Where the tapped point sits within the frame, as fractions of its size, indexed by workbench
// type. A y of -0.1 puts the point a tenth of the height below the bottom edge, so the frame opens
// above it; a y of 1.1 opens it below, and an x of -0.1 opens it to the right.
constexpr Vector2 Pivots[4] = {{0.5f, -0.1f}, {0.5f, 1.1f}, {-0.1f, 0.5f}, {-0.1f, 0.5f}};

// The reference is built once, on the first call, and asked for the record on every call. The
// result can be null, so it is tested before use.
Game::DataMgrGameMarket* Market()
{
    static Game::FamilyRef<Game::DataMgrGameMarket> ref;
    return ref.WithRecord();
}

// Without loaded account data the player counts as owning no coins, so a price above zero is then
// drawn in red.
BigInteger Coins()
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->Data() != nullptr ? core->GetPropsNum(Cfg::PropsType::MarketCoin, 0) : BigInteger(0);
}

// An exact match counts as enough: 100 coins against a cost of 100 stay white. The color is
// settled at this call and does not follow later changes of the coins; the frame has to be
// refreshed for that.
void CostText(Text& text, const BigInteger& cost)
{
    text.SetText(Game::BigIntegerFormatter::AAFormat(cost));
    text.SetColor(Coins() >= cost ? Color::White() : Color{1, 0, 0});
}

// The frame's own object: the node that carries the frame's bindings, above its mask.
GameObject* FrameObject(const Button* mask)
{
    Transform* parent = mask != nullptr ? mask->GetTransform().Parent() : nullptr;
    return parent != nullptr ? &parent->GetGameObject() : nullptr;
}

// The node is switched off only when the closing animation ends, since switching it off at once
// would cut the animation short. The callback holds an ObjectRef because the node may be destroyed
// before it runs.
void CloseFrame(RectTransform* box, GameObject* frame)
{
    ObjectRef<GameObject> ref(frame);
    UniWindowHelper::PlayWindowAnim(false, box,
                                    [ref]
                                    {
                                        if (GameObject* go = ref.Get())
                                        {
                                            go->SetActive(false);
                                        }
                                    });
}

}  // namespace

void UIGameMarketMain::OnMarketWorkbenchClicked(const Game::MarketWorkbenchClickedEvent& message)
{
    Game::DataMgrGameMarket* market = Market();
    if (market == nullptr)
    {
        return;
    }
    const int type = message.Type;
    const Camera* camera = Camera::Main();
    const Vector3 screen{message.ScreenPos.x, message.ScreenPos.y, 0};
    // With no main camera the raw screen point is used in place of a world point.
    const Vector3 point = camera != nullptr ? camera->ScreenToWorldPoint(screen) : screen;
    // The order decides what a tap means. Unlocking the workbench comes first; then waiting sites
    // take the tap without opening a frame, so a built workbench gets its upgrade frame only when
    // none of its sites is waiting.
    if (market->CanMarketWorkbenchUnlock(type))
    {
        ShowUnlockFrame(point, type);
    }
    else if (market->HasWorkbenchSiteCanUnlock(type))
    {
        market->UnlockMarketWorkbenchSite(type);
    }
    else if (market->GetWorkbenchLevel(type) >= 1)
    {
        ShowUpgradeFrame(point, type);
    }
    else
    {
        // Neither unlockable nor built: its predecessor has not reached the level it waits for.
        Game::ShowCommonTipsEvent::SendEventMessage(LockedTipTextId);
    }
}

void UIGameMarketMain::PlaceFrame(RectTransform& frame, std::vector<RectTransform*>& arrows, Vector3 point, int type)
{
    // The pivot goes first because it is the pivot that SetPosition puts on the point. The clamp
    // keeps the index inside the table: type 5 would take entry 3.
    frame.SetPivot(Pivots[std::clamp(type, 0, 3)]);
    for (int i = 0; i < static_cast<int>(arrows.size()); ++i)
    {
        if (RectTransform* arrow = arrows[static_cast<std::size_t>(i)])
        {
            // The unclamped type is compared here, so a type without an arrow of its own hides
            // them all.
            arrow->GetGameObject().SetActive(i == type);
        }
    }
    frame.SetPosition(point);
}

void UIGameMarketMain::ShowUnlockFrame(Vector3 point, int type)
{
    WorkbenchUnlockComps& f = Comps.mWorkbenchUnlockCompsSubWorkbenchUnlock;
    PlaceFrame(*f.mRectFrame, f.mTransArrowList, point, type);
    if (GameObject* frame = FrameObject(f.mOBtnMask))
    {
        frame->SetActive(true);
    }
    UniWindowHelper::PlayWindowAnim(true, f.mRectFrame);
    // The method that fills the frame on opening also redraws it later, so the price, the
    // listeners and curType are set in one place.
    RefreshUnlockFrame(type);
}

void UIGameMarketMain::ShowUpgradeFrame(Vector3 point, int type)
{
    WorkbenchUpgradeComps& f = Comps.mWorkbenchUpgradeCompsSubWorkbenchUpgrade;
    PlaceFrame(*f.mRectFrame, f.mTransArrowList, point, type);
    if (GameObject* frame = FrameObject(f.mOBtnMask))
    {
        frame->SetActive(true);
    }
    UniWindowHelper::PlayWindowAnim(true, f.mRectFrame);
    // No animation on opening: the slider may still hold the value of another workbench, and
    // moving from there would show progress that was never made.
    RefreshUpgradeFrame(type, false);
}

void UIGameMarketMain::RefreshUnlockFrame(int type)
{
    WorkbenchUnlockComps& f = Comps.mWorkbenchUnlockCompsSubWorkbenchUnlock;
    const Cfg::Market::CfgMarketWorkbench* row = Game::DataMgrGameMarket::WorkbenchRow(type);
    if (row == nullptr)
    {
        Log::Error(Format::Composite("UIGameMarketMain: no workbench row of type {0}", {type}));
        return;
    }
    // Set only once the row is found, so an unknown type leaves curType, the price and the
    // listeners as they were.
    curType = type;
    CostText(*f.mTmpBtnCost, row->UnlockCost);
    RectTransform* box = f.mRectFrame;
    GameObject* frame = FrameObject(f.mOBtnMask);
    // One frame serves every workbench and can be refreshed while open, so the earlier listener
    // has to go first; otherwise a tap would also try to unlock the type shown before.
    f.mBtnUnlock->OnClick().RemoveAllListeners();
    f.mBtnUnlock->OnClick().AddListener(
        [type, box, frame]
        {
            Game::DataMgrGameMarket* market = Market();
            // The frame closes only when the unlock succeeds; a refusal leaves it open.
            if (market != nullptr && market->UnlockMarketWorkbench(type))
            {
                CloseFrame(box, frame);
            }
        });
    f.mOBtnMask->OnClick().RemoveAllListeners();
    f.mOBtnMask->OnClick().AddListener(
        [this, box, frame]
        {
            curType = -1;
            CloseFrame(box, frame);
        });
}

// Runs on opening, on a redraw of the open frame and after each upgrade step; only the upgrade
// step asks for animation. It rebinds the buttons on each run, because their listeners capture
// values that hold for the current level only.
void UIGameMarketMain::RefreshUpgradeFrame(int type, bool animate)
{
    WorkbenchUpgradeComps& f = Comps.mWorkbenchUpgradeCompsSubWorkbenchUpgrade;
    Game::DataMgrGameMarket* market = Market();
    const Cfg::Market::CfgMarketWorkbench* row = Game::DataMgrGameMarket::WorkbenchRow(type);
    const int level = market != nullptr ? market->GetWorkbenchLevel(type) : 0;
    if (row == nullptr || level < 1)
    {
        // Its lists are read by level - 1: a workbench not built has nothing to show here.
        Log::Error(Format::Composite("UIGameMarketMain.RefreshUpgradeFrame: workbench {0} is at level {1}; refused",
                                     {type, level}));
        return;
    }
    curType = type;
    f.mTmpName->SetText(Game::L10nHelper::GetLanguage(row->Name));
    f.mTmpLevel->SetText(Format::Composite(Game::L10nHelper::GetLanguage(LevelTextId), {level}));

    const std::vector<std::int32_t>& stars = row->StarLevel;
    const int n = static_cast<int>(stars.size());
    if (n == 0)
    {
        Log::Warning(Format::Composite("UIGameMarketMain: workbench {0} has no StarLevel; the bar shows full", {type}));
    }
    // The index of the highest star reached so far, -1 for none. Its level is kept in recorded,
    // which starts at 1, the lowest level of a built workbench.
    int reached = -1;
    int recorded = 1;
    for (int i = 0; i < static_cast<int>(f.mTransStarBgList.size()); ++i)
    {
        RectTransform* slot = f.mTransStarBgList[static_cast<std::size_t>(i)];
        const bool shown = i < n;
        // Testing shown first guards the read of stars, as the layout may hold more slots than the
        // workbench has stars.
        const bool lit = shown && level >= stars[static_cast<std::size_t>(i)];
        if (slot != nullptr)
        {
            slot->GetGameObject().SetActive(shown);
            if (slot->ChildCount() > 0)
            {
                slot->GetChild(0).GetGameObject().SetActive(lit);
            }
        }
        if (lit && stars[static_cast<std::size_t>(i)] > recorded)
        {
            reached = i;
            recorded = stars[static_cast<std::size_t>(i)];
        }
    }
    // The bar measures progress from the last star reached to the next. With stars at 10, 25 and
    // 50, level 30 gives (30 - 25) / (50 - 25) = 0.2, and level 4, before the first star, gives (4
    // - 1) / (10 - 1), about 0.33.
    float fill = 1.0f;
    if (n > 0)
    {
        const int lower = reached >= 0 ? stars[static_cast<std::size_t>(reached)] : 1;
        // Past the last star there is no next one, so upper falls back to the same star as lower.
        // The equality test below then fills the bar and avoids a division by zero.
        const int upper = reached + 1 < n ? stars[static_cast<std::size_t>(reached + 1)]
                                          : stars[static_cast<std::size_t>(std::max(reached, 0))];
        fill = lower == upper ? 1.0f
                              : static_cast<float>(level - lower) / static_cast<float>(upper - lower);
    }
    Slider* bar = f.mSliderProgressBar;
    // A tween still running from the previous upgrade would go on writing its old values over the
    // new one.
    TweenEngine::Current().Kill(TweenId(static_cast<const void*>(bar)));
    // Only growth is animated. Reaching a star drops the fill, as from 14/15 at level 24 to 0 at
    // level 25 in the example above, and the bar then jumps there instead of running backwards.
    if (animate && fill > bar->Value())
    {
        ObjectRef<Slider> ref(bar);
        TweenEngine::Current()
            .Value(bar->Value(), fill, BarSeconds,
                   [ref](float v)
                   {
                       if (Slider* s = ref.Get())
                       {
                           s->SetValue(v);
                       }
                   })
            ->SetEase(Ease::Linear)
            .SetTarget(bar);
    }
    else
    {
        bar->SetValue(fill);
    }

    // market needs no test here: without it level would be 0 and the method would have returned
    // above.
    f.mTmpReward->SetText(Game::BigIntegerFormatter::AAFormat(market->GetWorkbenchSalePrice(type, level)));
    const GameMarket::GameMarketMgr* mgr = GameMarket::GameMarketMgr::Instance();
    const float seconds = mgr != nullptr ? mgr->GetDoingTaskTime(type) : 0.0f;
    f.mTmpProductTime->SetText(Format::Composite("{0}s", {seconds}));
    const BigInteger* cost = Game::DataMgrGameMarket::LevelEntry(row->UpgradeCost, level);
    CostText(*f.mTmpBtnCost, cost != nullptr ? *cost : BigInteger(0));
    // With stars, the last one marks the top level; without them the number of upgrade prices
    // does, so 3 prices make level 3 the top.
    const bool max = n > 0 ? level == stars.back() : level >= static_cast<int>(row->UpgradeCost.size());
    if (f.mTransBtnGray != nullptr)
    {
        f.mTransBtnGray->GetGameObject().SetActive(max);
    }

    // max is captured by value and belongs to the level just drawn. The refresh at the end
    // installs a new listener with a new max, which stops further upgrades once the top is
    // reached.
    const auto upgrade = [this, type, max]
    {
        if (max)
        {
            return;
        }
        if (Game::DataMgrGameMarket* data = Market())
        {
            data->UpgradeWorkbench(type);
        }
        RefreshUpgradeFrame(type, true);
    };
    // Both events are emptied before the new listener goes in; otherwise each refresh would add
    // one more and a single tap would buy several levels.
    f.mBtnUpgrade->OnClick().RemoveAllListeners();
    f.mBtnUpgrade->OnClick().AddListener(upgrade);
    f.mBtnUpgrade->onPress.RemoveAllListeners();
    f.mBtnUpgrade->onPress.AddListener(upgrade);
    RectTransform* box = f.mRectFrame;
    GameObject* frame = FrameObject(f.mOBtnMask);
    f.mOBtnMask->OnClick().RemoveAllListeners();
    f.mOBtnMask->OnClick().AddListener(
        [this, box, frame]
        {
            curType = -1;
            CloseFrame(box, frame);
        });
}

// Redraws whichever frame is open for curType, so that its price color matches the coins held now.
// The unlock frame is asked first, and with neither active nothing happens.
void UIGameMarketMain::RefreshShownFrame()
{
    const GameObject* unlock = FrameObject(Comps.mWorkbenchUnlockCompsSubWorkbenchUnlock.mOBtnMask);
    const GameObject* upgrade = FrameObject(Comps.mWorkbenchUpgradeCompsSubWorkbenchUpgrade.mOBtnMask);
    if (unlock != nullptr && unlock->ActiveSelf())
    {
        RefreshUnlockFrame(curType);
    }
    else if (upgrade != nullptr && upgrade->ActiveSelf())
    {
        RefreshUpgradeFrame(curType, false);
    }
}

}  // namespace Ostrand::UI
