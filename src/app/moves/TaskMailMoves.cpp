/*
 * Each finder checks a window, mostly the one passed in, together with the account record, and
 * either returns false or fills the target with a control to press or an action to run. The same
 * record tests decide whether a task window opens and whether it may close, so the two agree. The
 * card flag, the menu flags and the set of read mails are written only from OnTapped callbacks, so
 * a target that is found but not tapped leaves them as they were. FindCloseMail matches any shown
 * mail window, so it must be tried after the other moves on that window.
 */
#include "TaskMailMoves.h"

#include <algorithm>
#include <set>
#include <string>

#include "app/MoveHelpers.h"
#include "config/output/CfgAssignmentDay.h"
#include "config/output/CfgAssignmentDayMine.h"
#include "core/data/DataMgrCore.h"
#include "core/record/MailData.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrAssignmentDaily.h"
#include "liveops/DataMgrAssignmentMineDaily.h"
#include "liveops/DataMgrMail.h"
#include "liveops/DataMgrShop.h"
#include "liveops/FamilyRef.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Binding.h"
#include "platform/ui/LoopScrollRect.h"
#include "ui/events/UIMail.h"
#include "ui/events/UIMailDetail.h"
#include "ui/events/UITaskDay.h"
#include "ui/events/UITaskDayMine.h"
#include "ui/growth/UIPictorialBookTab.h"
#include "ui/minigames/UIMineGame.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/UIMenu.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::App::TaskMail
{

using namespace Platform;

namespace
{

// A card row without the card is followed to the secret shop once a session.
bool g_CardShopVisited = false;
// The mails read this session, by title and time.
std::set<std::string> g_ReadMails;
// One visit of the task windows a while: the player comes back when new claims wait.
Revisit g_DailyVisit{120};
// One timer per destination: a visit to the mail or the daily tasks does not hold back the mine's.
Revisit g_MineVisit{120};
Revisit g_MailVisit{180};
// The menu was opened on the way to the mail: its mail entry is pressed, and it closes with the mail.
bool g_MenuForMail = false;
// Raised together with g_MenuForMail but lowered later: that one ends when the mail entry is
// pressed, this one when the mail closes, where it decides whether the menu closes too.
bool g_MenuOpenedForMail = false;

// Null while there is no data manager, so callers check the result before they read a list from
// it.
const Game::AccountData* Record()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr ? core->Data() : nullptr;
}

// Progress is looked up under key and the receipt under id, so rows that share a key share their
// progress but are claimed one by one. With a need of 3, a counter of 3 and id 7 absent from
// receives the result is true; once 7 is listed there it is false.
template <class Counters>
bool Claimable(const Counters& counters, const std::optional<std::vector<int>>& receives, int id, int key, int need)
{
    // Without counters nothing is complete, and the lookup below would have nothing to search.
    if (!counters)
    {
        return false;
    }
    // A key without an entry is not complete, even for a need of 0.
    auto it = counters->find(key);
    const bool complete = it != counters->end() && it->second >= need;
    // A missing receives list means nothing has been claimed, so a complete row still passes.
    const bool claimed = receives && std::find(receives->begin(), receives->end(), id) != receives->end();
    return complete && !claimed;
}

// The mine's rows go by the VIP card, the daily rows by the week card. Without a shop the card
// counts as not owned.
bool HasCard(bool mine)
{
    static Game::FamilyRef<Game::DataMgrShop> ref;
    Game::DataMgrShop* shop = ref.WithRecord();
    return shop != nullptr && (mine ? shop->IsBuyVipCard() : shop->IsBuyWeekCard());
}

// Whether a claim waits in a list: a card row without the card counts only before its shop visit.
template <class Rows, class Counters>
bool ClaimWaits(const Rows& rows, const Counters& counters,
                const std::optional<std::vector<int>>& receives, bool mine)
{
    for (const auto* row : rows)
    {
        if (!Claimable(counters, receives, row->Id, row->GetSaveTaskId(), row->NumRequire))
        {
            continue;
        }
        // ReceiveType 2 is the card row. Once the shop visit is spent and the card is still
        // missing, the row must stop counting, or FindCloseTasks would wait for it and keep the
        // window open.
        if (row->ReceiveType != 2 || HasCard(mine) || !g_CardShopVisited)
        {
            return true;
        }
    }
    return false;
}

// A missing manager or record reads as nothing waiting: the window is then not opened, and an open
// one may close.
bool DailyWaits()
{
    static Game::FamilyRef<Game::DataMgrAssignmentDaily> ref;
    Game::DataMgrAssignmentDaily* daily = ref.WithRecord();
    const Game::AccountData* data = Record();
    return daily != nullptr && data != nullptr &&
           ClaimWaits(daily->GetAssignmentDailyList(), data->AssignmentDaily, data->AssignmentDailyReceives, false);
}

// Passing true makes card rows ask for the VIP card; it has to go with the mine's own counters and
// receives.
bool MineWaits()
{
    static Game::FamilyRef<Game::DataMgrAssignmentMineDaily> ref;
    Game::DataMgrAssignmentMineDaily* daily = ref.WithRecord();
    const Game::AccountData* data = Record();
    return daily != nullptr && data != nullptr &&
           ClaimWaits(daily->GetAssignmentMineDailyList(), data->AssignmentMineDaily,
                      data->AssignmentMineDailyReceives, true);
}

// A shown button may still refuse presses, so both are asked.
template <class Press>
bool Pressable(const Press* control)
{
    return Shows(control) && control->Interactable();
}

// The claim target of a task window's cells, in cell order.
template <class W>
bool ClaimIn(const W& window, MoveTarget& target, bool mine)
{
    const auto& tasks = window.Tasks();
    const Game::AccountData* data = Record();
    if (data == nullptr)
    {
        return false;
    }
    const auto& counters = mine ? data->AssignmentMineDaily : data->AssignmentDaily;
    const auto& receives = mine ? data->AssignmentMineDailyReceives : data->AssignmentDailyReceives;
    // Row i is taken to be drawn in cell i. The walk ends with the shorter list: five tasks over
    // three cells look at the first three only.
    for (std::size_t i = 0; i < tasks.size() && i < window.Comps.mTaskCellCompsItemList.size(); ++i)
    {
        const auto& row = *tasks[i];
        const UI::TaskCellComps& cell = window.Comps.mTaskCellCompsItemList[i];
        if (!Shows(cell.mGameObject) ||
            !Claimable(counters, receives, row.Id, row.GetSaveTaskId(), row.NumRequire))
        {
            continue;
        }
        // ReceiveType picks the button: 1 the ad, 2 the card, anything else the plain claim. A row
        // whose button cannot be pressed falls through to the next row instead of ending the
        // search.
        if (row.ReceiveType == 1 && Pressable(cell.mBtnad))
        {
            target.Node = &cell.mBtnad->GetGameObject();
            return true;
        }
        if (row.ReceiveType == 2 && Shows(cell.mBtnvip))
        {
            if (HasCard(mine))
            {
                target.Node = &cell.mBtnvip->GetGameObject();
                return true;
            }
            // The same button without the card leads to the shop. The flag goes up on the tap, and
            // both task windows share it: a visit from the daily tasks uses up the mine's as well.
            if (!g_CardShopVisited)
            {
                target.Node = &cell.mBtnvip->GetGameObject();
                target.OnTapped = [] { g_CardShopVisited = true; };
                return true;
            }
            // The visit is spent, but later rows may still be claimable.
            continue;
        }
        if (row.ReceiveType != 1 && row.ReceiveType != 2 && Pressable(cell.mBtnreceive))
        {
            target.Node = &cell.mBtnreceive->GetGameObject();
            return true;
        }
    }
    return false;
}

// Null for another window, a busy mail window or one whose close button is not shown, so the moves
// on the mail list need a single null check. While the window is busy none of them matches, the
// close included.
const UI::UIMail* ShownMail(const UIWindow* window)
{
    const auto* mail = dynamic_cast<const UI::UIMail*>(window);
    return mail != nullptr && !mail->IsBusy() && Shows(mail->Comps.mBtnClose) ? mail : nullptr;
}

// Title "Gift" with time 1700 gives "Gift#1700"; a missing title counts as empty. Mails with the
// same title and time share a key and count as read together.
std::string MailKey(const Game::CMailData& mail)
{
    return mail.Title.value_or("") + "#" + std::to_string(mail.Time);
}

bool Takeable(const Game::CMailData& mail)
{
    return mail.IsAllowRec(int(Game::TimeHelper::GetTimeStamp()));
}

// The first shown cell whose mail passes `test`, with its bound parts.
template <class Test>
bool FindCell(const UI::UIMail& window, UI::MailCellComps& cell, const Game::CMailData*& mail, Test test)
{
    const auto& mails = window.Mails();
    const LoopScrollRect& list = *window.Comps.mLVSRectMails;
    // Goes from the list's first item to the first index without a cell; mails beyond that are not
    // considered even if they would pass, as there is no cell to press.
    for (int index = list.FirstItem(); index < int(mails.size()); ++index)
    {
        Transform* t = list.CellOf(index);
        if (t == nullptr)
        {
            break;
        }
        if (!t->GetGameObject().ActiveInHierarchy())
        {
            continue;
        }
        // The caller's cell is rebound for each candidate, so it belongs to the returned mail only
        // when the result is true. A cell that does not bind cleanly is passed over.
        if (!BindHolder(cell, t->GetGameObject(), "MailCellComps").empty())
        {
            continue;
        }
        if (test(*mails[std::size_t(index)], cell))
        {
            mail = mails[std::size_t(index)];
            return true;
        }
    }
    return false;
}

// Answers from the stored lists, with no mail window needed. A mail counts if it can be taken now
// or its Statue is 2 or more, the mark FindDeleteReadMail looks for; an unread text alone is no
// reason to go.
bool MailWork()
{
    const Game::AccountData* data = Record();
    if (data == nullptr)
    {
        return false;
    }
    // One timestamp for the whole pass, so that all mails are judged at the same moment.
    const int now = int(Game::TimeHelper::GetTimeStamp());
    const auto work = [now](const std::vector<Game::CMailData>& mails)
    {
        return std::any_of(mails.begin(), mails.end(),
                           [now](const Game::CMailData& mail) { return mail.IsAllowRec(now) || mail.Statue >= 2; });
    };
    if (data->MailDatas)
    {
        for (const auto* list : {&data->MailDatas->Mails, &data->MailDatas->ClientMail})
        {
            // The first star reaches the list, which may be absent, and the second its mails;
            // absence has to be ruled out first.
            if (*list && work(**list))
            {
                return true;
            }
        }
    }
    // The server's mails are not in the record: one of them alone is work too.
    static Game::FamilyRef<Game::DataMgrMail> ref;
    const Game::DataMgrMail* mails = ref.WithRecord();
    return mails != nullptr && work(mails->ServerMails);
}

}  // namespace

