#include "MoveTable.h"
#include "MoveHelpers.h"
#include "moves/RelicMoves.h"
#include "moves/PetMoves.h"
#include "moves/SkillMoves.h"
#include "app/moves/MarketMoves.h"
#include "app/moves/ResearchMoves.h"
#include <cstdlib>
#include <optional>

#include "core/util/BigIntegerFormatter.h"
#include "progression/DataMgrCombine.h"
#include "platform/BigInteger.h"
#include "config/purchase/CfgShopItem.h"
#include "liveops/DataMgrIap.h"
#include "liveops/DataMgrShop.h"
#include "ui/shop/UIShopRule.h"
#include "ui/hero/UIMainCombine.h"
#include "ui/shell/UIBoxResTip.h"
#include "ui/shell/UIMenu.h"
#include "core/data/DataMgrCore.h"
#include "core/l10n/L10nHelper.h"
#include "core/patch/PatchOperation.h"
#include "core/patch/PatchWindow.h"
#include "core/startup/Boot.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "platform/TypeName.h"
#include "platform/ui/TestPointer.h"
#include "config/output/CfgAssignment.h"
#include "liveops/DataMgrAssignment.h"
#include "liveops/FamilyRef.h"
#include "ui/growth/UIDungeons.h"
#include "ui/hero/UIEquipmentEnhance.h"
#include "ui/minigames/UIMine.h"
#include "moves/MineMoves.h"
#include "battle/BattleMgr.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/UITips.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UIShop.h"
#include "config/global/CfgCommon.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "ui/shop/UIShopGet.h"
#include "ui/shop/UITurntable.h"
#include "moves/RankingMoves.h"
#include "moves/PassMoves.h"
#include "moves/SecretShopMoves.h"
#include "moves/SettingsMoves.h"
#include "moves/HeroMoves.h"
#include "moves/DungeonMoves.h"
#include "moves/GuideMoves.h"
#include "moves/TaskMailMoves.h"
#include "moves/IdleMoves.h"
#include "moves/ActivityMoves.h"

