/*
 * Draws one list cell per config row and moves the window between browsing dungeons and running
 * one. OnOpen subscribes to events and does a full Refresh; later events rerun Refresh in a
 * lighter form, so cells are always redrawn by the same loop. A tap on a cell stores its row in
 * curCfgDungeonEnter, and that pointer carries the choice across the run: a loss opens the detail
 * from it at once, a win queues the detail behind the result. OnClose drops the pointer, the
 * listeners and the countdown.
 */
#include "ui/growth/UIDungeons.h"

#include "config/battle/CfgDungeonEnter.h"
#include "config/global/CfgProps.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/events/BattleEvents.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/popup/WindowPopupMgr.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/TimeHelper.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/LayoutBindings.h"
#include "sdk/AdjustEventHelp.h"
#include "ui/growth/DungeonEntries.h"
#include "ui/growth/UIDungeonInfo.h"
#include "ui/growth/UIDungeonRewards.h"
#include "ui/growth/UITraitSettlement.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::StageType;
using Game::L10nHelper;

namespace
{

// Accepts null, so callers can pass a part that the layout may not have bound.
void SetShown(Component* part, bool shown)
{
    if (part != nullptr)
        part->GetGameObject().SetActive(shown);
}

// Null while the table is absent; Refresh then works with zero rows.
const std::vector<const Cfg::Battle::CfgDungeonEnter*>* Rows()
{
    auto* table = Cfg::Battle::TbDungeonEnter::Instance();
    return table != nullptr ? &table->DataList() : nullptr;
}

}  // namespace

UIDungeons::UIDungeons() = default;

void UIDungeons::OnCreate()
{
    Arrange();
    Comps.mBtnQuit->OnClick().AddListener([this] { OnBtnQuitClicked(); });
}

// A layout built from the holder is flat: each cell's parts stay in its tile, its labels let
// taps through to the enter button.
void UIDungeons::Arrange()
{
    UIDungeonsComps& c = Comps;
    c.mTmpReaminTime->SetRaycastTarget(false);
    c.mTmpCurDesc->SetRaycastTarget(false);
    for (DungeonEnterComps& cell : c.mDungeonEnterCompsEnterList)
    {
        cell.mTmpTitle->SetRaycastTarget(false);
        cell.mTmpKey->SetRaycastTarget(false);
        cell.mTmpUnlockTips->SetRaycastTarget(false);
    }
    // The bar stays hidden until an EnterDungeonEvent shows it.
    SetShown(c.mTransChallenging, false);
}

void UIDungeons::OnOpen()
{
    AddListeners();
    // True marks the first pass of an opening, which also reports ad events and registers red
    // dots; later refreshes pass false so that neither is repeated.
    Refresh(true);
}

void UIDungeons::OnClose()
{
    RemoveListeners();
    curCfgDungeonEnter = nullptr;
    // The tween's callback captures this window, so it is stopped here; otherwise it would go on
    // writing the label after the close.
    if (timer)
    {
        timer->Kill();
        timer.reset();
    }
}

void UIDungeons::AddListeners()
{
    // Cleared first so that a repeated call cannot leave two handlers for one event, which would
    // push the result window twice after a win.
    eventGroup.RemoveAll();
    eventGroup.Add<Battle::EnterDungeonEvent>([this](Battle::EnterDungeonEvent& m) { HandleMessage(m); });
    eventGroup.Add<Battle::QuitDungeonEvent>([this](Battle::QuitDungeonEvent& m) { HandleMessage(m); });
    eventGroup.Add<Game::PropsNumUpdateEvent>([this](Game::PropsNumUpdateEvent& m) { HandleMessage(m); });
    eventGroup.Add<Game::SystemUnLockChange>([this](Game::SystemUnLockChange& m) { HandleMessage(m); });
    eventGroup.Add<Game::UIDungeonJumpEvent>([this](Game::UIDungeonJumpEvent& m) { HandleMessage(m); });
}

void UIDungeons::RemoveListeners()
{
    eventGroup.RemoveAll();
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance())
    {
        // Takes back the red-dot views that Refresh(true) registers. They are removed by name
        // because the window keeps no handle to them.
        for (const char* name : {"StageGem", "StageGold", "StageRelic", "StageTrait"})
            redDots->RemoveRedDotView(name);
    }
}

void UIDungeons::SetRemainTime(int seconds)
{
    Comps.mTmpReaminTime->SetText(Format::Composite(L10nHelper::GetLanguage(RemainTimeTextId),
                                                    {Game::TimeHelper::Seconds2MaxUnit(seconds)}));
}