// The main screen is fetched by type and the passed window is ignored, so the move does not depend
// on which window the caller hands in.
bool FindOpenDailyTasks(const UIWindow*, MoveNodes&, MoveTarget& target)
{
    const UI::UIMain* main = UI::UniWindowHelper::GetWindow<UI::UIMain>();
    const double now = Time::UnscaledTime();
    // DailyWaits stands last because it walks the task list; the cheaper checks spare that walk.
    if (main == nullptr || !main->Visible() || !Shows(main->Comps.mBtnAssignmentDay) || !g_DailyVisit.Due(now) ||
        !DailyWaits())
    {
        return false;
    }
    target.Node = &main->Comps.mBtnAssignmentDay->GetGameObject();
    // The visit is noted on the tap, with the time that passed the Due check.
    target.OnTapped = [now] { g_DailyVisit.Landed(now); };
    return true;
}

// No control of the hub is tapped: Press opens the window directly, and the GetWindow check keeps
// it from being opened again while it exists. The visit timer is not asked, since the tap in
// FindOpenDailyTasks may just have marked the visit.
bool FindBookHubTasks(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    if (window == nullptr || UI::UniWindowHelper::GetWindow<UI::UITaskDay>() != nullptr || !DailyWaits())
    {
        return false;
    }
    target.Press = [] { UI::UniWindowHelper::OpenWindowAsync<UI::UITaskDay>(); };
    return true;
}

