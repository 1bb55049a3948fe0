/*
 * Turns the window handed in and the account data into one tap or hold that moves research,
 * mastery or the book forward, and writes it into the target. The work tests read the config
 * tables and the record, so a page is opened only while something in it can be done; inside an
 * open page the shown controls have a say too. The timers and the taken or tried marks are shared
 * by the whole file and written only in OnTapped callbacks, so a move that is found but not tapped
 * uses nothing up. The research page and the book are closed only when their other moves find
 * nothing. The level sums at the end only read the record.
 */
#include "app/moves/ResearchMoves.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/MoveHelpers.h"
#include "config/enums/PropsType.h"
#include "config/enums/AdType.h"
#include "config/enums/LockType.h"
#include "config/enums/SystemUnLockType.h"
#include "config/global/CfgCommon.h"
#include "config/illustrated/CfgPictorialBook.h"
#include "config/mastery/CfgMastery.h"
#include "config/output/CfgAdConfig.h"
#include "config/research/CfgReSearch.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "game/DataMgr.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/UIWindow.h"
#include "ui/growth/UIMastery.h"
#include "ui/growth/UIPictorialBook.h"
#include "ui/growth/UIReSearch.h"
#include "ui/growth/UIReSearchComplete.h"
#include "ui/growth/UIReSearchTicket.h"
#include "ui/hero/UISlimeTab.h"
#include "ui/minigames/UIMine.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::App::Research
{

using namespace Platform;
using Cfg::PropsType;

namespace
{

// The same index goes to both Lock() and Tab() of the hub, so the lock tested belongs to the tab
// tapped.
constexpr int MasteryTab = 3;
constexpr double MasteryHoldSeconds = 2.0;

// Due(Now()) gates an opening and Landed(Now()) is called from its tap. The hub has a timer apart
// from mastery's because reaching the mastery page takes two taps in two windows: with one timer,
// the first tap would use up the visit the second one needs.
Revisit ResearchVisit{120};
Revisit MasteryVisit{300};
Revisit BookVisit{300};
Revisit HubVisit{300};

// The running research (id and start) whose ad or tickets were taken, so each is taken once.
struct SpedUp
{
    // Both are zero until a tap is recorded, so a running research with any other id counts as not
    // sped up yet.
    int Id = 0;
    int Start = 0;
};
SpedUp AdTaken, TicketsTaken;

// The book tabs switched to since the book was last opened: each once, so two tabs whose badges
// lead nowhere are not switched between for ever.
std::vector<int> TabsTried;

// The revisit timers must be asked and marked on the same clock, so they go through this one
// function.
double Now() { return Time::UnscaledTime(); }

// Gives the manager only when its record exists too, so a caller that tested this result may
// dereference data->Data() without a second check.
Game::DataMgr* Data()
{
    Game::DataMgr* data = Game::DataMgr::Instance();
    return data != nullptr && data->Data() != nullptr ? data : nullptr;
}

// Without a record this is a default BigInteger, so callers can compare costs with it and need no
// null check of their own.
BigInteger Held(PropsType type)
{
    const Game::DataMgr* data = Data();
    return data != nullptr ? data->GetPropsNum(type, 0) : BigInteger();
}

// Node is written either way: a button that does not show clears it. Callers therefore put Tap
// last in their conditions and add OnTapped or HoldSeconds only after it succeeded.
bool Tap(const Component* button, MoveTarget& target)
{
    target.Node = Shows(button) ? &button->GetGameObject() : nullptr;
    return target.Node != nullptr;
}

bool Interactable(const UI::UIButtonSuper* button) { return Shows(button) && button->IsInteractable(); }

bool Shown(const GameObject* node) { return node != nullptr && node->ActiveInHierarchy(); }

// Something to do in the research window: a research due, one to start, or a speed-up not taken.
bool ResearchWork()
{
    const Game::DataMgr* data = Data();
    auto* table = Cfg::ReSearch::TbReSearch::Instance();
    if (data == nullptr || table == nullptr)
    {
        return false;
    }
    const Game::AccountData& record = *data->Data();
    // While a research runs, the ore check further down is not reached: only collecting it or
    // speeding it up counts as work.
    if (data->IsReSearching())
    {
        const Cfg::Output::CfgAdConfig* ad = nullptr;
        int seen = 0, total = 0, next = 0;
        // GetAd fills the last four arguments, so the config and the count are tested only after
        // it succeeded. With a limit of 3, seen 2 leaves an ad to take and seen 3 leaves none.
        const bool adLeft = const_cast<Game::DataMgr*>(data)->GetAd(Cfg::AdType::ReSearch, ad, seen, total, next) &&
                            ad != nullptr && ad->AdTimesLimit > seen;
        // A time of zero or less means the research is due, which is work even when both speed-ups
        // were taken. The ad is compared by id and start, so the same research started again at a
        // later time may take an ad again.
        return data->GetReSearchCompleteTime() <= 0 ||
               (adLeft && (AdTaken.Id != record.ReSearchIngId || AdTaken.Start != record.ReSearchIngStarTime)) ||
               (TicketsTaken.Id != record.ReSearchIngId && Held(PropsType::ResearchScroll).Sign() > 0);
    }
    const BigInteger ore = Held(PropsType::OreCube);
    for (const Cfg::ReSearch::CfgReSearch* row : table->DataList())
    {
        const int level = data->GetReSearchLevel(row->Id);
        // The price is that of the next level: a row at level 4 of 10 asks for the cost of level
        // 5. The cap is tested first, so a row at its maximum is never priced for a level beyond
        // it.
        if (level < row->MaxLevel && data->ReSearchIsUnlock(*row) &&
            BigInteger(row->ResourceCost.GetValue(level + 1)) <= ore)
        {
            return true;
        }
    }
    return false;
}

// A node of the common tree the player can raise now.
bool Raisable(const Cfg::Mastery::CfgMastery& node)
{
    // Every mastery move relies on this one test, so opening the page, picking a node and holding
    // the button agree on what can be raised. Promotion nodes never pass, and a cost equal to the
    // points held does: cost 50 with 50 held is raisable.
    const Game::DataMgr* data = Data();
    return data != nullptr && !node.IsPromotion && data->IsMasteryUnlocked(node.Id) &&
           !data->IsMasteryMaxLevel(node.Id) &&
           BigInteger(node.Cost) <= Held(PropsType::CP);
}

bool MasteryWork()
{
    auto* table = Cfg::Mastery::TbMastery::Instance();
    if (table == nullptr)
    {
        return false;
    }
    // One raisable node is enough to make the visit worthwhile; which one is raised is settled on
    // the page by FindPickMasteryNode.
    for (const Cfg::Mastery::CfgMastery* node : table->DataList())
    {
        if (Raisable(*node))
        {
            return true;
        }
    }
    return false;
}

// A book row the player can raise now: open, every item owned at a level above the row's, below the cap.
bool BookWork()
{
    const Game::DataMgr* data = Data();
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    auto* table = Cfg::Illustrated::TbPictorialBook::Instance();
    auto* common = Cfg::Global::TbCommon::Instance();
    // A missing manager or table, or a locked system, counts as no work, so the book is not
    // opened.
    if (data == nullptr || unlocks == nullptr || table == nullptr || common == nullptr ||
        unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::Atlas))
    {
        return false;
    }
    for (const Cfg::Illustrated::CfgPictorialBook* row : table->DataList())
    {
        const int level = data->GetPictorialBookLevel(row->Id);
        // A row without items must be skipped here: all_of over an empty list is true, so it would
        // otherwise look ready to rise.
        if (row->Ids.empty() || level >= common->Data().PropMaxLevel ||
            (row->LockCfg.LockType != Cfg::LockType::None && !data->IsPictorialBookUnlocked(row->Id)))
        {
            continue;
        }
        // The lowest item decides. A row at level 2 rises with items at 3 and 4, but not when one
        // of them is at 2 or has no level in the record.
        const bool rises = std::all_of(row->Ids.begin(), row->Ids.end(), [&](int id)
        {
            const std::optional<int> item = data->GetPictorialBookItemLevel(id);
            return item && *item > level;
        });
        if (rises)
        {
            return true;
        }
    }
    return false;
}

// The common gate of the research page's moves: null for a window of another class, a hidden one,
// or one whose close button does not show.
const UI::UIReSearch* ShownResearch(const UIWindow* window)
{
    const auto* research = dynamic_cast<const UI::UIReSearch*>(window);
    return research != nullptr && research->Visible() && Shows(research->Comps.mBtnclose) ? research : nullptr;
}

bool Running() { return Data() != nullptr && Data()->IsReSearching(); }

// Reads the panel of the selected research: the add mark must show and its grey twin must not.
// FindPickResearch and FindStartResearch both use it, so one steps back exactly where the other
// steps in.
bool Startable(const UI::UIReSearchComps& c)
{
    return Shows(c.mBtnresearch) && Shows(c.mTransbtnReSearchAdd) && !Shows(c.mTransbtnReSearchAddGray);
}

// The first row that can be tapped now, or null. It goes by the shown controls and not by the
// record, and passes over a row whose white image shows until that is gone.
const UI::PictorialBookCellComps* RisingRow(const UI::UIPictorialBook& book)
{
    for (const UI::PictorialBookCellComps& cell : book.Comps.mPictorialBookCellCompsCellList)
    {
        if (Shown(cell.mGameObject) && Interactable(cell.mBtnIntensify) && Shows(cell.mTransarrow) &&
            !Shows(cell.mImgWhite))
        {
            return &cell;
        }
    }
    return nullptr;
}

}  // namespace

