/*
 * Finds the player's next tap in two loops, dungeon runs and trait rerolls. A dungeon run goes
 * from the tab bar to the list, the detail and the result, with WantedDungeon deciding both when
 * to open the list and when to leave it. The trait loop starts when TraitWork sees enough coins,
 * then locks good slots and rerolls by hand or automatically. Finders change no state themselves:
 * the retry times, the ad time and the visit waits are written in OnTapped, when the tap is made.
 * They expect a target whose Node starts out null.
 */
#include "app/moves/DungeonMoves.h"

#include <map>

#include "app/MoveHelpers.h"
#include "config/battle/CfgDungeonEnter.h"
#include "config/enums/Quality.h"
#include "config/global/CfgCommon.h"
#include "config/trait/CfgTraitEntry.h"
#include "core/data/DataMgrCore.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/UIWindow.h"
#include "ui/growth/DungeonEntries.h"
#include "ui/growth/UICharacteristic.h"
#include "ui/growth/UICharacteristicTip.h"
#include "ui/growth/UIDungeonInfo.h"
#include "ui/growth/UIDungeonRewards.h"
#include "ui/growth/UIDungeons.h"
#include "ui/growth/UITraitSettlement.h"
#include "ui/hero/UISlimeTab.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::App::Dungeons
{

using namespace Platform;
using Cfg::StageType;

namespace
{

// A dungeon is tried again at most this often: a lost run spends nothing, so a dungeon too hard
// for the hero is not fought over and over.
constexpr double RetrySeconds = 900;
// The list and the traits page are looked into at most this often.
constexpr double VisitSeconds = 300;
// The trait slots locked at most: one slot stays changeable.
constexpr int MaxLocks = 2;

// Without the unlock manager everything counts as locked, so no move starts before it exists.
bool Unlocked(Cfg::SystemUnLockType type)
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    return unlocks != nullptr && !unlocks->CheckSystemIsLocked(type);
}

GameObject* ShownNode(const Component* node) { return Shows(node) ? &node->GetGameObject() : nullptr; }

// Holds the time of the last tap on the enter button for each stage type; a type with no entry has
// not been tried. It lasts as long as the process.
std::map<StageType, double>& TriedAt()
{
    static std::map<StageType, double> tried;
    return tried;
}

bool Due(StageType type, double now)
{
    auto it = TriedAt().find(type);
    // Tried at 1000, a dungeon is refused at 1899 and due again at 1900. A stored time ahead of
    // now also counts as due, so a clock that went back cannot block a dungeon for long.
    return it == TriedAt().end() || now < it->second || now - it->second >= RetrySeconds;
}

// A dungeon the player would go into now: unlocked, an entry left, not tried lately.
const Cfg::Battle::CfgDungeonEnter* WantedDungeon(double now)
{
    auto* table = Cfg::Battle::TbDungeonEnter::Instance();
    if (table == nullptr)
        return nullptr;
    // The first row that passes wins, so the table's order is the order of preference.
    for (const Cfg::Battle::CfgDungeonEnter* row : table->DataList())
    {
        // The entries ask the record and the ad table: after the cheap checks.
        if (Unlocked(row->UnLockType) && Due(row->Type, now) && UI::DungeonEntries::Of(*row).CanEnter())
            return row;
    }
    return nullptr;
}

// Accepts null, which lets callers hand over the result of a dynamic_cast unchecked. The panel has
// to be active as well as the window prepared.
bool PageShown(const UIWindow* window)
{
    return window != nullptr && window->IsPrepared() && window->Panel() != nullptr && window->Panel()->ActiveInHierarchy();
}

const UI::UICharacteristic* TraitsPage(const UIWindow* window)
{
    const auto* page = dynamic_cast<const UI::UICharacteristic*>(window);
    return PageShown(page) ? page : nullptr;
}

// When the double-reward ad was last asked for: a result asks once, and the next result comes
// well after (the window is reused, so its node does not tell one result from the next).
constexpr double ResultSeconds = 30;
// Starts one full wait before zero, so an ad can be asked for at time 0: 0 - (-30) is 30, which is
// no longer below the limit.
double AdAskedAt = -ResultSeconds;

}  // namespace

bool TraitWork()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    const auto* common = Cfg::Global::TbCommon::Instance();
    if (core == nullptr || common == nullptr || !Unlocked(Cfg::SystemUnLockType::Characteristic))
        return false;
    // The price is taken as at least 1, so a configured 0 does not report work for a player
    // without coins.
    return core->GetPropsNum(Cfg::PropsType::TraitCoin, 0) >= BigInteger(std::max(1, common->Data().TraitConsume));
}

