/*
 * Finds the next tap or hold in the character hub and leader windows from the records, config
 * tables and UI state read at each call. The Find functions return true only with a target node
 * filled in, and false when the window is of another kind or their condition fails. LeaderWork
 * ties them together: opening the hub and the leaders needs it true, closing the leaders needs it
 * false, so the window is not closed and reopened over the same work. Within the leader window,
 * the crystals held choose between feeding and the ad, and the selected leader chooses between
 * picking and buying.
 */
#include "HeroMoves.h"
#include "SkillMoves.h"
#include "ResearchMoves.h"

#include <algorithm>

#include "app/MoveHelpers.h"
#include "app/moves/DungeonMoves.h"
#include "config/battle/CfgLeader.h"
#include "config/global/CfgCommon.h"
#include "config/output/CfgAdConfig.h"
#include "core/data/DataMgrCore.h"
#include "core/record/AccountData.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "liveops/FamilyRef.h"
#include "platform/BigInteger.h"
#include "progression/DataMgrAd.h"
#include "progression/DataMgrLeader.h"
#include "ui/hero/UILeaderNewEff.h"
#include "ui/hero/UILeaderNewObtain.h"
#include "ui/hero/UILeaderSelect.h"
#include "ui/hero/UISlime.h"
#include "ui/hero/UISlimeTab.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::App::Hero
{

using namespace Platform;
using Cfg::PropsType;

namespace
{

// A hold feeds one crystal at the press's first repeat and one each repeat after it; it is let go
// before the crystals held would run out, at most this many feeds a hold.
constexpr int MaxFeedsPerHold = 20;
// These timings have to match the button's own press-and-repeat timing, since FindFeedHold turns a
// crystal count into seconds with them.
constexpr double FirstRepeatSeconds = 0.4;
constexpr double RepeatSeconds = 0.1;
// Carries the release just past the last wanted repeat; it must stay below RepeatSeconds, or the
// hold would reach one feed more.
constexpr double HoldMargin = 0.03;

// The result can be null, and callers take that as nothing to do.
Game::DataMgrLeader* Leaders()
{
    static Game::FamilyRef<Game::DataMgrLeader> ref;
    return ref.WithRecord();
}

Game::DataMgrAd* Ads()
{
    static Game::FamilyRef<Game::DataMgrAd> ref;
    return ref.WithRecord();
}

// Null unless the data is there too, so callers may read through Data() after checking only the
// pointer.
const Game::DataMgrCore* Core()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->Data() != nullptr ? core : nullptr;
}

BigInteger Held(PropsType type)
{
    const Game::DataMgrCore* core = Core();
    return core != nullptr ? core->GetPropsNum(type, 0) : BigInteger();
}

// Without the table the cap is 0, so Feedable finds no leader of level 0 or higher below it.
int MaxLevel()
{
    const auto* common = Cfg::Global::TbCommon::Instance();
    return common != nullptr ? common->Data().LeaderMaxLevel : 0;
}

// The crystal ad can be watched now.
bool CrystalAdLeft()
{
    Game::DataMgrAd* ads = Ads();
    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    int dayCnt = 0;
    int totalCnt = 0;
    int nextTime = 0;
    // GetAd fills the locals passed to it, so it has to come before the tests that read them. With
    // a limit of 3, a day count of 2 passes and 3 does not, and a next time above 0 still blocks
    // the ad.
    return ads != nullptr && ads->GetAd(Cfg::AdType::LeaderExp, cfg, dayCnt, totalCnt, nextTime) && cfg != nullptr &&
           dayCnt < cfg->AdTimesLimit && nextTime <= 0;
}

bool Feedable(int leaderId)
{
    const Game::DataMgrLeader* leaders = Leaders();
    return leaders != nullptr && leaders->IsLeaderOwned(leaderId) && leaders->GetLeaderLevel(leaderId) < MaxLevel();
}

// A leader not owned that the gems held pay for; 0 when none.
int BuyableLeader()
{
    const Game::DataMgrLeader* leaders = Leaders();
    auto* table = Cfg::Battle::TbLeader::Instance();
    if (leaders == nullptr || table == nullptr)
    {
        return 0;
    }
    const BigInteger gems = Held(PropsType::Gem);
    const auto& rows = table->DataList();
    // Rows past the window's cell count are left out, because FindPickLeader needs a cell to tap
    // for the leader returned here.
    for (size_t i = 0; i < rows.size() && i < size_t(UI::UILeaderSelectComps::ListCells); ++i)
    {
        // A price of 0 or less marks a leader that gems do not buy. With 500 gems and unowned rows
        // priced 0, 800 and 300, the third is returned: the first affordable one in table order,
        // not the cheapest.
        if (!leaders->IsLeaderOwned(rows[i]->Id) && rows[i]->UnlockGem > 0 && gems >= BigInteger(rows[i]->UnlockGem))
        {
            return rows[i]->Id;
        }
    }
    return 0;
}

int UsingLeader()
{
    const Game::DataMgrCore* core = Core();
    return core != nullptr ? core->Data()->LeaderId : 0;
}

// Something to do in the leader window: feed the leader in use, or buy one.
bool LeaderWork()
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    // A missing unlock manager counts as locked.
    if (unlocks == nullptr || unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::RoleSkill))
    {
        return false;
    }
    // Crystals or the ad count only while the leader in use is below the level cap; a buyable
    // leader counts by itself.
    return (Feedable(UsingLeader()) && (Held(PropsType::Crystal).Sign() > 0 || CrystalAdLeft())) || BuyableLeader() != 0;
}