// Due comes first, so the walk over the research table is made only when a visit is due.
bool ResearchPending() { return ResearchVisit.Due(Now()) && ResearchWork(); }

bool FindOpenResearch(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* hub = dynamic_cast<const UI::UIMine*>(window);
    // An already open research window stops this move, and the table walk comes last because it is
    // the costliest of the tests.
    if (hub == nullptr || !hub->Visible() || UI::UniWindowHelper::HasWindow<UI::UIReSearch>() ||
        !ResearchVisit.Due(Now()) || !ResearchWork())
    {
        return false;
    }
    const UI::ItemMineReSearch& entry = hub->Comps.mItemMineReSearchReSearch;
    if (Shown(entry.mItemMineFrameLockCompsItemMineFrameLock.mGameObject) || !Tap(entry.mBtnGo, target))
    {
        return false;
    }
    // The visit is counted at the tap and not here, so the move stays due if another one is played
    // first.
    target.OnTapped = [] { ResearchVisit.Landed(Now()); };
    return true;
}

// The start acts on the selected research: a research the badge marks as affordable is picked
// first (the last one, where the tree scrolled to).
bool FindPickResearch(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIReSearch* research = ShownResearch(window);
    // Once the selected research can be started, picking another would only move the selection
    // away from it.
    if (research == nullptr || Running() || Startable(research->Comps))
    {
        return false;
    }
    const Game::DataMgr* data = Data();
    auto* table = Cfg::ReSearch::TbReSearch::Instance();
    const UI::ItemReSearchComps* pick = nullptr;
    // A missing table gives an empty list, so the loop does nothing and pick stays null.
    for (const Cfg::ReSearch::CfgReSearch* row : table != nullptr ? table->DataList()
                                                                     : std::vector<const Cfg::ReSearch::CfgReSearch*>{})
    {
        const UI::ItemReSearchComps* cell = research->CellOf(row->Id);
        // The selected row is left out, since tapping it again would change nothing and the move
        // would be found over and over.
        if (cell != nullptr && data != nullptr && research->Selected() != row &&
            Shown(cell->mRedPointCompsRedPoint.mGameObject) && Shows(cell->mBtnBtnIcon))
        {
            // There is no break: each match replaces the one before, so with matches in the third,
            // fifth and ninth rows the ninth is tapped.
            pick = cell;
        }
    }
    return pick != nullptr && Tap(pick->mBtnBtnIcon, target);
}