namespace Ostrand::App
{

using namespace Platform;

namespace
{

// The popup layers of the top-window order; below them are the main pages, which are not closed.
constexpr int LowestPopupLayer = 5000;

// The hot update's failure boxes: the newest lies on top; its only button goes on (or quits).
bool FindMessageBox(const UIWindow*, MoveNodes&, MoveTarget& target)
{
    const Boot::Boot* boot = Boot::Boot::Current();
    if (boot == nullptr || !boot->Patch())
    {
        return false;
    }
    const auto* window = boot->Patch()->Machine().GetBlackboard<ObjectRef<GameObject>>("PatchWindow");
    const GameObject* object = window ? window->Get() : nullptr;
    const Boot::PatchWindow* patch = object ? object->GetComponent<Boot::PatchWindow>() : nullptr;
    if (patch == nullptr)
    {
        return false;
    }
    for (auto it = patch->MessageBoxes().rbegin(); it != patch->MessageBoxes().rend(); ++it)
    {
        const Boot::PatchWindow::MessageBox& box = **it;
        Button* ok = box.ButtonOK();
        if (box.ActiveSelf() && ok != nullptr)
        {
            target.Node = &ok->GetGameObject();
            target.SayPrefix = "message box: ";
            target.Text = box.Content();
            target.IsDialog = true;
            return true;
        }
    }
    return false;
}

// The login's server-state question when the request got no reply (FsmLogin::ServerStateTips).
constexpr int ServerNoAnswerTipsId = 20103;

// A failed exchange's retry question: the network-failure title, or the server-state question of a
// request that got no reply (it has no title).
bool IsRetryQuestion(const std::string& title, const std::string& tips)
{
    using Game::L10nHelper;
    return (!title.empty() && title == L10nHelper::GetLanguage(Game::DataMgrCore::NetFailedTitleId)) ||
           (title.empty() && !tips.empty() && tips == L10nHelper::GetLanguage(ServerNoAnswerTipsId));
}

// The confirm dialog of the tips window: its confirm button, once the dialog's root shows.
bool FindConfirm(const UIWindow* window, MoveNodes& nodes, MoveTarget& target)
{
    if (window == nullptr)
    {
        return false;
    }
    if (FindShownNode(*window, "mTransConfirmTips", nodes[0]) != nullptr)
    {
        GameObject* button = FindShownNode(*window, "mBtnConfirmTipsConfirm", nodes[1]);
        if (button == nullptr)
        {
            return false;
        }
        const Text* tips = ShownText(*window, "mTmpConfirmTips", nodes[2]);
        const Text* title = ShownText(*window, "mTmpConfirmTipsTitle", nodes[3]);
        target.Node = button;
        target.SayPrefix = "confirm: ";
        target.Text = tips != nullptr ? tips->GetText() : std::string();
        target.IsDialog = true;
        target.HoldsRealTime = IsRetryQuestion(title != nullptr ? title->GetText() : std::string(), target.Text);
        return true;
    }
    return false;
}

// The prop tooltip closes on its full-window backdrop.
constexpr char TooltipBackdrop[] = "mOBtnClose";

// A built tooltip's backdrop is its panel itself, which no child lookup finds.
bool FindTooltipBackdrop(const UIWindow* window, MoveNodes& nodes, MoveTarget& target)
{
    if (TapShown<TooltipBackdrop>(window, nodes, target))
    {
        return true;
    }
    const auto* tip = dynamic_cast<const UI::UIBoxResTip*>(window);
    target.Node = tip != nullptr && Shows(tip->Comps.mOBtnClose) ? &tip->Comps.mOBtnClose->GetGameObject() : nullptr;
    return target.Node != nullptr;
}

// The flying chest's popup is taken by ad: its get button, while it shows.
constexpr char FlyChestGetButton[] = "mBtnGet";

// A popup on top that no other move plays in is closed with its close button. The tab bar is the
// main screen's, not a popup: going back to the main page stops at it.
bool FindClose(const UIWindow* window, MoveNodes& nodes, MoveTarget& target)
{
    static const std::string tabBar = TypeName<UI::UIMainTab>();
    if (window == nullptr || window->WindowLayer() < LowestPopupLayer || window->WindowName() == tabBar)
    {
        return false;
    }
    target.Node = FindShownNode(*window, "mBtnClose", nodes[0]);
    if (target.Node == nullptr)
    {
        // The side menu closes by its backdrop, a plain button that is its panel.
        if (const auto* menu = dynamic_cast<const UI::UIMenu*>(window); menu != nullptr && Shows(menu->Comps.mOBtnClose))
        {
            target.Node = &menu->Comps.mOBtnClose->GetGameObject();
        }
    }
    return target.Node != nullptr;
}

// The reward popup is left only by its claim button, which shows once the rewards have appeared.
constexpr char RewardClaimButton[] = "mBtngetReward";

// The ad prompt is answered by taking the ad, as a player who pressed an ad button means to.
constexpr char AdPromptGetButton[] = "mBtnGet";

// The stage-failed hints are read, then closed.
constexpr char FailedTipsCloseButton[] = "mBtnClose";

// A point of a UI node's rectangle on screen, (0, 0) its lower left and (1, 1) its upper right.
std::optional<Vector2> ScreenPointOf(const GameObject& node, Vector2 at)
{
    const RectTransform* rect = node.GetRectTransform();
    if (rect == nullptr || !node.ActiveInHierarchy())
    {
        return std::nullopt;
    }
    const ICamera* camera = nullptr;
    for (const Transform* t = rect; t != nullptr; t = t->Parent())
    {
        if (const Canvas* canvas = t->GetGameObject().GetComponent<Canvas>(); canvas && canvas->Enabled())
        {
            camera = canvas->EventCamera();
            break;
        }
    }
    const Rect area = rect->GetRect();
    const Vector3 world = rect->TransformPoint(Vector3(area.x + area.width * at.x, area.y + area.height * at.y, 0));
    return camera != nullptr ? camera->WorldToScreenPoint(world).XY() : world.XY();
}

// Power saving is left by dragging the bar's handle past the bar's right end.
bool FindPowerSliderDrag(const UIWindow* window, MoveNodes& nodes, MoveTarget& target)
{
    if (window == nullptr)
    {
        return false;
    }
    GameObject* bar = FindShownNode(*window, "mSliderProgress", nodes[0]);
    GameObject* handle = bar != nullptr ? FindShownNode(*window, "mTransSliderHandle", nodes[1]) : nullptr;
    const std::optional<Vector2> from = handle != nullptr ? TestPointer::ScreenCenter(*handle) : std::nullopt;
    const std::optional<Vector2> to = bar != nullptr ? ScreenPointOf(*bar, {1.05f, 0.5f}) : std::nullopt;
    if (!from || !to)
    {
        return false;
    }
    target.Node = bar;
    target.Drag = true;
    target.DragFrom = *from;
    target.DragTo = *to;
    return true;
}

// The main task is claimed once its circle shows the complete mark (not while it still fills).
bool FindTaskClaim(const UIWindow* window, MoveNodes& nodes, MoveTarget& target)
{
    if (window == nullptr || !window->Visible() || FindShownNode(*window, "mTransComplete", nodes[0]) == nullptr)
    {
        return false;
    }
    target.Node = FindShownNode(*window, "mBtnAssignment", nodes[1]);
    return target.Node != nullptr;
}

// Where the task's go leads: the tab or window it opens; none when it opens nothing (a battle
// task, or a tab still locked), so the player does not tap a button that does nothing.
bool TaskGoLeadsSomewhere(const Cfg::Output::CfgAssignment& row)
{
    using Cfg::TaskActionType;
    int tab = -1;
    switch (row.TaskActionType)
    {
        case TaskActionType::ShopGet:
            if (UI::UniWindowHelper::HasWindow<UI::UIShop>())
                return false;
            tab = UI::UIMainTab::Tab_Shop;
            break;
        case TaskActionType::Dungeon:
            if (row.StageType == Cfg::StageType::Main || UI::UniWindowHelper::HasWindow<UI::UIDungeons>())
                return false;
            tab = UI::UIMainTab::Tab_Stage;
            break;
        case TaskActionType::MineTile:
        case TaskActionType::ReSearch:
            if (UI::UniWindowHelper::HasWindow<UI::UIMine>())
                return false;
            tab = UI::UIMainTab::Tab_Mine;
            break;
        case TaskActionType::EquipmentEnhance:
            return !UI::UniWindowHelper::HasWindow<UI::UIEquipmentEnhance>();
        default:
            return false;
    }
    const UI::UIMainTab* bar = UI::UniWindowHelper::GetWindow<UI::UIMainTab>();
    if (bar == nullptr || static_cast<size_t>(tab) >= bar->Comps.mMainTabTogCompsItemList.size())
    {
        return false;
    }
    const RectTransform* lock = bar->Comps.mMainTabTogCompsItemList[static_cast<size_t>(tab)].mTransLock;
    return lock == nullptr || !lock->GetGameObject().ActiveInHierarchy();
}

// A task in progress is followed to where it is done, when its go leads somewhere.
// The task whose go was last followed on a main screen. A person follows a task's go once: where it
// leads they either do the task or come back and let the battle bring it on; going there again and
// again changes nothing.
struct TaskGone
{
    ObjectRef<GameObject> Panel;  // the screen's: a later screen, even at the same address, starts anew
    int TaskId = 0;
};
TaskGone LastTaskGone;

bool FindTaskGo(const UIWindow* window, MoveNodes& nodes, MoveTarget& target)
{
    if (window == nullptr || !window->Visible() || FindShownNode(*window, "mTransComplete", nodes[0]) != nullptr)
    {
        return false;
    }
    // Without a task the panel says so, and there is nothing to look up.
    const Text* content = ShownText(*window, "mTmpAssignmentContent", nodes[2]);
    if (content == nullptr || content->GetText() == UI::UIMain::NoTaskText)
    {
        return false;
    }
    Game::FamilyRef<Game::DataMgrAssignment> chain;
    const Game::DataMgrAssignment* data = chain.WithRecord();
    const Cfg::Output::CfgAssignment* row = nullptr;
    bool complete = false;
    int progress = 0;
    if (data == nullptr || !data->GetAssignment(row, complete, progress) || row == nullptr || complete ||
        !TaskGoLeadsSomewhere(*row) ||
        (LastTaskGone.Panel.Get() == window->Panel() && LastTaskGone.TaskId == row->Id))
    {
        return false;
    }
    target.Node = FindShownNode(*window, "mBtnAssignment", nodes[1]);
    target.OnTapped = [panel = window->Panel(), id = row->Id] { LastTaskGone = TaskGone{ObjectRef<GameObject>(panel), id}; };
    return target.Node != nullptr;
}

// A ready skill site while casting is by hand: one that shows its equipped look with no cooldown
// over it, and whose skill the battle holds ready with a leader to cast it (a tap it would refuse
// changes nothing on screen and would be tried again and again).
bool FindReadySkill(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* main = dynamic_cast<const UI::UIMain*>(window);
    Battle::BattleMgr* battle = Battle::BattleMgr::Instance();
    if (main == nullptr || battle == nullptr || !battle->BattleRunning() || battle->Skills().AutoSkill() ||
        battle->UnitMgr() == nullptr || battle->UnitMgr()->Leader == nullptr)
    {
        return false;
    }
    const auto& skills = battle->Skills().UsingSkills;
    for (std::size_t i = 0; i < std::size_t(Battle::BattleSkillMgr::NormalSlotCount); ++i)
    {
        const UI::BtnSkillComps& cell = main->Comps.mBtnSkillCompsSkillList.at(i);
        if (Shows(cell.mOBtnNormal) && !Shows(cell.mTransCD) && !Shows(cell.mTransActive) && skills[i] &&
            skills[i]->CanInvoke())
        {
            target.Node = &cell.mOBtnNormal->GetGameObject();
            return true;
        }
    }
    return false;
}

// The auto switch, while it is open and off; once on it stays on.
bool FindAutoOff(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* main = dynamic_cast<const UI::UIMain*>(window);
    if (main == nullptr || !Shows(main->Comps.mBtnAuto) || Shows(main->Comps.mTransAutoLock) ||
        Shows(main->Comps.mTransAutoActive))
    {
        return false;
    }
    target.Node = &main->Comps.mBtnAuto->GetGameObject();
    return true;
}

// The ad site on offer: the locked site whose hint shows the ad background. Bought, it opens; the
// ad prompt it opens is answered by "get_ad".
bool FindAdSkillSite(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* main = dynamic_cast<const UI::UIMain*>(window);
    if (main == nullptr)
    {
        return false;
    }
    for (const UI::BtnSkillComps& cell : main->Comps.mBtnSkillCompsSkillList)
    {
        if (Shows(cell.mOBtnLocked) && Shows(cell.mTransAdLock) && Shows(cell.mLockTipsCompsAdTips.mTransAdbg))
        {
            target.Node = &cell.mOBtnLocked->GetGameObject();
            return true;
        }
    }
    return false;
}
// The new-level popup of the merge board: its use button equips the item.
constexpr char NewLevelUseButton[] = "mBtnUse";

// The weapon enhancement is bought by holding the enhance button while the cost it shows is covered
// (its cost label white); otherwise the window is closed.
constexpr double EnhanceHoldSeconds = 3.0;

bool FindEnhanceHold(const UIWindow* window, MoveNodes& nodes, MoveTarget& target)
{
    if (window == nullptr || FindShownNode(*window, "mTransCurCost", nodes[1]) == nullptr)
    {
        return false;
    }
    GameObject* bed = FindShownNode(*window, "mBtnBed", nodes[0]);
    const Button* button = bed != nullptr ? bed->GetComponent<Button>() : nullptr;
    const Text* cost = ShownText(*window, "mTmpCurCost", nodes[2]);
    if (button == nullptr || !button->IsInteractable() || cost == nullptr || cost->GetColor() != Color::White())
    {
        return false;
    }
    target.Node = bed;
    target.HoldSeconds = EnhanceHoldSeconds;
    return true;
}

// The merge popups without a move of their own are left by their close buttons.
constexpr char PopupCloseButton[] = "mBtnClose";
// The main screen's boss button shows while a lost boss stage loops: the player fights the boss
// again.
constexpr char BossButton[] = "mBtnBoss";
// The speed-up is pressed while it offers itself: open, pressable and showing its ad mark (no
// speed-up running).
bool FindSpeedUp(const UIWindow* window, MoveNodes& nodes, MoveTarget& target)
{
    if (window == nullptr || FindShownNode(*window, "mTransBattleAccelerateLock", nodes[1]) != nullptr)
    {
        return false;
    }
    GameObject* node = FindShownNode(*window, "mBtnBattleAccelerate", nodes[0]);
    const Button* button = node != nullptr ? node->GetComponent<Button>() : nullptr;
    if (button == nullptr || !button->IsInteractable() || FindShownNode(*window, "IconAd", nodes[2]) == nullptr)
    {
        return false;
    }
    target.Node = node;
    return true;
}

// The lucky wheel is visited every 15 game minutes once unlocked; its own move spins a free spin there and
// the popup is closed otherwise.
bool FindOpenWheel(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    static Revisit visit{900};
    const auto* main = dynamic_cast<const UI::UIMain*>(window);
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    const double now = Time::UnscaledTime();
    if (!visit.Due(now) || main == nullptr || unlocks == nullptr || !Shows(main->Comps.mBtnTurntable) ||
        unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::Turntable))
    {
        return false;
    }
    target.Node = &main->Comps.mBtnTurntable->GetGameObject();
    target.OnTapped = [now] { visit.Landed(now); };
    return true;
}

// The flying chest is caught while it crosses the screen.
constexpr char FlyingChest[] = "mItemFlyChestCompsItemFlyChest";

// The merge board, read off what it shows: the chest price and its colour, the gold the bar shows,
// the cells' levels, the first locked cell's price, the slot of the shown type and the auto switch.
namespace Board
{

using UI::CombineGridComps;
using UI::UIMainCombine;

// Held long enough for several repeats of the buy button.
constexpr int HoldFrames = 90;
constexpr int HoldChests = 6;

const UIMainCombine* Of(const UIWindow* window)
{
    return dynamic_cast<const UIMainCombine*>(window);
}

// The level a grid cell shows: 0 for an empty cell, -1 for a locked one.
int ShownLevel(const CombineGridComps& cell)
{
    if (Shows(cell.mImgLock) || Shows(cell.mTransCost))
    {
        return -1;
    }
    if (!Shows(cell.mImgRarity))
    {
        return 0;
    }
    return std::atoi(cell.mTmpLevel->GetText().c_str());
}

int EmptyCells(const UIMainCombine& board)
{
    int empty = 0;
    for (const CombineGridComps& cell : board.Comps.mCombineGridCompsGridList)
    {
        empty += ShownLevel(cell) == 0;
    }
    return empty;
}

// How many chests the shown gold pays for at the shown price (0 when the price shows red).
int ChestsAffordable(const UIMainCombine& board)
{
    const Text* cost = board.Comps.mTmpChestCost;
    const Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    if (cost == nullptr || data == nullptr || cost->GetColor().g < 0.5f)
    {
        return 0;
    }
    const BigInteger price = Game::BigIntegerFormatter::ParseAAFormat2BInt(cost->GetText());
    if (price.Sign() <= 0)
    {
        return 0;
    }
    const BigInteger count = data->UIGoldNum / price;
    return count > BigInteger(100) ? 100 : int(count.ToInt64());
}

GameObject& NodeOf(const CombineGridComps& cell)
{
    return cell.mEventTBg->GetGameObject();
}

bool DragBetween(GameObject& from, GameObject& to, MoveTarget& target)
{
    const std::optional<Vector2> a = TestPointer::ScreenCenter(from);
    const std::optional<Vector2> b = TestPointer::ScreenCenter(to);
    if (!a || !b)
    {
        return false;
    }
    target.Node = &from;
    target.Drag = true;
    target.DragFrom = *a;
    target.DragTo = *b;
    return true;
}

bool FindUnlock(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UIMainCombine* board = Of(window);
    if (board == nullptr)
    {
        return false;
    }
    for (const CombineGridComps& cell : board->Comps.mCombineGridCompsGridList)
    {
        if (Shows(cell.mTransCost) && cell.mTmpCost->GetColor().g > 0.5f)
        {
            target.Node = &NodeOf(cell);
            return true;
        }
    }
    return false;
}

bool FindHoldBuy(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UIMainCombine* board = Of(window);
    if (board == nullptr || ChestsAffordable(*board) < HoldChests || EmptyCells(*board) < HoldChests / 2 ||
        !Shows(board->Comps.mBtnOpen))
    {
        return false;
    }
    GameObject& button = board->Comps.mBtnOpen->GetGameObject();
    if (!DragBetween(button, button, target))
    {
        return false;
    }
    // A press that stays put: held, not dragged.
    target.DragMoves = HoldFrames;
    return true;
}

bool FindBuy(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UIMainCombine* board = Of(window);
    if (board == nullptr || ChestsAffordable(*board) < 1 || EmptyCells(*board) < 1 || !Shows(board->Comps.mBtnOpen))
    {
        return false;
    }
    target.Node = &board->Comps.mBtnOpen->GetGameObject();
    return true;
}

bool FindMerge(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UIMainCombine* board = Of(window);
    if (board == nullptr)
    {
        return false;
    }
    // The lowest pair, the unequipped cell carried onto the other.
    const auto& cells = board->Comps.mCombineGridCompsGridList;
    const CombineGridComps* from = nullptr;
    const CombineGridComps* to = nullptr;
    int best = 0;
    for (size_t i = 0; i < cells.size(); ++i)
    {
        const int level = ShownLevel(cells[i]);
        if (level < 1 || (best != 0 && level >= best))
        {
            continue;
        }
        for (size_t j = i + 1; j < cells.size(); ++j)
        {
            if (ShownLevel(cells[j]) == level)
            {
                const bool iUsing = Shows(cells[i].mTransUsing);
                from = iUsing ? &cells[j] : &cells[i];
                to = iUsing ? &cells[i] : &cells[j];
                best = level;
                break;
            }
        }
    }
    return from != nullptr && DragBetween(NodeOf(*from), NodeOf(*to), target);
}

bool FindEquip(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UIMainCombine* board = Of(window);
    if (board == nullptr)
    {
        return false;
    }
    const auto& slots = board->Comps.mEquipmentGridCompsEquipmentsList;
    const size_t type = size_t(board->SelectingType);
    if (type >= slots.size() || !Shows(slots[type].mBtnBg) || Shows(slots[type].mTransLock))
    {
        return false;
    }
    const int equipped = Shows(slots[type].mTmpLevel) ? std::atoi(slots[type].mTmpLevel->GetText().c_str()) : 0;
    // A level the new-level popup offered once is not dropped again: the popup equips it or it was
    // declined there.
    int offeredLevel = 0;
    if (const auto* combine = dynamic_cast<const Game::DataMgrCombine*>(Game::DataMgrCore::Instance()))
    {
        if (auto it = combine->tmpEquipments.find(board->SelectingType); it != combine->tmpEquipments.end())
        {
            offeredLevel = it->second;
        }
    }
    const CombineGridComps* bestCell = nullptr;
    int best = std::max(equipped, offeredLevel);
    for (const CombineGridComps& cell : board->Comps.mCombineGridCompsGridList)
    {
        const int level = ShownLevel(cell);
        if (level > best)
        {
            best = level;
            bestCell = &cell;
        }
    }
    return bestCell != nullptr && DragBetween(NodeOf(*bestCell), slots[type].mBtnBg->GetGameObject(), target);
}

bool FindAutoOn(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UIMainCombine* board = Of(window);
    if (board == nullptr || Shows(board->Comps.mTransAutoLock) || !Shows(board->Comps.mBtnAuto) ||
        board->Comps.mRectAutoBarHand->AnchoredPosition().x > 0)
    {
        return false;
    }
    target.Node = &board->Comps.mBtnAuto->GetGameObject();
    return true;
}

// The weapon enhancement is looked at every 10 game minutes once unlocked: the enhancement window's own
// moves then hold its button while the cost is covered, or close it.
bool FindOpenEnhance(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    static Revisit visit{600};
    const UIMainCombine* board = Of(window);
    const double now = Time::UnscaledTime();
    if (!visit.Due(now) || board == nullptr || !Shows(board->Comps.mBtnEnhance) || !Shows(board->Comps.mTransEnhanceBg))
    {
        return false;
    }
    target.Node = &board->Comps.mBtnEnhance->GetGameObject();
    target.OnTapped = [now] { visit.Landed(now); };
    return true;
}

}  // namespace Board


// --- the shop ---
// What the player has done in this run's shop window (one instance a run).
struct ShopVisit
{
    const UIWindow* Window = nullptr;
    unsigned Tabs = 0;     // tabs shown, a bit each
    unsigned Draws = 0;    // machines whose small draw was pressed
    unsigned AdDraws = 0;  // machines whose free (week card) ad draw was pressed
    bool PropsBought = false;
    bool Ruled = false;
    int RulePages = 0;
};
ShopVisit& Visit(const UIWindow* window)
{
    static ShopVisit visit;
    if (window != nullptr && visit.Window != window)
    {
        visit = ShopVisit{window};
    }
    return visit;
}

std::vector<const Cfg::Purchase::CfgShopItem*> ShopOffers(Cfg::ShopItemPage page)
{
    std::vector<const Cfg::Purchase::CfgShopItem*> offers;
    if (auto* table = Cfg::Purchase::TbShopItem::Instance())
    {
        for (const auto* row : table->DataList())
        {
            if (row->Page == page)
            {
                offers.push_back(row);
            }
        }
    }
    return offers;
}

Game::DataMgrShop* ShopData()
{
    static Game::FamilyRef<Game::DataMgrShop> ref;
    return ref.WithRecord();
}

bool PayRunning()
{
    static Game::FamilyRef<Game::DataMgrIap> ref;
    const Game::DataMgrIap* iap = ref.Get();
    return iap != nullptr && iap->IsIapPayRunning();
}

// A shop popup whose own moves have nothing left to do is left by its close button, once no
// purchase runs.
constexpr char ShopPopupClose[] = "mBtnClose";
bool FindIdleShopPopupClose(const UIWindow* window, MoveNodes& nodes, MoveTarget& target)
{
    return !PayRunning() && TapShown<ShopPopupClose>(window, nodes, target);
}

// The cheapest gem pack, by its position on the gem page; -1 without one.
int CheapestGemPack()
{
    const auto packs = ShopOffers(Cfg::ShopItemPage::Purchase);
    int best = -1;
    for (size_t i = 0; i < packs.size() && i < UI::UISubShopPageDayWeekComps::GemPackCount; ++i)
    {
        if (best < 0 || packs[i]->Price < packs[size_t(best)]->Price)
        {
            best = int(i);
        }
    }
    return best;
}

bool GemPackBonusShows()
{
    const int cheapest = CheapestGemPack();
    Game::DataMgrShop* shop = ShopData();
    return cheapest >= 0 && shop != nullptr &&
           shop->GetShopPurchaseHistoryCnt(ShopOffers(Cfg::ShopItemPage::Purchase)[size_t(cheapest)]->Id) <= 0;
}

bool FreeDailyOpen()
{
    const auto days = ShopOffers(Cfg::ShopItemPage::Daily);
    Game::DataMgrShop* shop = ShopData();
    return !days.empty() && shop != nullptr && shop->ShopAllowBuy(*days[0]);
}

const UI::UIShop* ShopWindow()
{
    return UI::UniWindowHelper::GetWindow<UI::UIShop>();
}

// Something is left to do in the shop: a tab not seen, the free daily offer, the first gem pack.
bool MachineUnlocked(size_t i)
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    return unlocks != nullptr && !unlocks->CheckSystemIsLocked(UI::UIShop::UnlockTypes[i]);
}

