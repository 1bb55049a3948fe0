/*
 * Finders that carry the player through the mine: open the tab, enter from the hub, pick a tool,
 * dig, start auto-dig and leave again. On the board they go through ReadyMine, which declines
 * while something is running or covering it. What was already tried is kept in one file-level
 * record tied to the current MineMgr scene; finders read it and OnTapped callbacks write it.
 * FindMineTool and FindMineDig take turns through the selected tool: one selects it, the other
 * uses it. Pickaxe counts and pending research decide when the tab is opened and closed.
 */
#include "MineMoves.h"

#include <algorithm>

#include "../MoveHelpers.h"
#include "ResearchMoves.h"
#include "config/global/CfgCommon.h"
#include "core/data/DataMgrCore.h"
#include "liveops/DataMgrShop.h"
#include "liveops/FamilyRef.h"
#include "minigames/MineMgr.h"
#include "minigames/TileDataEx.h"
#include "platform/Object.h"
#include "ui/minigames/UIMine.h"
#include "ui/minigames/UIMineGame.h"
#include "ui/minigames/UIMineVip.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::App::Mine
{

using namespace Platform;
using Cfg::PropsType;
using ::Mine::MineMgr;
using Tool = MineMgr::Tool;

namespace
{

// A missing manager or account record reads as 0 held, so moves that need a tool decline.
int Held(PropsType kind)
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->Data() != nullptr ? core->GetPropsNum(kind, 0).ToInt32() : 0;
}

// Looks at the saved record, not at an open scene, so it also answers from the main screen. It is
// false until a tile map has been stored.
bool HasBoard()
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    const Game::AccountData* record = core ? core->Data() : nullptr;
    return record && record->MineData && record->MineData->TileMapData;
}

bool HasVipCard()
{
    static Game::FamilyRef<Game::DataMgrShop> shop;
    const Game::DataMgrShop* data = shop.WithRecord();
    return data != nullptr && data->IsBuyVipCard();
}

// What this scene's visit has tried: the drill and the bomb are used once each, auto-dig once.
struct Tried
{
    ObjectRef<MineMgr> Scene;
    bool Drill = false;
    bool Bomb = false;
    bool Auto = false;
};
// One slot only: going to another scene forgets what was tried in the one before.
Tried LastTried;

Tried& TriedFor(MineMgr& mine)
{
    // A different scene replaces the whole record, which puts the three flags back to false. The
    // returned reference points at that shared slot, so a later call for another scene changes
    // what it shows.
    if (LastTried.Scene.Get() != &mine)
    {
        LastTried = Tried{ObjectRef<MineMgr>(&mine)};
    }
    return LastTried;
}

// The screen's controller while it takes a tap: its board made, no roll, no auto-dig, no blocker
// or rules panel over the board.
MineMgr* ReadyMine(const UIWindow* window)
{
    const auto* screen = dynamic_cast<const UI::UIMineGame*>(window);
    MineMgr* mine = screen != nullptr ? screen->MineController() : nullptr;
    // The order matters: the null test on mine also covers screen, whose Comps are read further
    // on. A non-null result therefore proves that the window is a UIMineGame, which the callers'
    // static_casts rely on.
    if (mine == nullptr || mine->Board() == nullptr || mine->IsRoll() || mine->IsAutoWork ||
        Shows(screen->Comps.mTransDisableTouch) || Shows(screen->Comps.mTransInfo) ||
        !Shows(screen->Comps.mEventTMineArea))
    {
        return nullptr;
    }
    return mine;
}

// True when the cell is already listed in SubCells or DamagePos. FindMineDig then looks for
// another cell instead of tapping the same one twice.
bool Pending(const MineMgr& mine, Vector3Int cell)
{
    const auto& sub = mine.SubCells();
    if (std::find(sub.begin(), sub.end(), cell) != sub.end())
    {
        return true;
    }
    const auto& hits = mine.DamagePos();
    return std::any_of(hits.begin(), hits.end(),
                       [cell](const ::Mine::BoomTile& hit) { return hit.Cell == cell; });
}

const UI::MainTabTogComps* MineTabCell(const UIWindow* window)
{
    const auto* bar = dynamic_cast<const UI::UIMainTab*>(window);
    // The list must reach past the mine tab's index: if that index were 3, a list of 3 would be
    // refused and one of 4 accepted. A locked tab also gives null.
    if (bar == nullptr || bar->Comps.mMainTabTogCompsItemList.size() <= size_t(UI::UIMainTab::Tab_Mine))
    {
        return nullptr;
    }
    const UI::MainTabTogComps& cell = bar->Comps.mMainTabTogCompsItemList[size_t(UI::UIMainTab::Tab_Mine)];
    return Shows(cell.mTransLock) ? nullptr : &cell;
}