bool FindStartResearch(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIReSearch* research = ShownResearch(window);
    return research != nullptr && !Running() && Startable(research->Comps) && Tap(research->Comps.mBtnresearch, target);
}

bool FindResearchAd(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIReSearch* research = ShownResearch(window);
    const Game::DataMgr* data = Data();
    if (research == nullptr || data == nullptr || !Shows(research->Comps.mTransing) ||
        !Interactable(research->Comps.mBtnseeAd))
    {
        return false;
    }
    // Id and start are copied now and captured by value, so the mark names the research seen here
    // even if the record has changed by the time of the tap.
    const SpedUp now{data->Data()->ReSearchIngId, data->Data()->ReSearchIngStarTime};
    if (AdTaken.Id == now.Id && AdTaken.Start == now.Start)
    {
        return false;
    }
    target.Node = &research->Comps.mBtnseeAd->GetGameObject();
    target.OnTapped = [now] { AdTaken = now; };
    return true;
}

bool FindResearchTickets(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIReSearch* research = ShownResearch(window);
    const Game::DataMgr* data = Data();
    // The held tickets, the id mark and the absence of the popup are all needed: with the popup
    // already open, FindSpendTickets has the next step.
    if (research == nullptr || data == nullptr || !Shows(research->Comps.mTransing) ||
        Held(PropsType::ResearchScroll).Sign() <= 0 || TicketsTaken.Id == data->Data()->ReSearchIngId ||
        UI::UniWindowHelper::HasWindow<UI::UIReSearchTicket>())
    {
        return false;
    }
    const int id = data->Data()->ReSearchIngId;
    if (!Tap(research->Comps.mBtnTicket, target))
    {
        return false;
    }
    // The mark is set by the tap that opens the popup, not by the spending, so a popup closed with
    // nothing spent also counts as taken for this id.
    target.OnTapped = [id] { TicketsTaken.Id = id; };
    return true;
}