// An unlocked machine whose small draw this run has not pressed yet and that can be paid now: the
// machines unlock with the stages, after the first visit.
bool SmallDrawLeft(const ShopVisit& visit)
{
    const Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    const auto* common = Cfg::Global::TbCommon::Instance();
    if (data == nullptr || data->Data() == nullptr || common == nullptr)
    {
        return false;
    }
    for (size_t i = 0; i < UI::UIShop::UnlockTypes.size(); ++i)
    {
        if ((visit.Draws & (1u << i)) == 0 && MachineUnlocked(i) &&
            (data->GetPropsNum(UI::ItemShopGreenBtn::TicketTypes[i], 0).Sign() > 0 ||
             data->UIGemNum >= BigInteger(common->Data().ShopGetGemBtn1.Consume)))
        {
            return true;
        }
    }
    return false;
}

bool AnyMachineUnlocked()
{
    for (size_t i = 0; i < UI::UIShop::UnlockTypes.size(); ++i)
    {
        if (MachineUnlocked(i))
        {
            return true;
        }
    }
    return false;
}

bool ShopHasWork()
{
    // The visit of this run's shop window, also while it is closed.
    const ShopVisit& visit = Visit(ShopWindow());
    if (visit.Window == nullptr)
    {
        return true;
    }
    return visit.Tabs != 0xFu || FreeDailyOpen() || GemPackBonusShows() || (!visit.Ruled && AnyMachineUnlocked()) ||
           SmallDrawLeft(visit);
}