// Another tab's window is open: the player finishes there before the mine tab takes its place.
bool OtherTabOpen()
{
    for (const char* name :
         {"Ostrand.UI.UIShop", "Ostrand.UI.UIPet", "Ostrand.UI.UISlimeTab", "Ostrand.UI.UIDungeons"})
    {
        if (UI::UniWindowHelper::HasWindow(name))
        {
            return true;
        }
    }
    return false;
}

// Asks for visibility, not mere existence, so a hidden mine window does not block the hub's moves.
bool MineWindowShown()
{
    const UI::UIMineGame* screen = UI::UniWindowHelper::GetWindow<UI::UIMineGame>();
    return screen != nullptr && screen->Visible();
}

}  // namespace

// Without a board the tab opens whatever the pickaxe count. With one, 9 pickaxes are too few and
// 10 are enough, unless research is pending, which opens it regardless. An open hub or another
// tab's window rules the move out.
bool FindOpenMineTab(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::MainTabTogComps* cell = MineTabCell(window);
    if (cell == nullptr || !UI::UniWindowHelper::HasWindow("Ostrand.UI.UIMain") ||
        UI::UniWindowHelper::HasWindow<UI::UIMine>() || OtherTabOpen() ||
        (HasBoard() && Held(PropsType::Pickaxe) < ReturnPickaxes && !Research::ResearchPending()))
    {
        return false;
    }
    target.Node = Shows(cell->mBtnTab) ? &cell->mBtnTab->GetGameObject() : nullptr;
    return target.Node != nullptr;
}

// Closes only at 0 pickaxes with a board and no pending research, which are conditions under which
// FindOpenMineTab declines. The gap between 0 and ReturnPickaxes keeps the tab from being opened
// and closed in turn.
bool FindLeaveMineTab(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::MainTabTogComps* cell = MineTabCell(window);
    const UI::UIMine* hub = UI::UniWindowHelper::GetWindow<UI::UIMine>();
    if (cell == nullptr || hub == nullptr || !hub->Visible() || MineWindowShown() || !HasBoard() ||
        Held(PropsType::Pickaxe) > 0 || Research::ResearchPending())
    {
        return false;
    }
    target.Node = Shows(cell->mBtnClose) ? &cell->mBtnClose->GetGameObject() : nullptr;
    return target.Node != nullptr;
}

bool FindOpenMine(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* hub = dynamic_cast<const UI::UIMine*>(window);
    if (hub == nullptr || MineWindowShown())
    {
        return false;
    }
    const UI::ItemMineComps& entry = hub->Comps.mItemMineCompsMine;
    const Text* count = entry.mTmpNum;
    const GameObject* lock = entry.mItemMineFrameLockCompsItemMineFrameLock.mGameObject;
    // The count is read from the label, so the comparison depends on its exact text "x0". An
    // absent lock object counts as unlocked.
    if ((lock != nullptr && lock->ActiveInHierarchy()) || !Shows(entry.mBtnGo) || count == nullptr ||
        count->GetText() == "x0")
    {
        return false;
    }
    target.Node = &entry.mBtnGo->GetGameObject();
    return true;
}

bool FindMineTool(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    MineMgr* mine = ReadyMine(window);
    if (mine == nullptr)
    {
        return false;
    }
    const UI::UIMineGameComps& hud = static_cast<const UI::UIMineGame*>(window)->Comps;
    const Tried& tried = TriedFor(*mine);
    const Tool selected = mine->SelectedTool();
    EventTriggerListener* button = nullptr;
    // The chain stops at the first tool that is due, even if it is already selected. With an
    // untried drill held and the pickaxe selected, the drill button is returned; on the next call
    // the drill is selected, button stays null and the false result leaves the turn to
    // FindMineDig. Once that tap is recorded the bomb follows, then the pickaxe.
    if (!tried.Drill && Held(PropsType::Drill) > 0)
    {
        button = selected != Tool::Drill ? hud.mEventTdrill : nullptr;
    }
    else if (!tried.Bomb && Held(PropsType::Bomb) > 0)
    {
        button = selected != Tool::Bomb ? hud.mEventTbmob : nullptr;
    }
    else if (selected != Tool::Pickaxe && Held(PropsType::Pickaxe) > 0)
    {
        button = hud.mEventTpickax;
    }
    target.Node = Shows(button) ? &button->GetGameObject() : nullptr;
    return target.Node != nullptr;
}