bool FindCloseResearch(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIReSearch* research = ShownResearch(window);
    // The page must stay while one of its popups is open; those are closed by their own moves
    // first.
    if (research == nullptr || UI::UniWindowHelper::HasWindow<UI::UIReSearchComplete>() ||
        UI::UniWindowHelper::HasWindow<UI::UIReSearchTicket>())
    {
        return false;
    }
    // The other moves are asked with throwaway nodes and target, so their answers leave the
    // caller's target untouched and their callbacks are dropped unrun.
    MoveNodes nodes;
    MoveTarget other;
    if (FindPickResearch(window, nodes, other) || FindStartResearch(window, nodes, other) ||
        FindResearchAd(window, nodes, other) || FindResearchTickets(window, nodes, other))
    {
        return false;
    }
    return Tap(research->Comps.mBtnclose, target);
}

bool FindSpendTickets(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* popup = dynamic_cast<const UI::UIReSearchTicket*>(window);
    if (popup == nullptr || !popup->Visible())
    {
        return false;
    }
    // With 3 tickets entered the research button is tapped; with 0 there is nothing to spend and
    // the popup is closed instead, so it cannot block the page behind it.
    return Tap(popup->GetInputNum() > 0 ? popup->Comps.mBtnresearch : popup->Comps.mBtnclose, target);
}

bool FindCloseResearchComplete(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* popup = dynamic_cast<const UI::UIReSearchComplete*>(window);
    return popup != nullptr && popup->Visible() && Tap(popup->Comps.mBtnClose, target);
}

bool FindOpenHubForMastery(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* bar = dynamic_cast<const UI::UIMainTab*>(window);
    const UIWindow* hub = UI::UniWindowHelper::GetWindow<UI::UISlimeTab>();
    // A hub that is already on screen needs no tab tap; FindOpenMastery goes on from there. Both
    // timers must be due, or the hub would be opened with no mastery visit to follow.
    if (bar == nullptr || !UI::UniWindowHelper::HasWindow("Ostrand.UI.UIMain") ||
        (hub != nullptr && hub->Visible() && hub->Panel() != nullptr && hub->Panel()->ActiveInHierarchy()) ||
        !HubVisit.Due(Now()) || !MasteryVisit.Due(Now()) || !MasteryWork())
    {
        return false;
    }
    const auto& cells = bar->Comps.mMainTabTogCompsItemList;
    // The size is tested before the index is used, as the bar may hold fewer cells than the tab's
    // position needs.
    if (cells.size() <= size_t(UI::UIMainTab::Tab_Slime) || Shows(cells[UI::UIMainTab::Tab_Slime].mTransLock) ||
        !Tap(cells[UI::UIMainTab::Tab_Slime].mBtnTab, target))
    {
        return false;
    }
    target.OnTapped = [] { HubVisit.Landed(Now()); };
    return true;
}

bool FindOpenMastery(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* hub = dynamic_cast<const UI::UISlimeTab*>(window);
    if (hub == nullptr || UI::UniWindowHelper::HasWindow<UI::UIMastery>() || Shows(hub->Comps.Lock(MasteryTab)) ||
        !MasteryVisit.Due(Now()) || !MasteryWork() || !Tap(hub->Comps.Tab(MasteryTab), target))
    {
        return false;
    }
    target.OnTapped = [] { MasteryVisit.Landed(Now()); };
    return true;
}

bool FindPickMasteryNode(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* page = dynamic_cast<const UI::UIMastery*>(window);
    // A raisable selected node is left to FindHoldMastery; only when it can rise no further is
    // another one picked. Nothing is picked while the page shows a promotion.
    if (page == nullptr || !page->Visible() || page->ShowsPromotion() ||
        (page->Selected() != nullptr && Raisable(*page->Selected())))
    {
        return false;
    }
    for (const UI::MasteryStatsComps& cell : page->Comps.mMasteryStatsCompsStatsList)
    {
        if (cell.CfgMastery != nullptr && Shown(cell.mGameObject) && Raisable(*cell.CfgMastery))
        {
            // The first raisable cell ends the search even when its button does not show, in which
            // case no move is found.
            return Tap(cell.mBtnBg, target);
        }
    }
    return false;
}