// The tab bar's shop tab, while the shop is closed and has something to do.
bool FindOpenShop(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* bar = dynamic_cast<const UI::UIMainTab*>(window);
    const UI::UIShop* shop = ShopWindow();
    // From the main screen, as a person does.
    if (bar == nullptr || !UI::UniWindowHelper::HasWindow("Ostrand.UI.UIMain") || (shop != nullptr && shop->Visible() && shop->Panel() != nullptr &&
                           shop->Panel()->ActiveInHierarchy()) ||
        !ShopHasWork())
    {
        return false;
    }
    const auto& cells = bar->Comps.mMainTabTogCompsItemList;
    if (cells.size() <= size_t(UI::UIMainTab::Tab_Shop) || Shows(cells[UI::UIMainTab::Tab_Shop].mTransLock))
    {
        return false;
    }
    UI::UIButtonSuper* tab = cells[UI::UIMainTab::Tab_Shop].mBtnTab;
    target.Node = Shows(tab) ? &tab->GetGameObject() : nullptr;
    return target.Node != nullptr;
}

const UI::UIShop* ShownShop(const UIWindow* window)
{
    const auto* shop = dynamic_cast<const UI::UIShop*>(window);
    return shop != nullptr && Shows(shop->Comps.mBtnClose) ? shop : nullptr;
}

// Each tab once, gift first.
bool FindShopTab(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIShop* shop = ShownShop(window);
    if (shop == nullptr)
    {
        return false;
    }
    ShopVisit& visit = Visit(shop);
    visit.Tabs |= 1u << unsigned(shop->SelectIndex());
    for (int tab : {1, 2, 3, 0})
    {
        if ((visit.Tabs & (1u << unsigned(tab))) == 0)
        {
            target.Node = &shop->Comps.Tab(tab)->GetGameObject();
            return true;
        }
    }
    return false;
}