bool FindMineDig(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    MineMgr* mine = ReadyMine(window);
    if (mine == nullptr)
    {
        return false;
    }
    const Tool tool = mine->SelectedTool();
    const Tried& tried = TriedFor(*mine);
    // Info gives the item the selected tool uses up. A drill or bomb already used in this scene is
    // refused even if more are held, until FindMineTool has switched away from it.
    if (Held(MineMgr::Info(tool).Kind) <= 0 || (tool == Tool::Drill && tried.Drill) ||
        (tool == Tool::Bomb && tried.Bomb))
    {
        return false;
    }
    // The lowest lit cell that still holds ground: the board deepens as the bottom row clears.
    const Game::TileMapData& board = *mine->Board();
    // Rows are the outer loop, counted from the bottom, so the lowest row wins and within it the
    // leftmost column. With candidates at row 5, column 3 and row 4, column 0, the first is taken.
    for (int index = MineMgr::Rows - 1; index >= 0; --index)
    {
        for (int column = 0; column < MineMgr::Width && size_t(column) < board.DataList.size(); ++column)
        {
            const auto& cells = board.DataList[size_t(column)];
            // The data is stored by column and a column may be shorter than Rows, so a missing
            // cell is skipped and the scan goes on to the next column.
            if (size_t(index) >= cells.size())
            {
                continue;
            }
            const Game::TileData& cell = cells[size_t(index)];
            const Vector3Int at = mine->CellOf(column, index);
            // A cell must be seen and not black, and must not be waiting for an earlier hit to
            // finish.
            if (!::Mine::TileDataEx::IsSee(cell) || ::Mine::TileDataEx::IsBlack(cell) || Pending(*mine, at))
            {
                continue;
            }
            const auto* screen = static_cast<const UI::UIMineGame*>(window);
            // The node is the touch area of the whole board; the cell is chosen by the screen
            // point alone, pressed and released without moving.
            target.Node = &screen->Comps.mEventTMineArea->GetGameObject();
            target.Drag = true;
            target.DragFrom = mine->CellToScreen(at);
            target.DragTo = target.DragFrom;
            target.DragMoves = 1;
            // The callback runs later, when the scene may be gone, so it holds an ObjectRef and
            // checks it. The tool is copied now, so a later change of selection does not mark the
            // wrong one.
            ObjectRef<MineMgr> scene(mine);
            target.OnTapped = [scene, tool]
            {
                if (MineMgr* shown = scene.Get())
                {
                    Tried& done = TriedFor(*shown);
                    // Joined with the old value, so a pickaxe tap leaves both flags as they were
                    // and a flag once set stays set for this scene.
                    done.Drill = done.Drill || tool == Tool::Drill;
                    done.Bomb = done.Bomb || tool == Tool::Bomb;
                }
            };
            return true;
        }
    }
    return false;
}

bool FindMineAuto(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    MineMgr* mine = ReadyMine(window);
    const auto* table = Cfg::Global::TbCommon::Instance();
    if (mine == nullptr || table == nullptr || !HasVipCard())
    {
        return false;
    }
    const Tried& tried = TriedFor(*mine);
    const int cost = table->Data().MineAutoCostPickaxe;
    // Waits until a held drill and bomb have been used; a tool that is not held does not delay it.
    // With a cost of 20, holding 19 declines and 20 passes. A cost of 0 or less turns the move
    // off.
    if (tried.Auto || (!tried.Drill && Held(PropsType::Drill) > 0) ||
        (!tried.Bomb && Held(PropsType::Bomb) > 0) || cost <= 0 || Held(PropsType::Pickaxe) < cost)
    {
        return false;
    }
    UI::UIButtonSuper* button = static_cast<const UI::UIMineGame*>(window)->Comps.mBtnvip;
    if (!Shows(button))
    {
        return false;
    }
    target.Node = &button->GetGameObject();
    ObjectRef<MineMgr> scene(mine);
    target.OnTapped = [scene]
    {
        if (MineMgr* shown = scene.Get())
        {
            // Recorded at the tap, so auto-dig is offered once for each scene even if the picker
            // is closed without starting.
            TriedFor(*shown).Auto = true;
        }
    };
    return true;
}

bool FindMineLeave(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    MineMgr* mine = ReadyMine(window);
    UI::UIButtonSuper* exit =
        mine != nullptr ? static_cast<const UI::UIMineGame*>(window)->Comps.mBtnexit : nullptr;
    // Only pickaxes count: leftover drills or bombs do not keep the player in. ReadyMine has
    // already ruled out a roll or auto-dig in progress.
    if (exit == nullptr || !Shows(exit) || Held(PropsType::Pickaxe) > 0)
    {
        return false;
    }
    target.Node = &exit->GetGameObject();
    return true;
}

bool FindAutoDigStart(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* picker = dynamic_cast<const UI::UIMineVip*>(window);
    // Needs at least one line chosen. With none, or without the VIP card, this declines and
    // FindAutoDigClose is the way out.
    if (picker == nullptr || !HasVipCard() || picker->CurrLine() <= 0 || !Shows(picker->Comps.mBtnresearch))
    {
        return false;
    }
    target.Node = &picker->Comps.mBtnresearch->GetGameObject();
    return true;
}

// Matches whenever the close button shows, even if a start is possible, so it has to be asked
// after FindAutoDigStart.
bool FindAutoDigClose(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* picker = dynamic_cast<const UI::UIMineVip*>(window);
    if (picker == nullptr || !Shows(picker->Comps.mBtnclose))
    {
        return false;
    }
    target.Node = &picker->Comps.mBtnclose->GetGameObject();
    return true;
}

}  // namespace Ostrand::App::Mine