void UIDungeons::Refresh(bool isInit)
{
    UIDungeonsComps& c = Comps;
    // A key or unlock event can land in the middle of a count; without this, the old and the new
    // tween would both write the label.
    if (timer)
    {
        timer->Kill();
        timer.reset();
    }
    // The interval serves as both start value and duration, so the count falls by one per second:
    // from 3600, the label gets 3000 after 600 seconds.
    const int s = Game::TimeHelper::GetDayInterval();
    SetRemainTime(s);
    // A linear run keeps the shown time true.
    auto countdown = TweenEngine::Current().Value(s, 0, static_cast<double>(s), [this](int value) { SetRemainTime(value); });
    countdown->SetEase(Ease::Linear);
    timer = countdown;

    const auto* rows = Rows();
    const std::size_t count = rows != nullptr ? rows->size() : 0;
    for (std::size_t i = 0; i < c.mDungeonEnterCompsEnterList.size(); ++i)
    {
        DungeonEnterComps& cell = c.mDungeonEnterCompsEnterList[i];
        if (i >= count)
        {
            SetShown(cell.mImgBg, false);
            break;
        }
        SetShown(cell.mImgBg, true);
        const Cfg::Battle::CfgDungeonEnter& r = *(*rows)[i];
        std::string reason;
        int guide = 0;
        const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
        // Without an unlock manager the cell counts as locked, and since the check is then
        // skipped, the reason text stays empty.
        const bool locked = unlocks == nullptr || unlocks->CheckSystemIsLocked(r.UnLockType, reason, guide);
        SetShown(cell.mTransLock, locked);
        cell.mTmpUnlockTips->SetText(reason);
        SetShown(cell.mTransKeys, !locked);
        SetShown(cell.mBtnEnter, !locked);
        Game::SpriteLoadHelper::LoadSprite(*cell.mImgBg, r.CoverPath, false);
        cell.mTmpTitle->SetText(L10nHelper::GetLanguage(r.Name));
        auto* props = Cfg::Global::TbProps::Instance();
        if (const Cfg::Global::CfgProps* key = props != nullptr ? props->GetOrDefault(r.KeyPropsId) : nullptr)
            Game::SpriteLoadHelper::LoadSprite(*cell.mImgKey, key->Icon, false);
        const DungeonEntries entries = DungeonEntries::Of(r);
        cell.mTmpKey->SetText(entries.Text());
        SetShown(cell.mImgKey, true);
        SetShown(cell.mTransAd, false);
        if (isInit)
        {
            if (Game::AdjustEventHelp* adjust = Game::AdjustEventHelp::Instance())
            {
                if (r.AdType == Cfg::AdType::GemStage)
                    adjust->AdjustEvent(Cfg::AdjustPointType::T2_toyknight_video_ad_imp);
                else if (r.AdType == Cfg::AdType::CoinStage)
                    adjust->AdjustEvent(Cfg::AdjustPointType::T2_teacup_video_ad_imp);
            }
            Game::RedDotMgr* redDots = Game::RedDotMgr::Instance();
            if (const auto name = Game::RedDotMgr::GetStageRedDotName(r.Type); name && redDots != nullptr)
                redDots->AddRedDotNodeView(*name, cell.mRedPointCompsItemRedPoint.mGameObject);
        }
        SetShown(cell.mTransAdEnter, entries.ShowsAdEnter());
        // The tap comes long after the loop has ended, so the lambda holds a copy of the row's
        // address; the row itself belongs to the config table.
        const Cfg::Battle::CfgDungeonEnter* row = &r;
        // Refresh runs many times per opening. If the old listener stayed, one tap would open the
        // detail once for each refresh so far.
        cell.mBtnEnter->OnClick().RemoveAllListeners();
        cell.mBtnEnter->OnClick().AddListener(
            [this, row]
            {
                curCfgDungeonEnter = row;
                EnterDungeonInfo();
            });
    }
}

void UIDungeons::EnterDungeonInfo()
{
    // The pointer is null until a cell is tapped in this opening, so a lost run that was started
    // some other way ends up here.
    if (curCfgDungeonEnter == nullptr)
    {
        Log::Warning("UIDungeons: no dungeon was opened from a cell; its detail does not open again");
        return;
    }
    UniWindowHelper::OpenWindowAsync<UIDungeonInfo>({curCfgDungeonEnter});
}