bool FindClaimFreeDaily(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIShop* shop = ShownShop(window);
    if (shop == nullptr || shop->SelectIndex() != 1 || !FreeDailyOpen() || PayRunning())
    {
        return false;
    }
    const auto& cell = shop->Comps.mUISubShopGiftCompsShopPageGift.mItemShopDayFreeCompsDayFree;
    target.Node = Shows(cell.mBtnBuy) && !Shows(cell.mTransBuyGray) ? &cell.mBtnBuy->GetGameObject() : nullptr;
    return target.Node != nullptr;
}

// One daily pack paid in props, when the props are held.
bool FindBuyPropsOffer(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIShop* shop = ShownShop(window);
    const Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    if (shop == nullptr || shop->SelectIndex() != 1 || Visit(shop).PropsBought || data == nullptr || PayRunning())
    {
        return false;
    }
    const auto days = ShopOffers(Cfg::ShopItemPage::Daily);
    const auto& cells = shop->Comps.mUISubShopGiftCompsShopPageGift.mItemShopDayPackageCompsDayItemList;
    for (size_t i = 0; i < cells.size() && i + 1 < days.size(); ++i)
    {
        const auto& offer = *days[i + 1];
        if (offer.BuyType == Cfg::ShopBuyType::Prop && !offer.PropPrice.empty() &&
            data->GetPropsNum(offer.PropPrice[0].Id) >= offer.PropPrice[0].Num && Shows(cells[i].mBtnBuy) &&
            !Shows(cells[i].mTransBuyGray))
        {
            Visit(shop).PropsBought = true;
            target.Node = &cells[i].mBtnBuy->GetGameObject();
            return true;
        }
    }
    return false;
}

// The cheapest gem pack while its first-purchase bonus shows.
bool FindBuyGemPack(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIShop* shop = ShownShop(window);
    if (shop == nullptr || shop->SelectIndex() != 2 || PayRunning() || !GemPackBonusShows())
    {
        return false;
    }
    const auto& cell = shop->Comps.mUISubShopPageDayWeekCompsShopPageDayWeek
                           .mItemShopWeekGemPackageCompsGemItemList[size_t(CheapestGemPack())];
    target.Node = Shows(cell.mTransDisCountBg) && Shows(cell.mBtnBuy) ? &cell.mBtnBuy->GetGameObject() : nullptr;
    return target.Node != nullptr;
}

// Each unlocked machine's small draw, once, when it can be paid.
// With the week card the ad draw of a machine is free: it is pressed once a visit while it offers
// itself free.
bool FindFreeAdDraw(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIShop* shop = ShownShop(window);
    if (shop == nullptr || shop->SelectIndex() != 0)
    {
        return false;
    }
    ShopVisit& visit = Visit(shop);
    for (size_t i = 0; i < shop->Comps.mShopGetCompsItemList.size(); ++i)
    {
        const auto& card = shop->Comps.mShopGetCompsItemList[i];
        if ((visit.AdDraws & (1u << i)) != 0 || Shows(card.mImglock) || !Shows(card.mTmpAdGetFree) ||
            !Shows(card.mBtnAdGet11) || !card.mBtnAdGet11->Interactable())
        {
            continue;
        }
        target.OnTapped = [&visit, i] { visit.AdDraws |= 1u << i; };
        target.Node = &card.mBtnAdGet11->GetGameObject();
        return true;
    }
    return false;
}

bool FindSmallDraw(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIShop* shop = ShownShop(window);
    if (shop == nullptr || shop->SelectIndex() != 0)
    {
        return false;
    }
    ShopVisit& visit = Visit(shop);
    for (size_t i = 0; i < shop->Comps.mShopGetCompsItemList.size(); ++i)
    {
        const auto& card = shop->Comps.mShopGetCompsItemList[i];
        if ((visit.Draws & (1u << i)) != 0 || Shows(card.mImglock))
        {
            continue;
        }
        if (card.mItemShopGreenBtnGet11.IsAllowConsume() && Shows(card.mItemShopGreenBtnGet11.mGameObject))
        {
            target.OnTapped = [&visit, i] { visit.Draws |= 1u << i; };
            target.Node = &card.mItemShopGreenBtnGet11.mGameObject->GetGameObject();
            return true;
        }
    }
    return false;
}

bool FindOpenRule(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIShop* shop = ShownShop(window);
    if (shop == nullptr || shop->SelectIndex() != 0 || Visit(shop).Ruled)
    {
        return false;
    }
    // The rule of the first unlocked machine: a locked card's cover takes the tap.
    for (const auto& card : shop->Comps.mShopGetCompsItemList)
    {
        if (!Shows(card.mImglock) && Shows(card.mBtnrule))
        {
            ShopVisit& visit = Visit(shop);
            target.OnTapped = [&visit] { visit.Ruled = true; };
            target.Node = &card.mBtnrule->GetGameObject();
            return true;
        }
    }
    return false;
}

// Done in the shop: back to the main page.
bool FindCloseShop(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIShop* shop = ShownShop(window);
    if (shop == nullptr || ShopHasWork() || PayRunning())
    {
        return false;
    }
    target.Node = &shop->Comps.mBtnClose->GetGameObject();
    return true;
}

// The rule is paged once to the right, then closed.
bool FindRulePage(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* rule = dynamic_cast<const UI::UIShopRule*>(window);
    static const UIWindow* paged = nullptr;
    if (rule == nullptr || paged == window || !Shows(rule->Comps.mBtnRight))
    {
        return false;
    }
    target.Node = &rule->Comps.mBtnRight->GetGameObject();
    target.OnTapped = [window] { paged = window; };
    return true;
}

constexpr char RuleCloseButton[] = "mBtnClose";
// After the tickets ran out the summon asks before it takes gems: the player agrees (the button
// shows only with its question).
constexpr char SummonGemsConfirmButton[] = "mBtnConfirmTipsConfirm";
// Vouchers that cover a price are used when the store asks whether to.
constexpr char VoucherUseButton[] = "mBtnuse";


// The summon result window: once a reveal is over, one draw again with the smaller button, then one
// auto cycle (stopped while its first reveal runs), then close. Each step is skipped when it cannot
// be paid. The steps are counted per opening of the window.
struct SummonSteps
{
    int Open = -1;
    int DrawsAtOpen = 0;
    bool AutoSeen = false;
};
SummonSteps& StepsOf(const UI::UIShopGet& window)
{
    static SummonSteps steps;
    if (steps.Open != window.Opens())
    {
        steps = {window.Opens(), window.Draws(), false};
    }
    steps.AutoSeen = steps.AutoSeen || window.IsLoop();
    return steps;
}
const UI::UIShopGet* SummonWindow(const UIWindow* window)
{
    return dynamic_cast<const UI::UIShopGet*>(window);
}
GameObject* ShownButton(const Component* button)
{
    return button != nullptr && button->GetGameObject().ActiveInHierarchy() ? &button->GetGameObject() : nullptr;
}

bool FindSummonAgain(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIShopGet* summon = SummonWindow(window);
    if (summon == nullptr || !summon->IsComplete() || summon->IsLoop())
    {
        return false;
    }
    const SummonSteps& steps = StepsOf(*summon);
    const auto& button = summon->Comps.mItemShopGreenBtnGet11;
    if (summon->Draws() != steps.DrawsAtOpen || !button.IsAllowConsume())
    {
        return false;
    }
    target.Node = ShownButton(button.mGameObject);
    return target.Node != nullptr;
}

bool FindSummonAuto(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIShopGet* summon = SummonWindow(window);
    if (summon == nullptr || !summon->IsComplete() || summon->IsLoop() || StepsOf(*summon).AutoSeen ||
        !summon->Comps.mItemShopGreenBtnGet35.IsAllowConsume())
    {
        return false;
    }
    target.Node = ShownButton(summon->Comps.mBtnGet35Auto);
    return target.Node != nullptr;
}