bool FindOpenList(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    static Revisit visit{VisitSeconds};
    const double now = Time::UnscaledTime();
    const auto* bar = dynamic_cast<const UI::UIMainTab*>(window);
    // WantedDungeon comes last because it walks the table and may ask for entries; the window and
    // wait checks before it are cheaper. An open list or hero tab already takes the place this tap
    // would open.
    if (bar == nullptr || !visit.Due(now) || !UI::UniWindowHelper::HasWindow("Ostrand.UI.UIMain") ||
        UI::UniWindowHelper::HasWindow<UI::UIDungeons>() || UI::UniWindowHelper::HasWindow<UI::UISlimeTab>() ||
        WantedDungeon(now) == nullptr)
        return false;
    const auto& cells = bar->Comps.mMainTabTogCompsItemList;
    // The size is checked before the cell is indexed, and a tab under its lock is not tapped.
    if (cells.size() <= size_t(UI::UIMainTab::Tab_Stage) || Shows(cells[UI::UIMainTab::Tab_Stage].mTransLock))
        return false;
    target.Node = ShownNode(cells[UI::UIMainTab::Tab_Stage].mBtnTab);
    target.OnTapped = [now] { visit.Landed(now); };
    return target.Node != nullptr;
}

bool FindOpenDetail(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* list = dynamic_cast<const UI::UIDungeons*>(window);
    const double now = Time::UnscaledTime();
    if (!PageShown(list) || Shows(list->Comps.mTransChallenging) || UI::UniWindowHelper::HasWindow<UI::UIDungeonInfo>())
        return false;
    const Cfg::Battle::CfgDungeonEnter* wanted = WantedDungeon(now);
    auto* table = Cfg::Battle::TbDungeonEnter::Instance();
    if (wanted == nullptr || table == nullptr)
        return false;
    const auto& rows = table->DataList();
    // Table rows and list cells are paired by position, so the list has to show the dungeons in
    // table order. The loop stops at the shorter of the two.
    for (std::size_t i = 0; i < rows.size() && i < list->Comps.mDungeonEnterCompsEnterList.size(); ++i)
    {
        // Comparing addresses is enough, as both pointers come from the same table.
        if (rows[i] == wanted)
        {
            target.Node = ShownNode(list->Comps.mDungeonEnterCompsEnterList[i].mBtnEnter);
            break;
        }
    }
    return target.Node != nullptr;
}

// Nothing left to enter: the list's tab is closed again.
bool FindLeaveList(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* list = dynamic_cast<const UI::UIDungeons*>(window);
    const UI::UIMainTab* bar = UI::UniWindowHelper::GetWindow<UI::UIMainTab>();
    // The opposite of FindOpenDetail's last condition: with a dungeon still wanted the list stays
    // open, otherwise it is closed. A running challenge or an open detail holds the list in both.
    if (!PageShown(list) || bar == nullptr || Shows(list->Comps.mTransChallenging) ||
        UI::UniWindowHelper::HasWindow<UI::UIDungeonInfo>() || WantedDungeon(Time::UnscaledTime()) != nullptr)
        return false;
    const auto& cells = bar->Comps.mMainTabTogCompsItemList;
    if (cells.size() <= size_t(UI::UIMainTab::Tab_Stage))
        return false;
    const UI::MainTabTogComps& cell = cells[UI::UIMainTab::Tab_Stage];
    // The close button is used only once the tab's selection mark has grown to full size.
    if (cell.mTransSelect->LocalScale().x < 1)
        return false;
    target.Node = ShownNode(cell.mBtnClose);
    return target.Node != nullptr;
}

bool FindEnter(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* info = dynamic_cast<const UI::UIDungeonInfo*>(window);
    const double now = Time::UnscaledTime();
    if (!PageShown(info) || info->cfgDungeonEnter() == nullptr)
        return false;
    const Cfg::Battle::CfgDungeonEnter& dungeon = *info->cfgDungeonEnter();
    // FindCloseDetail tests the reverse of this condition, so for one dungeon at one moment at
    // most one of the two offers a button. Change them together, or the detail may be left with no
    // move at all.
    if (!Due(dungeon.Type, now) || !UI::DungeonEntries::Of(dungeon).CanEnter())
        return false;
    // The detail opened from the queue after a result pops in first; the button waits for it.
    if (info->Comps.mTransPanel->LocalScale().x < 0.99f)
        return false;
    target.Node = ShownNode(info->Comps.mBtnEnter);
    const StageType type = dungeon.Type;
    // The attempt is counted at the tap, not at the result, so a lost run also starts the 900 s
    // wait. Type and time are copied because the window may show another dungeon by the time the
    // handler runs.
    target.OnTapped = [type, now] { TriedAt()[type] = now; };
    return target.Node != nullptr;
}