bool PanelShown(const UIWindow* window)
{
    return window != nullptr && window->IsPrepared() && window->Panel() != nullptr && window->Panel()->ActiveInHierarchy();
}

const UI::UILeaderSelect* ShownLeaders(const UIWindow* window)
{
    const auto* leaders = dynamic_cast<const UI::UILeaderSelect*>(window);
    return leaders != nullptr && Shows(leaders->Comps.mBtnClose) ? leaders : nullptr;
}

// Writes the node in both cases, so a button that is not showing leaves it null and the move is
// refused.
bool TapButton(const Component* button, MoveTarget& target)
{
    target.Node = Shows(button) ? &button->GetGameObject() : nullptr;
    return target.Node != nullptr;
}

}  // namespace

bool FindOpenHub(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* bar = dynamic_cast<const UI::UIMainTab*>(window);
    // An already shown hub also refuses the move, so the tab is not tapped again.
    if (bar == nullptr || !UI::UniWindowHelper::HasWindow("Ostrand.UI.UIMain") ||
        PanelShown(UI::UniWindowHelper::GetWindow<UI::UISlimeTab>()) || !LeaderWork())
    {
        return false;
    }
    const auto& cells = bar->Comps.mMainTabTogCompsItemList;
    // The size is tested before the cell is indexed, and a showing lock means the tab cannot be
    // opened yet.
    if (cells.size() <= size_t(UI::UIMainTab::Tab_Slime) || Shows(cells[UI::UIMainTab::Tab_Slime].mTransLock))
    {
        return false;
    }
    return TapButton(cells[UI::UIMainTab::Tab_Slime].mBtnTab, target);
}

bool FindOpenLeaders(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    // The window asked about is the tab window, but the button sits in a separate panel.
    // PanelShown rejects a null panel, so it must stay ahead of the test that reads the panel's
    // Comps.
    const UI::UISlime* panel = UI::UniWindowHelper::GetWindow<UI::UISlime>();
    if (dynamic_cast<const UI::UISlimeTab*>(window) == nullptr || !PanelShown(panel) || !LeaderWork() ||
        Shows(panel->Comps.mOBtnChangeSlimeGray))
    {
        return false;
    }
    return TapButton(panel->Comps.mBtnChangeSlime, target);
}

bool FindLeaveHub(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIMainTab* bar = UI::UniWindowHelper::GetWindow<UI::UIMainTab>();
    if (dynamic_cast<const UI::UISlimeTab*>(window) == nullptr || bar == nullptr)
    {
        return false;
    }
    // Not while the hub still leads to the leaders or to a page with something to do.
    MoveNodes otherNodes;
    // A scratch target takes what these probes write, so the caller's target is untouched; only
    // their yes or no matters.
    MoveTarget other;
    if (FindOpenLeaders(window, otherNodes, other) || Skills::FindHubPage(window, otherNodes, other) ||
        Research::FindOpenMastery(window, otherNodes, other) ||
        Dungeons::FindTraitsTab(window, otherNodes, other))
    {
        return false;
    }
    const auto& cells = bar->Comps.mMainTabTogCompsItemList;
    if (cells.size() <= size_t(UI::UIMainTab::Tab_Slime))
    {
        return false;
    }
    const UI::MainTabTogComps& cell = cells[UI::UIMainTab::Tab_Slime];
    // The close button belongs to the selected look, grown to full size once the tab is chosen.
    if (cell.mTransSelect->LocalScale().x < 1)
    {
        return false;
    }
    return TapButton(cell.mBtnClose, target);
}