bool FindSummonStop(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIShopGet* summon = SummonWindow(window);
    if (summon == nullptr || !summon->IsLoop())
    {
        return false;
    }
    StepsOf(*summon);
    target.Node = ShownButton(summon->Comps.mBtnStop);
    return target.Node != nullptr;
}

bool FindSummonClose(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIShopGet* summon = SummonWindow(window);
    if (summon == nullptr || !summon->IsComplete() || summon->IsLoop())
    {
        return false;
    }
    target.Node = ShownButton(summon->Comps.mBtnClose);
    return target.Node != nullptr;
}

// The wheel is spun while a free spin is ready: its button takes taps and no spin runs.
bool FindFreeSpin(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* wheel = dynamic_cast<const UI::UITurntable*>(window);
    if (wheel == nullptr || wheel->Comps.mOBtnFull->GetGameObject().ActiveSelf() ||
        !wheel->Comps.mBtnturn->Interactable() || wheel->Comps.mTransturnFreeGray->GetGameObject().ActiveSelf())
    {
        return false;
    }
    target.Node = ShownButton(wheel->Comps.mBtnturn);
    return target.Node != nullptr;
}

// Once the free spins are used, the wheel is spun once a visit for its price while the price is
// covered (its label white).
bool FindPaidSpin(const UIWindow* window, MoveNodes& nodes, MoveTarget& target)
{
    static const UIWindow* spun = nullptr;
    const auto* wheel = dynamic_cast<const UI::UITurntable*>(window);
    if (wheel == nullptr || spun == window || wheel->Comps.mOBtnFull->GetGameObject().ActiveSelf() ||
        FindFreeSpin(window, nodes, target) || !Shows(wheel->Comps.mTmpPropNum) ||
        wheel->Comps.mTmpPropNum->GetColor() != Color::White())
    {
        return false;
    }
    target.Node = ShownButton(wheel->Comps.mBtnadturn);
    target.OnTapped = [window] { spun = window; };
    return target.Node != nullptr;
}

// Without a free spin ready and no spin running, the wheel is left by its close button.
bool FindWheelClose(const UIWindow* window, MoveNodes& nodes, MoveTarget& target)
{
    const auto* wheel = dynamic_cast<const UI::UITurntable*>(window);
    if (wheel == nullptr || wheel->Comps.mOBtnFull->GetGameObject().ActiveSelf() ||
        FindFreeSpin(window, nodes, target) || FindPaidSpin(window, nodes, target))
    {
        return false;
    }
    target.OnTapped = nullptr;
    target.Node = ShownButton(wheel->Comps.mBtnclose);
    return target.Node != nullptr;
}