// The last argument must match the window type, as it selects the counters, the receives and the
// card together.
bool FindClaimTask(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    if (const auto* daily = dynamic_cast<const UI::UITaskDay*>(window); daily != nullptr && daily->Visible())
    {
        return ClaimIn(*daily, target, false);
    }
    if (const auto* mine = dynamic_cast<const UI::UITaskDayMine*>(window); mine != nullptr && mine->Visible())
    {
        return ClaimIn(*mine, target, true);
    }
    return false;
}

// The record decides, not the buttons in view: the window stays until the claims are listed as
// received or the remaining card rows have had their shop visit.
bool FindCloseTasks(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* daily = dynamic_cast<const UI::UITaskDay*>(window);
    const auto* mine = dynamic_cast<const UI::UITaskDayMine*>(window);
    if (daily != nullptr && Shows(daily->Comps.mBtnClose) && !DailyWaits())
    {
        // The hub keeps its page: both go together.
        target.Press = []
        {
            UI::UniWindowHelper::CloseWindow<UI::UITaskDay>();
            UI::UniWindowHelper::CloseWindow<UI::UIPictorialBookTab>();
        };
        return true;
    }
    if (mine != nullptr && Shows(mine->Comps.mBtnClose) && !MineWaits())
    {
        // This window goes by its own close button, with no second window to take along.
        target.Node = &mine->Comps.mBtnClose->GetGameObject();
        return true;
    }
    return false;
}