bool FindFeedHold(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UILeaderSelect* leaders = ShownLeaders(window);
    const int crystals = std::min(Held(PropsType::Crystal).ToInt32(), MaxFeedsPerHold);
    if (leaders == nullptr || crystals <= 0 || !Feedable(leaders->SelectedLeaderId()))
    {
        return false;
    }
    // The first feed comes at 0.4 s and each further one 0.1 s later: 5 crystals give 0.4 + 0.4 +
    // 0.03 = 0.83 s, and the cap of 20 gives 2.33 s. The value is written before the button is
    // checked, so the target is meaningful only when the function returns true.
    target.HoldSeconds = FirstRepeatSeconds + RepeatSeconds * double(crystals - 1) + HoldMargin;
    return TapButton(leaders->Comps.mBtnUpgrade, target);
}

bool FindCrystalAd(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UILeaderSelect* leaders = ShownLeaders(window);
    // Takes over only at zero crystals, the case FindFeedHold refuses, so the two do not compete
    // for the same leader.
    if (leaders == nullptr || Held(PropsType::Crystal).Sign() > 0 || !Feedable(leaders->SelectedLeaderId()) ||
        !CrystalAdLeft())
    {
        return false;
    }
    return TapButton(leaders->Comps.mBtnExpAd, target);
}

bool FindPickLeader(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UILeaderSelect* leaders = ShownLeaders(window);
    const int buyable = BuyableLeader();
    // Once the buyable leader is selected this move ends and FindBuyLeader takes its turn.
    if (leaders == nullptr || buyable == 0 || leaders->SelectedLeaderId() == buyable)
    {
        return false;
    }
    // No null check is needed here, since a nonzero BuyableLeader means the table was found.
    auto* table = Cfg::Battle::TbLeader::Instance();
    const auto& rows = table->DataList();
    const auto& cells = leaders->Comps.mLeaderInfoCompsLeaderList;
    for (size_t i = 0; i < rows.size() && i < cells.size(); ++i)
    {
        // Row i and cell i are taken as the same leader, so the window's list has to keep the
        // table's order.
        if (rows[i]->Id == buyable && cells[i].mGameObject != nullptr && cells[i].mGameObject->ActiveInHierarchy())
        {
            target.Node = cells[i].mGameObject;
            return true;
        }
    }
    return false;
}

bool FindBuyLeader(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UILeaderSelect* leaders = ShownLeaders(window);
    // The test against 0 matters when nothing is buyable and the selected id is 0 as well, as the
    // two would then compare equal.
    if (leaders == nullptr || BuyableLeader() != leaders->SelectedLeaderId() || BuyableLeader() == 0)
    {
        return false;
    }
    return TapButton(leaders->Comps.mBtnBuy, target);
}

bool FindCloseLeaders(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UILeaderSelect* leaders = ShownLeaders(window);
    if (leaders == nullptr || LeaderWork())
    {
        return false;
    }
    return TapButton(leaders->Comps.mBtnClose, target);
}

bool FindCloseNewLeader(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* popup = dynamic_cast<const UI::UILeaderNewObtain*>(window);
    // Its confirm grows in: tapped once it has its size.
    if (popup == nullptr || popup->Comps.mBtnConfirm->GetTransform().LocalScale().x < 1)
    {
        return false;
    }
    return TapButton(popup->Comps.mBtnConfirm, target);
}

bool FindCloseNewEffect(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* popup = dynamic_cast<const UI::UILeaderNewEff*>(window);
    return popup != nullptr && TapButton(popup->Comps.mBtnConfirm, target);
}

// A leader 3 at level 12 reads "3:12".
std::string LeaderField()
{
    const Game::DataMgrLeader* leaders = Leaders();
    const int id = UsingLeader();
    if (leaders == nullptr)
    {
        return "0:0";
    }
    return std::to_string(id) + ":" + std::to_string(leaders->GetLeaderLevel(id));
}

}  // namespace Ostrand::App::Hero