constexpr PlayerMove Moves[] = {
    {PatchWindowMoves, "message_box", &FindMessageBox},
    {"UITips", "confirm", &FindConfirm},
    {"UIBoxResTip", "tooltip_backdrop", &FindTooltipBackdrop},
    {"UIFlyChest", "fly_chest_ad", &TapShown<FlyChestGetButton>},
    {"UICommGet", "claim_reward", &TapShown<RewardClaimButton>},
    {"UICommAdTip", "get_ad", &TapShown<AdPromptGetButton>},
    {"UIStageFailedTips", "close_failed_tips", &TapShown<FailedTipsCloseButton>},
    {"UIPowerModel", "leave_power_saving", &FindPowerSliderDrag},
    {"UIMainTab", "open_shop", &FindOpenShop},
    {"UIShop", "claim_free_daily", &FindClaimFreeDaily},
    {"UIShop", "buy_props_offer", &FindBuyPropsOffer},
    {"UIShop", "buy_gem_pack", &FindBuyGemPack},
    {"UIShop", "shop_small_draw", &FindSmallDraw},
    {"UIShop", "shop_free_ad_draw", &FindFreeAdDraw},
    {"UIShop", "shop_rule", &FindOpenRule},
    {"UIShop", "shop_tab", &FindShopTab},
    {"UIShop", "close_shop", &FindCloseShop},
    {"UIShopTicketTip", "pay_by_voucher", &TapShown<VoucherUseButton>},
    {"UIShopRule", "rule_page", &FindRulePage},
    {"UIShopRule", "rule_close", &TapShown<RuleCloseButton>},
    {"UIShopGet", "summon_confirm_gems", &TapShown<SummonGemsConfirmButton>},
    {"UIShopGet", "summon_again", &FindSummonAgain},
    {"UIShopGet", "summon_auto_cycle", &FindSummonAuto},
    {"UIShopGet", "summon_stop", &FindSummonStop},
    {"UIShopGet", "summon_close", &FindSummonClose},
    {"UITurntable", "wheel_free_spin", &FindFreeSpin},
    {"UITurntable", "wheel_paid_spin", &FindPaidSpin},
    {"UITurntable", "wheel_close", &FindWheelClose},
    {"UIMain", "claim_task", &FindTaskClaim},
    {"UIMain", "task_go", &FindTaskGo},
    {"UIMain", "cast_skill", &FindReadySkill},
    {"UIMain", "auto_skill", &FindAutoOff},
    {"UIMain", "buy_skill_site", &FindAdSkillSite},
    {"UIMain", "speed_up", &FindSpeedUp},
    {"UIMain", "fly_chest", &TapShown<FlyingChest>},
    {"UIMain", "challenge_boss", &TapShown<BossButton>},
    {"UIMain", "open_wheel", &FindOpenWheel},
    {"UINewLevelEquipments", "use_new_equipment", &TapShown<NewLevelUseButton>},
    {"UIEquipmentEnhance", "hold_enhance", &FindEnhanceHold},
    {"UIEquipmentEnhance", "close_enhance", &TapShown<PopupCloseButton>},
    {"UICombineEquipmentInfo", "close_equipment_info", &TapShown<PopupCloseButton>},
    {"UIPropChest", "close_chest_reveal", &TapShown<PopupCloseButton>},
    {"UIPropUpGradle", "close_upgrade_result", &Pets::FindCloseUpgradeResult},
    {"UIMainCombine", "board_auto_on", &Board::FindAutoOn},
    {"UIMainCombine", "board_unlock", &Board::FindUnlock},
    {"UIMainCombine", "board_open_enhance", &Board::FindOpenEnhance},
    {"UIMainCombine", "board_hold_buy", &Board::FindHoldBuy},
    {"UIMainCombine", "board_buy", &Board::FindBuy},
    {"UIMainCombine", "board_equip", &Board::FindEquip},
    {"UIMainCombine", "board_merge", &Board::FindMerge},
    {"UIRelic", "draw_relic", &Relics::FindDraw},
    {"UINewRelic", "close_new_relic", &Relics::FindCloseNewRelic},
    {"UIRelic", "open_relic_class", &Relics::FindOpenClass},
    {"UIRelicSelect", "equip_relic", &Relics::FindEquip},
    {"UIRelicSelect", "hold_enhance_relic", &Relics::FindHoldEnhance},
    {"UIRelicSelect", "pick_relic", &Relics::FindPick},
    {"UIRelicSelect", "close_relic_select", &Relics::FindCloseSelect},
    {"UIMainTab", "open_mine_tab", &Mine::FindOpenMineTab},
    {"UIMainTab", "leave_mine_tab", &Mine::FindLeaveMineTab},
    {"UIMine", "open_mine", &Mine::FindOpenMine},
    {"UIMineGame", "mine_tool", &Mine::FindMineTool},
    {"UIMineGame", "mine_auto", &Mine::FindMineAuto},
    {"UIMineGame", "mine_dig", &Mine::FindMineDig},
    {"UIMineGame", "mine_leave", &Mine::FindMineLeave},
    {"UIMineVip", "auto_dig_start", &Mine::FindAutoDigStart},
    {"UIMineVip", "auto_dig_close", &Mine::FindAutoDigClose},
    {"UIMainTab", "open_pets", &Pets::FindOpenPets},
    {"UIPet", "place_pet", &Pets::FindPlacePet},
    {"UIPet", "open_pet_info", &Pets::FindOpenPetInfo},
    {"UIPet", "upgrade_all_pets", &Pets::FindUpgradeAllPets},
    {"UIPet", "close_pets", &Pets::FindClosePets},
    {"UIPetInfo", "level_pet", &Pets::FindLevelPet},
    {"UIPetInfo", "close_pet_info", &Pets::FindClosePetInfo},
    {"UIMainTab", "open_menu_deco", &Pets::FindOpenMenuForDeco},
    {"UIMenu", "open_decorations", &Pets::FindOpenDecorations},
    {"UIPlayerDeco", "pick_head", &Pets::FindPickHead},
    {"UIPlayerDeco", "wear_head", &Pets::FindWearHead},
    {"UIPlayerDeco", "close_decorations", &Pets::FindCloseDecorations},
    {"UIMainTab", "open_hero", &Skills::FindOpenHero},
    {"UIMainTab", "skills_page_covered", &Skills::FindCoveredSkills},
    {"UISlimeTab", "hub_page", &Skills::FindHubPage},
    {"UISkills", "equip_skill", &Skills::FindEquipSkill},
    {"UISkills", "skill_detail", &Skills::FindSkillDetail},
    {"UISkills", "upgrade_all_skills", &Skills::FindUpgradeAllSkills},
    {"UISkills", "leave_skills", &Skills::FindLeaveSkills},
    {"UISkillInfo", "enhance_skill", &Skills::FindEnhanceSkill},
    {"UISkillInfo", "close_skill_detail", &Skills::FindCloseSkillDetail},
    {"UIEquipment", "select_badged_gear", &Skills::FindSelectBadgedGear},
    {"UIEquipment", "equip_gear", &Skills::FindEquipGear},
    {"UIEquipment", "level_gear", &Skills::FindLevelGear},
    {"UIEquipment", "upgrade_all_gear", &Skills::FindUpgradeAllGear},
    {"UIEquipment", "close_gear", &Skills::FindCloseGear},
    {"UIMarketOffline", "market_collect_offline", &Market::FindCollectOffline},
    {"UIMarketOffline", "market_leave_offline_bonus", &Market::FindLeaveOfflineBonus},
    {"UIGameMarketMain", "market_unlock_workbench", &Market::FindUnlockWorkbench},
    {"UIGameMarketMain", "market_hold_upgrade", &Market::FindHoldUpgrade},
    {"UIGameMarketMain", "market_close_frame", &Market::FindCloseFrame},
    {"UIGameMarketMain", "market_ability_tab", &Market::FindAbilityTab},
    {"UIGameMarketMain", "market_buy_ability", &Market::FindBuyAbility},
    {"UIGameMarketMain", "market_quest_tab", &Market::FindQuestTab},
    {"UIGameMarketMain", "market_claim_quest", &Market::FindClaimQuest},
    {"UIGameMarketMain", "market_tap_workbench", &Market::FindTapWorkbench},
    {"UIGameMarketMain", "market_leave", &Market::FindLeave},
    {"UIMainTab", "open_secret_shop", &SecretShop::FindOpenSecretShop},
    {"UISecretShop", "secret_free_gift", &SecretShop::FindFreeGift},
    {"UISecretShop", "secret_buy_seven_day_pack", &SecretShop::FindBuySevenDayPack},
    {"UISecretShop", "secret_claim_day_pack", &SecretShop::FindClaimDayPack},
    {"UISecretShop", "secret_buy_week_card", &SecretShop::FindBuyWeekCard},
    {"UISecretShop", "secret_week_card_reward", &SecretShop::FindWeekCardReward},
    {"UISecretShop", "secret_paying_day", &SecretShop::FindPayingDayStep},
    {"UISecretShop", "secret_tab", &SecretShop::FindSecretTab},
    {"UIFirstCharge", "buy_first_charge", &SecretShop::FindBuyFirstCharge},
    {"UIMainTab", "open_chapter_gift", &SecretShop::FindOpenChapterGift},
    {"UIChapterGift", "chapter_milestone", &SecretShop::FindChapterMilestone},
    {"UIMainTab", "open_hub", &Hero::FindOpenHub},
    {"UISlimeTab", "open_leaders", &Hero::FindOpenLeaders},
    {"UISlimeTab", "leave_hub", &Hero::FindLeaveHub},
    {"UILeaderSelect", "leader_pick", &Hero::FindPickLeader},
    {"UILeaderSelect", "leader_buy", &Hero::FindBuyLeader},
    {"UILeaderSelect", "leader_feed_hold", &Hero::FindFeedHold},
    {"UILeaderSelect", "leader_crystal_ad", &Hero::FindCrystalAd},
    {"UILeaderSelect", "leader_close", &Hero::FindCloseLeaders},
    {"UILeaderNewObtain", "new_leader_close", &Hero::FindCloseNewLeader},
    {"UILeaderNewEff", "new_leader_effect_close", &Hero::FindCloseNewEffect},
    {"UIGuide", "guide_dialog", &Guide::FindDialog},
    {"UIGuide", "guide_hole", &Guide::FindHole},
    {"UIGuide", "guide_drag", &Guide::FindDrag},
    {"UIGuide", "guide_hint", &Guide::FindWeakHand},
    {"UISecretShop", "close_secret_shop", &FindIdleShopPopupClose},
    {"UIFirstCharge", "close_first_charge", &FindIdleShopPopupClose},
    {"UIChapterGift", "close_chapter_gift", &FindIdleShopPopupClose},
    {"UIMain", "open_daily_tasks", &TaskMail::FindOpenDailyTasks},
    {"UIPictorialBookTab", "book_hub_tasks", &TaskMail::FindBookHubTasks},
    {"UITaskDay", "claim_daily_task", &TaskMail::FindClaimTask},
    {"UITaskDay", "close_daily_tasks", &TaskMail::FindCloseTasks},
    {"UIMineGame", "open_mine_tasks", &TaskMail::FindOpenMineTasks},
    {"UITaskDayMine", "claim_mine_task", &TaskMail::FindClaimTask},
    {"UITaskDayMine", "close_mine_tasks", &TaskMail::FindCloseTasks},
    {"UIMainTab", "open_menu_mail", &TaskMail::FindOpenMenuForMail},
    {"UIMenu", "open_mail", &TaskMail::FindOpenMail},
    {"UIMail", "read_mail", &TaskMail::FindReadMail},
    {"UIMailDetail", "claim_mail_detail", &TaskMail::FindDetailClaim},
    {"UIMail", "take_mail", &TaskMail::FindTakeMail},
    {"UIMail", "claim_all_mail", &TaskMail::FindClaimAllMail},
    {"UIMail", "delete_read_mail", &TaskMail::FindDeleteReadMail},
    {"UIMail", "close_mail", &TaskMail::FindCloseMail},
    {"UIMainTab", "open_menu_ranking", &Ranking::FindOpenMenuForRanking},
    {"UIMenu", "open_progress_ranking", &Ranking::FindOpenProgressRanking},
    {"UIProgressRanking", "progress_ranking_card", &Ranking::FindProgressCard},
    {"UIProgressRanking", "progress_ranking_kind", &Ranking::FindProgressKind},
    {"UIProgressRanking", "progress_ranking_close", &Ranking::FindCloseProgressRanking},
    {"UIMainTab", "open_top_ranking", &Ranking::FindOpenTopRanking},
    {"UITopRanking", "ranking_score_task", &Ranking::FindScoreTask},
    {"UIMainTab", "open_menu_settings", &Settings::FindOpenMenu},
    {"UIMenu", "open_settings", &Settings::FindOpenSettings},
    {"UISetting", "settings_own_card", &Settings::FindOwnCard},
    {"UISetting", "settings_rename", &Settings::FindRename},
    {"UISetting", "settings_rename_confirm", &Settings::FindRenameConfirm},
    {"UISetting", "settings_copy_id", &Settings::FindCopyId},
    {"UISetting", "settings_tab", &Settings::FindSettingsTab},
    {"UISetting", "settings_vibration", &Settings::FindVibration},
    {"UISetting", "settings_code_panel", &Settings::FindCodePanel},
    {"UISetting", "settings_send_code", &Settings::FindSendCode},
    {"UISetting", "settings_server_list", &Settings::FindServerList},
    {"UISetting", "settings_close", &Settings::FindCloseSettings},
    {"UIServerChoose", "server_tap_current", &Settings::FindCurrentServer},
    {"UIServerChoose", "server_close", &Settings::FindCloseServers},
    {"UIMenu", "settings_menu_close", &Settings::FindCloseMenu},
    {"UIMainTab", "open_idle_reward", &Idle::FindOpenOffline},
    {"UIOffline", "idle_extra_reward", &Idle::FindOfflineExtra},
    {"UIOffline", "idle_claim", &Idle::FindOfflineClaim},
    {"UIOfflineAd", "idle_extra_take", &Idle::FindOfflineAdReward},
    {"UIOfflineAd", "idle_extra_close", &Idle::FindCloseOfflineAd},
    {"UIMainTab", "open_blessings", &Idle::FindOpenAdBuffer},
    {"UIAdBuffer", "blessing_free", &Idle::FindFreeBlessing},
    {"UIAdBuffer", "blessing_buy_pack", &Idle::FindBuyBlessingPack},
    {"UIAdBuffer", "blessing_gems", &Idle::FindGemBlessing},
    {"UIAdBuffer", "blessing_vip", &Idle::FindOpenAdVip},
    {"UIAdBuffer", "blessing_close", &Idle::FindCloseAdBuffer},
    {"UIAdVip", "ad_vip_close", &Idle::FindCloseAdVip},
    {"UIMainTab", "open_pass", &Pass::FindOpenPass},
    {"UIPassCard", "pass_quest_tab", &Pass::FindQuestTab},
    {"UIPassCard", "pass_quest", &Pass::FindQuest},
    {"UIPassCard", "pass_reward_tab", &Pass::FindRewardTab},
    {"UIPassCard", "pass_level", &Pass::FindLevel},
    {"UIPassCard", "pass_open_buy", &Pass::FindOpenBuy},
    {"UIPassCardDetail", "pass_buy", &Pass::FindBuy},
    {"UIPassCardDetail", "close_pass_detail", &FindIdleShopPopupClose},
    {"UIPassCard", "close_pass", &Pass::FindClosePass},
    {"UIMine", "open_research", &Research::FindOpenResearch},
    {"UIReSearchComplete", "close_research_complete", &Research::FindCloseResearchComplete},
    {"UIReSearchTicket", "spend_research_tickets", &Research::FindSpendTickets},
    {"UIReSearch", "pick_research", &Research::FindPickResearch},
    {"UIReSearch", "start_research", &Research::FindStartResearch},
    {"UIReSearch", "research_ad", &Research::FindResearchAd},
    {"UIReSearch", "research_tickets", &Research::FindResearchTickets},
    {"UIReSearch", "close_research", &Research::FindCloseResearch},
    {"UIMainTab", "open_hub_mastery", &Research::FindOpenHubForMastery},
    {"UISlimeTab", "open_mastery", &Research::FindOpenMastery},
    {"UIMastery", "pick_mastery_node", &Research::FindPickMasteryNode},
    {"UIMastery", "hold_mastery", &Research::FindHoldMastery},
    {"UIMain", "open_book", &Research::FindOpenBook},
    {"UIPictorialBook", "level_book_row", &Research::FindLevelBookRow},
    {"UIPictorialBook", "book_tab", &Research::FindBookTab},
    {"UIPictorialBook", "close_book", &Research::FindCloseBook},
    {"UIMainTab", "open_dungeons", &Dungeons::FindOpenList},
    {"UIDungeons", "dungeon_detail", &Dungeons::FindOpenDetail},
    {"UIDungeons", "dungeons_leave", &Dungeons::FindLeaveList},
    {"UIDungeonInfo", "dungeon_enter", &Dungeons::FindEnter},
    {"UIDungeonInfo", "dungeon_detail_close", &Dungeons::FindCloseDetail},
    {"UIDungeonRewards", "dungeon_double_ad", &Dungeons::FindDoubleAd},
    {"UIDungeonRewards", "dungeon_result_take", &Dungeons::FindConfirmResult},
    {"UITraitSettlement", "trait_settlement_close", &Dungeons::FindCloseSettlement},
    {"UIMainTab", "open_traits_hub", &Dungeons::FindOpenTraitsHub},
    {"UISlimeTab", "open_traits", &Dungeons::FindTraitsTab},
    {"UICharacteristic", "trait_lock_high", &Dungeons::FindLockHigh},
    {"UICharacteristic", "trait_reroll", &Dungeons::FindReroll},
    {"UICharacteristic", "trait_auto", &Dungeons::FindAutoReroll},
    {"UICharacteristicTip", "trait_auto_confirm", &Dungeons::FindConfirmAuto},
    {"UIMain", "open_activity", &Activity::FindOpenActivity},
    {"UIActivity", "activity_market", &Activity::FindHubMarket},
    {"UIActivity", "activity_entry", &Activity::FindHubEntry},
    {"UIActivity", "activity_close", &Activity::FindHubClose},
    {"UIActivityDiary", "diary_claim", &Activity::FindDiaryClaim},
    {"UIActivityDiary", "diary_claim_all", &Activity::FindDiaryClaimAll},
    {"UIActivityDiary", "diary_chest", &Activity::FindDiaryChest},
    {"UIActivityDiary", "diary_ad_cover", &Activity::FindDiaryAdCover},
    {"UIActivityDiary", "diary_close", &Activity::FindDiaryClose},
    {"UIActivityGrowUp", "grow_up_claim", &Activity::FindGrowUpClaim},
    {"UIActivityGrowUp", "grow_up_ad_cover", &Activity::FindGrowUpAdCover},
    {"UIActivityGrowUp", "grow_up_close", &Activity::FindGrowUpClose},
    {"UITotalRechargeRewards", "recharge_free_item", &Activity::FindRechargeFreeItem},
    {"UIDaily", "login_gift_close", &Activity::FindDailyClose},
    {"UIAssignmentBoomDetail", "boom_milestone", &Activity::FindBoomMilestone},
    {"UIAssignmentBoomDetail", "boom_close", &Activity::FindBoomClose},
    {AnyPopup, "close", &FindClose},
};

}  // namespace