bool FindOpenMineTasks(const UIWindow* window, MoveNodes& nodes, MoveTarget& target)
{
    const double now = Time::UnscaledTime();
    if (window == nullptr || !g_MineVisit.Due(now) || !MineWaits())
    {
        return false;
    }
    // The callback is set before the button is known to be there, so the target counts only if the
    // return value is true.
    target.Node = FindShownNode(*window, "mBtnQuest", nodes[0]);
    target.OnTapped = [now] { g_MineVisit.Landed(now); };
    return target.Node != nullptr;
}

bool FindOpenMenuForMail(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    // From the tab bar, as the menu's other entries are: the main screen's moves give way to the board's.
    const UI::UIMain* main = UI::UniWindowHelper::GetWindow<UI::UIMain>();
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    const double now = Time::UnscaledTime();
    // The passed window must be the tab bar although the button belongs to the main screen, so
    // both are checked. The lock check avoids opening the menu for a mail entry that cannot be
    // used yet, and MailWork comes last as it walks the mail lists.
    if (dynamic_cast<const UI::UIMainTab*>(window) == nullptr || main == nullptr || !main->Visible() ||
        !Shows(main->Comps.mBtnMenu) || unlocks == nullptr ||
        unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::Mail) || !g_MailVisit.Due(now) || !MailWork())
    {
        return false;
    }
    target.Node = &main->Comps.mBtnMenu->GetGameObject();
    // Raising the flags on the tap ties them to a menu opened here; raised earlier, they could
    // claim a menu opened for something else.
    target.OnTapped = [now]
    {
        g_MailVisit.Landed(now);
        g_MenuForMail = true;
        g_MenuOpenedForMail = true;
    };
    return true;
}

// Acts only on a menu opened for the mail. Lowering the flag on the tap keeps the entry from being
// pressed again when the menu is back in front after the mail.
bool FindOpenMail(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* menu = dynamic_cast<const UI::UIMenu*>(window);
    if (menu == nullptr || !g_MenuForMail || !Shows(menu->Comps.mBtnMail))
    {
        return false;
    }
    target.Node = &menu->Comps.mBtnMail->GetGameObject();
    target.OnTapped = [] { g_MenuForMail = false; };
    return true;
}