bool FindHoldMastery(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* page = dynamic_cast<const UI::UIMastery*>(window);
    // Both sources must agree: the record says the node can be raised, and the page does not show
    // its grey mask.
    if (page == nullptr || !page->Visible() || page->Selected() == nullptr || !Raisable(*page->Selected()) ||
        Shows(page->Comps.mTransEnhanceGray) || !Tap(page->Comps.mBtnEnhance, target))
    {
        return false;
    }
    target.HoldSeconds = MasteryHoldSeconds;
    return true;
}

bool FindOpenBook(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* main = dynamic_cast<const UI::UIMain*>(window);
    if (main == nullptr || !main->Visible() || UI::UniWindowHelper::HasWindow<UI::UIPictorialBook>() ||
        !BookVisit.Due(Now()) || !BookWork() ||
        !Tap(main->Comps.mBtnIconMap, target))
    {
        return false;
    }
    // Clearing the tried tabs together with the landing gives each opening of the book a fresh
    // round of tabs.
    target.OnTapped = []
    {
        BookVisit.Landed(Now());
        TabsTried.clear();
    };
    return true;
}

bool FindBookTab(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* book = dynamic_cast<const UI::UIPictorialBook*>(window);
    // Rows that can rise on the shown tab come before any switch of tab.
    if (book == nullptr || !book->Visible() || RisingRow(*book) != nullptr)
    {
        return false;
    }
    const UI::UIPictorialBookComps& c = book->Comps;
    // The order is part of the logic: position i is compared with book->Index() and stored in
    // TabsTried, so it must match the book's own tab numbers.
    const std::pair<const Game::RedPointComps*, const UI::UIButtonSuper*> tabs[] = {
        {&c.mRedPointCompsRedPointSkill, c.mBtnTabSkill},
        {&c.mRedPointCompsRedPointPet, c.mBtnTabPet},
        {&c.mRedPointCompsRedPointEquip, c.mBtnTabEquip}};
    for (int i = 0; i < 3; ++i)
    {
        // The tab the book opened on was not tapped and so is not in the list; it can still be
        // returned to once if its badge shows.
        if (i != book->Index() && Shown(tabs[i].first->mGameObject) &&
            std::find(TabsTried.begin(), TabsTried.end(), i) == TabsTried.end() && Tap(tabs[i].second, target))
        {
            target.OnTapped = [i] { TabsTried.push_back(i); };
            return true;
        }
    }
    return false;
}

bool FindLevelBookRow(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* book = dynamic_cast<const UI::UIPictorialBook*>(window);
    const UI::PictorialBookCellComps* row = book != nullptr && book->Visible() ? RisingRow(*book) : nullptr;
    return row != nullptr && Tap(row->mBtnIntensify, target);
}

bool FindCloseBook(const UIWindow* window, MoveNodes& nodes, MoveTarget& target)
{
    const auto* book = dynamic_cast<const UI::UIPictorialBook*>(window);
    if (book == nullptr || !book->Visible() || FindLevelBookRow(window, nodes, target) ||
        FindBookTab(window, nodes, target))
    {
        // The two finds above may have written a node and a callback into the caller's target. It
        // is emptied so that a refusal to close leaves nothing behind.
        target = MoveTarget{};
        return false;
    }
    for (const UI::PictorialBookCellComps& cell : book->Comps.mPictorialBookCellCompsCellList)
    {
        if (Shows(cell.mImgWhite))
        {
            return false;  // a row still flashing its rise
        }
    }
    return Tap(book->Comps.mBtnClose, target);
}

namespace
{

// Adds up in a wider type than the int levels, so many rows cannot overflow the sum. Levels 3, 5
// and 2 give "10"; a map that is absent or empty gives "0".
std::string LevelSum(const std::optional<Game::AccountData::Map<int, int>>& levels)
{
    long long sum = 0;
    if (levels)
    {
        for (const auto& [id, level] : *levels)
        {
            sum += level;
        }
    }
    return std::to_string(sum);
}

}  // namespace

std::string ResearchField() { return Data() != nullptr ? LevelSum(Data()->Data()->ReSearchData) : "0"; }
std::string MasteryField() { return Data() != nullptr ? LevelSum(Data()->Data()->MasteryLevels) : "0"; }
std::string BookField() { return Data() != nullptr ? LevelSum(Data()->Data()->PictorialBookLevels) : "0"; }

}  // namespace Ostrand::App::Research