bool FindCloseDetail(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* info = dynamic_cast<const UI::UIDungeonInfo*>(window);
    if (!PageShown(info) || info->cfgDungeonEnter() == nullptr)
        return false;
    const Cfg::Battle::CfgDungeonEnter& dungeon = *info->cfgDungeonEnter();
    // Once enter has been tapped the dungeon is no longer due, so a detail still open after that
    // tap is closed.
    if (Due(dungeon.Type, Time::UnscaledTime()) && UI::DungeonEntries::Of(dungeon).CanEnter())
        return false;
    // Waits for the panel's pop-in just as FindEnter does.
    if (info->Comps.mTransPanel->LocalScale().x < 0.99f)
        return false;
    target.Node = ShownNode(info->Comps.mBtnClose);
    return target.Node != nullptr;
}

bool FindDoubleAd(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* result = dynamic_cast<const UI::UIDungeonRewards*>(window);
    const double now = Time::UnscaledTime();
    // An ad asked for at 100 blocks another until 130; a stored time ahead of now does not block.
    // A result without drops has nothing to double, and the ad waits until the confirm button can
    // be pressed.
    if (!PageShown(result) || (now >= AdAskedAt && now - AdAskedAt < ResultSeconds) || result->drops().empty() ||
        !result->Comps.mBtnConfirm->Interactable())
        return false;
    target.Node = ShownNode(result->Comps.mBtnAd);
    target.OnTapped = [now] { AdAskedAt = now; };
    return target.Node != nullptr;
}

bool FindConfirmResult(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* result = dynamic_cast<const UI::UIDungeonRewards*>(window);
    if (!PageShown(result) || !result->Comps.mBtnConfirm->Interactable())
        return false;
    MoveNodes otherNodes;
    MoveTarget other;
    // The ad goes first. The question is put with scratch objects, so the ad's target and its
    // handler are dropped and AdAskedAt stays as it was. After the ad has been tapped this is
    // false for 30 s, and confirm gets its turn.
    if (FindDoubleAd(window, otherNodes, other))
        return false;
    target.Node = ShownNode(result->Comps.mBtnConfirm);
    return target.Node != nullptr;
}

bool FindCloseSettlement(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* settlement = dynamic_cast<const UI::UITraitSettlement*>(window);
    if (!PageShown(settlement))
        return false;
    target.Node = ShownNode(settlement->Comps.mBtnClose);
    return target.Node != nullptr;
}

bool FindOpenTraitsHub(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    // Separate from the wait in FindOpenList, so a visit to the dungeons does not delay one to the
    // traits.
    static Revisit visit{VisitSeconds};
    const double now = Time::UnscaledTime();
    const auto* bar = dynamic_cast<const UI::UIMainTab*>(window);
    if (bar == nullptr || !visit.Due(now) || !UI::UniWindowHelper::HasWindow("Ostrand.UI.UIMain") ||
        UI::UniWindowHelper::HasWindow<UI::UISlimeTab>() || UI::UniWindowHelper::HasWindow<UI::UIDungeons>() ||
        !TraitWork())
        return false;
    const auto& cells = bar->Comps.mMainTabTogCompsItemList;
    if (cells.size() <= size_t(UI::UIMainTab::Tab_Slime) || Shows(cells[UI::UIMainTab::Tab_Slime].mTransLock))
        return false;
    target.Node = ShownNode(cells[UI::UIMainTab::Tab_Slime].mBtnTab);
    target.OnTapped = [now] { visit.Landed(now); };
    return target.Node != nullptr;
}

bool FindTraitsTab(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* hub = dynamic_cast<const UI::UISlimeTab*>(window);
    // Stops being offered once the traits page exists, so the tab is not tapped again under an
    // open page.
    if (hub == nullptr || !TraitWork() || UI::UniWindowHelper::HasWindow<UI::UICharacteristic>() ||
        Shows(hub->Comps.Lock(4)))
        return false;
    target.Node = ShownNode(hub->Comps.Tab(4));
    return target.Node != nullptr;
}

// One reroll by hand a minute at most; the automatic loop does the rest.
bool FindReroll(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    static Revisit visit{60};
    const double now = Time::UnscaledTime();
    const UI::UICharacteristic* page = TraitsPage(window);
    // The automatic loop and its confirmation window both rule out a reroll by hand.
    if (page == nullptr || page->IsAuto() || page->IsNotAllowConsume() || !visit.Due(now) ||
        UI::UniWindowHelper::HasWindow<UI::UICharacteristicTip>())
        return false;
    target.Node = ShownNode(page->Comps.mBtnChange);
    target.OnTapped = [now] { visit.Landed(now); };
    return target.Node != nullptr;
}