bool FindReadMail(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIMail* mail = ShownMail(window);
    UI::MailCellComps cell;
    const Game::CMailData* found = nullptr;
    // Ad mails, RecType 1, are left to FindTakeMail. The set of read keys keeps a mail whose read
    // button stays visible from being opened over and over.
    if (mail == nullptr || !FindCell(*mail, cell, found,
                                     [](const Game::CMailData& m, UI::MailCellComps& c)
                                     { return Shows(c.mBtnread) && m.RecType != 1 && !g_ReadMails.contains(MailKey(m)); }))
    {
        return false;
    }
    target.Node = &cell.mBtnread->GetGameObject();
    // The key is copied into the callback, which must not depend on the found pointer still being
    // valid when it runs.
    target.OnTapped = [key = MailKey(*found)] { g_ReadMails.insert(key); };
    return true;
}

bool FindDetailClaim(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* detail = dynamic_cast<const UI::UIMailDetail*>(window);
    if (detail == nullptr || !Shows(detail->Comps.mBtnClose))
    {
        return false;
    }
    // A claim button scaled to 0 is still active but cannot be seen, so the scale is asked as
    // well: a takeable mail at scale 1 gives the claim, at scale 0 the close.
    const bool claim = detail->Mail() != nullptr && Takeable(*detail->Mail()) &&
                       detail->Comps.mBtnreceive->GetTransform().LocalScale().x > 0;
    // A shown detail always yields a target. Once its mail is no longer takeable the same move
    // picks the close, so the detail needs no close move of its own.
    target.Node = claim ? &detail->Comps.mBtnreceive->GetGameObject() : &detail->Comps.mBtnClose->GetGameObject();
    return true;
}

bool FindTakeMail(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIMail* mail = ShownMail(window);
    UI::MailCellComps cell;
    const Game::CMailData* found = nullptr;
    if (mail == nullptr ||
        !FindCell(*mail, cell, found,
                  [](const Game::CMailData& m, UI::MailCellComps& c)
                  {
                      // The button tested here must be the one chosen below by the same RecType,
                      // or the target could be a button that was never checked.
                      return Takeable(m) && ((m.RecType == 1 && Pressable(c.mBtnad)) ||
                                             (m.RecType != 1 && Pressable(c.mBtnreceive)));
                  }))
    {
        return false;
    }
    target.Node = found->RecType == 1 ? &cell.mBtnad->GetGameObject() : &cell.mBtnreceive->GetGameObject();
    return true;
}

bool FindClaimAllMail(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIMail* mail = ShownMail(window);
    if (mail == nullptr || !Shows(mail->Comps.mBtnGet))
    {
        return false;
    }
    // Looks through the window's whole list, not just the cells in view as FindCell does. Ad mails
    // do not count, so a list with nothing else to take leaves the button alone.
    for (const Game::CMailData* m : mail->Mails())
    {
        if (m->RecType != 1 && Takeable(*m))
        {
            target.Node = &mail->Comps.mBtnGet->GetGameObject();
            return true;
        }
    }
    return false;
}

bool FindDeleteReadMail(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIMail* mail = ShownMail(window);
    if (mail == nullptr || !Shows(mail->Comps.mBtnDelRead))
    {
        return false;
    }
    for (const Game::CMailData* m : mail->Mails())
    {
        // The same limit as in MailWork, so a visit made only for a claimed mail finds its delete
        // here.
        if (m->Statue >= 2)
        {
            target.Node = &mail->Comps.mBtnDelRead->GetGameObject();
            return true;
        }
    }
    return false;
}

bool FindCloseMail(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIMail* mail = ShownMail(window);
    if (mail == nullptr)
    {
        return false;
    }
    target.Node = &mail->Comps.mBtnClose->GetGameObject();
    target.OnTapped = []
    {
        // A mail that was reached without this menu trip leaves any open menu as it is.
        if (g_MenuOpenedForMail)
        {
            g_MenuOpenedForMail = false;
            UI::UniWindowHelper::CloseWindow<UI::UIMenu>();
        }
    };
    return true;
}

}  // namespace Ostrand::App::TaskMail