std::span<const PlayerMove> MoveTable()
{
    return Moves;
}

GameObject* FindByName(Transform& root, std::string_view name)
{
    if (root.GetGameObject().Name() == name)
    {
        return &root.GetGameObject();
    }
    for (Transform* child : root.Children())
    {
        if (GameObject* found = FindByName(*child, name))
        {
            return found;
        }
    }
    return nullptr;
}

const Text* ShownText(const UIWindow& window, std::string_view name, NodeCache& cache)
{
    GameObject* node = FindShownNode(window, name, cache);
    return node != nullptr ? node->GetComponent<Text>() : nullptr;
}

GameObject* FindShownNode(const UIWindow& window, std::string_view name, NodeCache& cache)
{
    GameObject* panel = window.Panel();
    if (panel == nullptr)
    {
        return nullptr;
    }
    GameObject* node = cache.Node.Get();
    // A miss is looked for again only on another panel: a window's named nodes come with its layout.
    if (cache.Panel.Get() != panel || (cache.Found && node == nullptr))
    {
        node = FindByName(panel->GetTransform(), name);
        cache.Panel = panel;
        cache.Node = node;
        cache.Found = node != nullptr;
    }
    return node != nullptr && node->ActiveInHierarchy() ? node : nullptr;
}

}  // namespace Ostrand::App
