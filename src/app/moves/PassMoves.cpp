/*
 * Picks the next button to press for the season pass, from the main screen through the pass window
 * to the purchase page. Each finder checks its window and its conditions, fills target.Node and
 * returns true when there is something to press. The conditions come from helpers that read the
 * pass record and the config tables afresh on each call, so no plan is kept between calls. What
 * does persist is g_BuyTried and the revisit timer in FindOpenPass, and both are updated in
 * OnTapped callbacks, so a target that is found but not tapped uses up nothing.
 */
#include "PassMoves.h"

#include <algorithm>
#include <limits>

#include "app/MoveHelpers.h"
#include "config/global/CfgCommon.h"
#include "config/purchase/CfgPassCard.h"
#include "config/purchase/CfgPassCardQuest.h"
#include "core/data/DataMgrCore.h"
#include "liveops/DataMgrIap.h"
#include "liveops/DataMgrPassCard.h"
#include "liveops/FamilyRef.h"
#include "platform/Time.h"
#include "platform/ui/Binding.h"
#include "platform/ui/LoopScrollRect.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UIPassCard.h"
#include "ui/shop/UIPassCardDetail.h"

namespace Ostrand::App::Pass
{

using namespace Platform;

namespace
{

// The purchase is tried once a session: a refused or failed order is not pressed again and again.
bool g_BuyTried = false;

bool PayRunning()
{
    static Game::FamilyRef<Game::DataMgrIap> ref;
    const Game::DataMgrIap* iap = ref.Get();
    return iap != nullptr && iap->IsIapPayRunning();
}

Game::DataMgrPassCard* PassMgr()
{
    static Game::FamilyRef<Game::DataMgrPassCard> ref;
    return ref.WithRecord();
}

bool Bought()
{
    Game::DataMgrPassCard* pass = PassMgr();
    return pass != nullptr && pass->IsBuyPassCard().first;
}

int HeldCrystals()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    if (core == nullptr || core->Data() == nullptr)
    {
        return 0;
    }
    // The count is clamped to the int range: zero or less gives 0, and 5,000,000,000 gives the
    // largest int, so it still passes a price check instead of wrapping.
    const BigInteger held = core->GetPropsNum(Cfg::PropsType::DragonCrystal, 0);
    return held.Sign() <= 0 ? 0 : held.TryToInt32().value_or(std::numeric_limits<int>::max());
}

// An absent list holds nothing, so a reward list that does not exist yet reads as nothing claimed.
bool Holds(const std::optional<std::vector<int>>& list, int value)
{
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

// A quest qualifies while its record value is 0 and its progress reaches NumRequire; with
// NumRequire 5, progress 5 is enough and 4 is not. A quest without a progress entry counts as 0
// done. Quests whose ReceiveType is not None also need the pass to be bought. Both callers hand in
// the record returned by InitPassCardData.
bool QuestClaimable(const Game::PassCardData& pass, int id, bool bought)
{
    auto* table = Cfg::Purchase::TbPassCardQuest::Instance();
    const Cfg::Purchase::CfgPassCardQuest* cfg = table != nullptr ? table->GetOrDefault(id) : nullptr;
    const auto quest = pass.Quest->find(id);
    if (cfg == nullptr || quest == pass.Quest->end() || quest->second.Value != 0)
    {
        return false;
    }
    const auto progress = pass.Assignments->find(id);
    const int done = progress != pass.Assignments->end() ? progress->second : 0;
    return done >= cfg->NumRequire && (bought || cfg->ReceiveType == Cfg::PassCardType::None);
}

bool AnyQuest()
{
    Game::DataMgrPassCard* mgr = PassMgr();
    if (mgr == nullptr)
    {
        return false;
    }
    const Game::PassCardData& pass = mgr->InitPassCardData();
    const bool bought = Bought();
    return std::any_of(pass.Quest->begin(), pass.Quest->end(),
                       [&](const auto& entry) { return QuestClaimable(pass, entry.first, bought); });
}

// The first level with a reward to claim (free, or paid once bought) and its lane; 0 when none.
int ClaimableLevel(bool& paid)
{
    Game::DataMgrPassCard* mgr = PassMgr();
    auto* table = Cfg::Purchase::TbPassCard::Instance();
    const auto* common = Cfg::Global::TbCommon::Instance();
    if (mgr == nullptr || table == nullptr || table->DataList().empty())
    {
        return 0;
    }
    const Game::PassCardData& pass = mgr->InitPassCardData();
    const bool bought = Bought();
    const int top = table->DataList().back()->Level;
    // When PassCardMaxLv is below the last row's level, that row is left out of the claims. With a
    // maximum of 30 and a last row of 31, the loop stops at row 31 even for a player at level 31.
    // Without the common table the last row is treated like the others.
    const bool chestRow = common != nullptr && common->Data().PassCardMaxLv < top;
    for (const Cfg::Purchase::CfgPassCard* row : table->DataList())
    {
        // Stopping at the first row above the player's level relies on the rows being sorted by
        // rising level.
        if (row->Level > pass.Lv || (chestRow && row->Level == top))
        {
            break;
        }
        // The lower level wins over the lane. With the pass bought, free rewards 1 to 3 taken and
        // paid reward 1 taken, a level 4 player gets level 2 with paid set, before the free reward
        // of level 4.
        if (!Holds(pass.NoneReward, row->Level))
        {
            paid = false;
            return row->Level;
        }
        if (bought && !Holds(pass.IapReward, row->Level))
        {
            paid = true;
            return row->Level;
        }
    }
    return 0;
}

// Crystals that opening the pass would turn into a level.
bool LevelAffordable()
{
    Game::DataMgrPassCard* mgr = PassMgr();
    auto* table = Cfg::Purchase::TbPassCard::Instance();
    if (mgr == nullptr || table == nullptr || table->DataList().empty())
    {
        return false;
    }
    const Game::PassCardData& pass = mgr->InitPassCardData();
    // The row of the current level holds the price of the next one: with Exp 100, 100 crystals are
    // enough and 99 are not. The last level has no next one, and a price of 0 does not count as
    // affordable.
    const Cfg::Purchase::CfgPassCard* row = table->GetOrDefault(pass.Lv);
    return pass.Lv < table->DataList().back()->Level && row != nullptr && row->Exp > 0 && HeldCrystals() >= row->Exp;
}

// The close button has to show as well, so a pass window without it is treated as absent.
// FindClosePass relies on this and does not test the button again.
UI::UIPassCard* ShownPass(const UIWindow* window)
{
    auto* pass = dynamic_cast<UI::UIPassCard*>(const_cast<UIWindow*>(window));
    return pass != nullptr && window->Visible() && Shows(pass->Comps.mBtnClose) ? pass : nullptr;
}

}  // namespace

bool FindOpenPass(const UIWindow*, MoveNodes&, MoveTarget& target)
{
    static Revisit visit{120};
    const double now = Time::UnscaledTime();
    const UI::UIMain* main = UI::UniWindowHelper::GetWindow<UI::UIMain>();
    if (!visit.Due(now) || main == nullptr || !main->Visible() || !Shows(main->Comps.mBtnPassCard) || PayRunning())
    {
        return false;
    }
    bool paid = false;
    // One reason is enough to open the pass. An unbought pass is a reason by itself until the
    // purchase has been tried.
    if (!AnyQuest() && ClaimableLevel(paid) == 0 && !LevelAffordable() && (Bought() || g_BuyTried))
    {
        return false;
    }
    target.Node = &main->Comps.mBtnPassCard->GetGameObject();
    target.OnTapped = [now] { visit.Landed(now); };
    return true;
}

bool FindQuestTab(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    UI::UIPassCard* pass = ShownPass(window);
    if (pass == nullptr || pass->IsQuestTabShown() || !AnyQuest())
    {
        return false;
    }
    // The node is filled in before the visibility test, so callers must go by the return value and
    // not by the node.
    target.Node = &pass->Comps.mItemPassCardTabCompsQuest.mGameObject->GetGameObject();
    return Shows(pass->Comps.mItemPassCardTabCompsQuest.mGameObject);
}

bool FindQuest(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    UI::UIPassCard* pass = ShownPass(window);
    Game::DataMgrPassCard* mgr = PassMgr();
    if (pass == nullptr || mgr == nullptr || !pass->IsQuestTabShown())
    {
        return false;
    }
    const Game::PassCardData& record = mgr->InitPassCardData();
    const bool bought = Bought();
    const std::vector<int>& order = pass->QuestAdapter().ListData();
    LoopScrollRect& list = *pass->Comps.mLVSRectQuestScroll;
    for (std::size_t i = 0; i < order.size(); ++i)
    {
        if (!QuestClaimable(record, order[i], bought))
        {
            continue;
        }
        Transform* cell = list.CellOf(int(i));
        // A claimable quest scrolled out of view has no cell yet. The list is scrolled to it, and
        // a later call finds the cell.
        if (cell == nullptr)
        {
            list.ScrollToCell(int(i), 0);
            return false;
        }
        UI::ItemPassCardDayQuestComps row;
        if (!BindHolder(row, cell->GetGameObject(), "ItemPassCardDayQuest").empty() || !Shows(row.mGameObject))
        {
            return false;
        }
        target.Node = &row.mGameObject->GetGameObject();
        return true;
    }
    return false;
}

bool FindRewardTab(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    UI::UIPassCard* pass = ShownPass(window);
    bool paid = false;
    // AnyQuest is tested the opposite way in FindQuestTab, so the two tab moves cannot send the
    // window back and forth.
    if (pass == nullptr || !pass->IsQuestTabShown() || AnyQuest() || ClaimableLevel(paid) == 0)
    {
        return false;
    }
    target.Node = &pass->Comps.mItemPassCardTabCompsReward.mGameObject->GetGameObject();
    return Shows(pass->Comps.mItemPassCardTabCompsReward.mGameObject);
}

bool FindLevel(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    UI::UIPassCard* pass = ShownPass(window);
    bool paid = false;
    const int level = pass != nullptr && !pass->IsQuestTabShown() ? ClaimableLevel(paid) : 0;
    if (level == 0)
    {
        return false;
    }
    LoopScrollRect& list = *pass->Comps.mLVMSRectPassCardScroll;
    // A running scroll is left to finish, otherwise each call could start it again.
    if (list.IsScrollingToCell())
    {
        return false;
    }
    // Levels count from 1 and cells from 0, so level 7 sits in cell 6. This needs a table without
    // gaps in its levels.
    Transform* cell = list.CellOf(level - 1);
    if (cell == nullptr)
    {
        list.ScrollToCell(level - 1, 0);
        return false;
    }
    UI::ItemPassCardCellComps row;
    if (!BindHolder(row, cell->GetGameObject(), "ItemPassCardCell").empty())
    {
        return false;
    }
    // The left slot is the paid lane and the right slot the free one.
    UI::UIButtonSuper* slot = paid ? row.mItemPassCardRewardCompsItemLeft.mGameObject : row.mItemPassCardRewardCompsItemRight.mGameObject;
    target.Node = Shows(slot) ? &slot->GetGameObject() : nullptr;
    return target.Node != nullptr;
}

bool FindOpenBuy(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    UI::UIPassCard* pass = ShownPass(window);
    if (pass == nullptr || g_BuyTried || Bought() || PayRunning() || !Shows(pass->Comps.mBtnIap))
    {
        return false;
    }
    target.Node = &pass->Comps.mBtnIap->GetGameObject();
    return true;
}

bool FindBuy(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* detail = dynamic_cast<const UI::UIPassCardDetail*>(window);
    if (detail == nullptr || g_BuyTried || Bought() || PayRunning() || !Shows(detail->Comps.mBtnHight))
    {
        return false;
    }
    target.Node = &detail->Comps.mBtnHight->GetGameObject();
    // The try is used up by the tap itself, whatever becomes of the order. Opening the purchase
    // page alone does not use it up.
    target.OnTapped = [] { g_BuyTried = true; };
    return true;
}

bool FindClosePass(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    UI::UIPassCard* pass = ShownPass(window);
    // Crystals held beyond the window's count are still flying to it and become levels on landing.
    if (pass == nullptr || PayRunning() || (HeldCrystals() > pass->OrgDragonCrystal() && LevelAffordable()))
    {
        return false;
    }
    target.Node = &pass->Comps.mBtnClose->GetGameObject();
    return true;
}

}  // namespace Ostrand::App::Pass