void UIDungeons::HandleMessage(const Battle::EnterDungeonEvent& message)
{
    SetShown(Comps.mTransChallenging, true);
    auto* table = Cfg::Battle::TbDungeonEnter::Instance();
    // A stage type without a row clears the description, so the text of an earlier run cannot
    // remain in the bar.
    const Cfg::Battle::CfgDungeonEnter* row = table != nullptr ? table->GetOrDefault(message.StageType) : nullptr;
    Comps.mTmpCurDesc->SetText(row != nullptr ? L10nHelper::GetLanguage(row->Desc) : std::string());
    UniWindowHelper::CloseWindow(UniWindowHelper::MainTabName);
}

void UIDungeons::HandleMessage(const Battle::QuitDungeonEvent& message) { OnDungeonQuit(message); }

void UIDungeons::HandleMessage(const Game::PropsNumUpdateEvent& message)
{
    if (message.Cfg == nullptr)
        return;
    const Cfg::PropsType type = message.Cfg->Type;
    // Only the dungeon keys change what the cells show, so updates of other props are ignored.
    if (type == Cfg::PropsType::GemKey || type == Cfg::PropsType::GoldKey || type == Cfg::PropsType::RelicKey)
        Refresh(false);
}

void UIDungeons::HandleMessage(const Game::SystemUnLockChange& message)
{
    if (message.SystemUnLockType == Cfg::SystemUnLockType::CoinStage)
        Refresh(false);
}

void UIDungeons::HandleMessage(const Game::UIDungeonJumpEvent& message) { Jump2Dungeon(message.Index); }

void UIDungeons::OnDungeonQuit(const Battle::QuitDungeonEvent& e)
{
    SetShown(Comps.mTransChallenging, false);
    UniWindowHelper::OpenWindowAsync(UniWindowHelper::MainTabName);
    // A loss has no result to show, so the detail opens directly instead of waiting in the pop-up
    // queue.
    if (!e.Won)
    {
        EnterDungeonInfo();
        return;
    }
    Refresh(false);
    Game::WindowPopupMgr* popups = Game::WindowPopupMgr::Instance();
    if (popups == nullptr)
        return;
    // The two result windows read different user data: the trait one takes the stage id, the other
    // takes the stage type. The order of the values matters, since they are passed by position.
    if (e.StageType == StageType::Trait)
        popups->PushWindow<UITraitSettlement>({e.StageId, e.Drops});
    else
        popups->PushWindow<UIDungeonRewards>({e.StageType, e.Drops});
    // Pushed after the result, so the detail queues behind it. Without a tapped row only the
    // result is queued.
    if (curCfgDungeonEnter != nullptr)
        popups->PushWindow<UIDungeonInfo>({curCfgDungeonEnter});
}

void UIDungeons::Jump2Dungeon(int index)
{
    UIDungeonsComps& c = Comps;
    // The index is zero-based and arrives in an event, so it is checked before it reaches the
    // list.
    if (index < 0 || static_cast<std::size_t>(index) >= c.mDungeonEnterCompsEnterList.size())
    {
        Log::Warning(Format::Composite("UIDungeons: no dungeon cell {0} to jump to", index));
        return;
    }
    GameObject* cellNode = c.mDungeonEnterCompsEnterList[std::size_t(index)].mImgBg != nullptr
                               ? &c.mDungeonEnterCompsEnterList[std::size_t(index)].mImgBg->GetGameObject()
                               : nullptr;
    // The background may be a child of the cell instead of its root. A node without LayoutBindings
    // is taken as such a child, and its parent gives the position.
    if (cellNode != nullptr && cellNode->GetComponent<LayoutBindings>() == nullptr &&
        cellNode->GetTransform().Parent() != nullptr)
        cellNode = &cellNode->GetTransform().Parent()->GetGameObject();
    const RectTransform* cell = cellNode != nullptr ? cellNode->GetRectTransform() : nullptr;
    if (cell == nullptr)
        return;
    // Moving the content by the opposite of the cell's offset cancels that offset: a cell at y
    // -300 puts the content at y 300. The x position is kept.
    const float y = cell->AnchoredPosition().y;
    c.mTransContent->SetAnchoredPosition({c.mTransContent->AnchoredPosition().x, -y});
}

// Only sends the event; the bar and the tab bar change in OnDungeonQuit when the event comes back
// through the listener group.
void UIDungeons::OnBtnQuitClicked() { Battle::QuitDungeonEvent::SendEventMessage(); }

}  // namespace Ostrand::UI