// A changeable slot holding S or SS is locked, while enough slots stay open and the coins pay
// the dearer reroll.
bool FindLockHigh(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UICharacteristic* page = TraitsPage(window);
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    if (page == nullptr || page->IsAuto() || core == nullptr || core->Data() == nullptr)
        return false;
    const auto& traits = core->Data()->TraitData;
    auto* entries = Cfg::Trait::TbTraitEntry::Instance();
    if (!traits || !traits->Entry || !traits->EntryStatus || entries == nullptr)
        return false;
    int locked = 0;
    // A false status means the slot is locked, so this counts the slots that cannot change.
    for (const auto& [slot, changeable] : *traits->EntryStatus)
        locked += changeable ? 0 : 1;
    // The page's price is treated as a base price times one plus the locked slots; dividing gives
    // the base back. With one slot locked and a price of 20 the base is 10.
    const int consume = page->TempTraitConsume() / (1 + locked);
    // Asks for three rerolls at the price after one more lock: base 10 with one slot locked needs
    // 10 * 3 * 3 = 90 coins. That matches the three steps FindAutoReroll wants, so locking does
    // not by itself leave too few coins for the automatic loop.
    if (locked >= MaxLocks ||
        core->GetPropsNum(Cfg::PropsType::TraitCoin, 0) < BigInteger(consume * (locked + 2) * 3))
        return false;
    // Entries and page cells are paired by index, up to the shorter of the two.
    for (std::size_t i = 0; i < traits->Entry->size() && i < page->Comps.mItemCharacteristicEntryCompsCharacteristicEntryList.size(); ++i)
    {
        auto status = traits->EntryStatus->find(int(i));
        // A slot with no status recorded is treated as changeable.
        if (status != traits->EntryStatus->end() && !status->second)
            continue;
        const auto& [entryId, pos] = (*traits->Entry)[i];
        const Cfg::Trait::CfgTraitEntry* entry = entries->GetOrDefault(entryId);
        // The position picks the quality within the entry's own list, so it is checked against
        // both ends first; an unknown entry is skipped. The comparison relies on the better grades
        // following A in the enum.
        if (entry == nullptr || pos < 0 || std::size_t(pos) >= entry->Quality.size() || entry->Quality[std::size_t(pos)] <= Cfg::Quality::A)
            continue;
        target.Node = ShownNode(page->Comps.mItemCharacteristicEntryCompsCharacteristicEntryList[i].mBtnChangeLock);
        // The first good slot ends the search, so one lock is tapped at a time and the count and
        // price are worked out anew for the next.
        return target.Node != nullptr;
    }
    return false;
}

// The automatic reroll, once the coins pay several steps; its confirmation follows.
bool FindAutoReroll(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UICharacteristic* page = TraitsPage(window);
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    // At a price of 20 the loop starts from 60 coins. The open confirmation also stops this move,
    // which leaves the turn to FindConfirmAuto.
    if (page == nullptr || page->IsAuto() || page->IsNotAllowConsume() || core == nullptr ||
        UI::UniWindowHelper::HasWindow<UI::UICharacteristicTip>() ||
        core->GetPropsNum(Cfg::PropsType::TraitCoin, 0) < BigInteger(page->TempTraitConsume() * 3))
        return false;
    target.Node = ShownNode(page->Comps.mBtnAuto);
    return target.Node != nullptr;
}

bool FindConfirmAuto(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* tip = dynamic_cast<const UI::UICharacteristicTip*>(window);
    if (!PageShown(tip))
        return false;
    target.Node = ShownNode(tip->Comps.mBtnOpen);
    return target.Node != nullptr;
}

std::string DungeonsField()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    const Game::AccountData* data = core != nullptr ? core->Data() : nullptr;
    // Without account data the field keeps its four parts, so whoever reads the line finds the
    // same shape.
    if (data == nullptr)
        return "0/0/0/0";
    // Gem, coin and relic are highest stage ids, while the last number is a wave index, so the
    // four are not on one scale.
    return std::to_string(data->MaxGemStageId) + "/" + std::to_string(data->MaxCoinStageId) + "/" +
           std::to_string(data->MaxRelicStageId) + "/" + std::to_string(data->MaxTraitWaveIndex);
}

// The count is static to the class, so it can be read with no traits page open.
std::string RerollsField() { return std::to_string(UI::UICharacteristic::RerollsDrawn()); }

}  // namespace Ostrand::App::Dungeons
