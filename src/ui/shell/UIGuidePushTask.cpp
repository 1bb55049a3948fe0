/*
 * Runs one weak hint as a set of refresh methods that recompute the hands from the current main
 * task and the windows on screen, so no progress is stored between calls. Init subscribes to
 * events, and these, the slot clicks and a return to visible lead back into RefreshAll or a single
 * refresh. Merge and enhance share hand 1 and the drag hand, so RefreshMerge must run first and
 * set needShow, which tells RefreshEnhance to leave them alone. Claim uses hand 2 and shop hand 3,
 * independent of the rest. Dispose undoes the subscriptions, the button listeners and the endless
 * drag tween.
 */
#include <string>

#include "config/global/CfgGuideStep.h"
#include "config/output/CfgAssignment.h"
#include "core/events/CombineEvents.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/ShopEvents.h"
#include "core/guide/GuideMgr.h"
#include "liveops/DataMgrAssignment.h"
#include "liveops/FamilyRef.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/WindowStack.h"
#include "progression/DataMgrCombine.h"
#include "ui/hero/UIEquipmentEnhance.h"
#include "ui/hero/UIMainCombine.h"
#include "ui/shell/UIGuide.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UIShop.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Global::CfgGuideStep;

namespace
{

constexpr const char* DungeonsWindow = "Ostrand.UI.UIDungeons";
constexpr const char* NewLevelWindow = "Ostrand.UI.UINewLevelEquipments";

// The current main task; false without one.
bool CurrentTask(const Cfg::Output::CfgAssignment*& row, bool& complete)
{
    Game::FamilyRef<Game::DataMgrAssignment> chain;
    const Game::DataMgrAssignment* data = chain.WithRecord();
    int progress = 0;
    // The row is checked last, so true guarantees a row that is not null. Callers test this result
    // before they read row, and the order of their conditions has to stay that way.
    return data != nullptr && data->GetAssignment(row, complete, progress) && row != nullptr;
}

bool Shows(const Component* node)
{
    // Active in hierarchy also needs every parent to be active, so a button on a closed page
    // counts as not shown.
    return node != nullptr && node->GetGameObject().ActiveInHierarchy();
}

// An open window of the type on screen; null otherwise (also when only a stand-in of it is open).
template <class T>
T* Visible()
{
    T* window = UniWindowHelper::GetWindow<T>();
    return window != nullptr && window->IsPrepared() && window->Visible() && window->Panel() != nullptr &&
                   window->Panel()->ActiveInHierarchy()
               ? window
               : nullptr;
}

// Finds the window by its name, so its class need not be included here. Unlike Visible<T>, it does
// not ask IsPrepared.
bool VisibleByName(const char* name)
{
    WindowStack* stack = WindowStack::Current();
    const UIWindow* window = stack != nullptr ? stack->GetWindow(name) : nullptr;
    return window != nullptr && window->Visible() && window->Panel() != nullptr && window->Panel()->ActiveInHierarchy();
}

void Hide(RectTransform* hand)
{
    if (hand != nullptr)
    {
        hand->GetGameObject().SetActive(false);
    }
}


}  // namespace

// Takes hands 1 to 3 only; the drag hand, 0, is placed by DragDemo. A null target changes nothing,
// so a hand that was showing stays where it was unless the caller hid it first. The position is
// copied once, and the hand follows a moved target only at the next refresh.
void UIGuidePushTask::PointHand(int hand, const Component* target)
{
    RectTransform* node = hand == 1 ? comps.mTransGuideHand1 : hand == 2 ? comps.mTransGuideHand2 : comps.mTransGuideHand3;
    if (node == nullptr || target == nullptr)
    {
        return;
    }
    node->GetGameObject().SetActive(true);
    node->SetPosition(target->GetTransform().Position());
    m_HandTargets[static_cast<std::size_t>(hand)] = &const_cast<Component*>(target)->GetGameObject();
}

GameObject* UIGuidePushTask::HandTarget(int hand) const
{
    RectTransform* node = hand == 0   ? comps.mTransGuideDrag
                          : hand == 1 ? comps.mTransGuideHand1
                          : hand == 2 ? comps.mTransGuideHand2
                                      : comps.mTransGuideHand3;
    // Hiding a hand does not clear its stored target, so the node's active state decides whether
    // that target still counts. The range check must come before the array access, because the
    // choice above treats any other number as hand 3.
    if (hand < 0 || hand > 3 || node == nullptr || !node->GetGameObject().ActiveInHierarchy())
    {
        return nullptr;
    }
    return m_HandTargets[static_cast<std::size_t>(hand)].Get();
}

UIGuidePushTask::~UIGuidePushTask()
{
    // Dispose may already have run by now; a second run finds empty lists and no tween, and does
    // nothing.
    Dispose();
}

void UIGuidePushTask::Init(const GuideWeakComps& hintComps, const CfgGuideStep& step, GuideStepOver over)
{
    UIGuideWeak::Init(hintComps, step, std::move(over));
    // Drops the listeners of an earlier Init, which would otherwise fire twice for each event.
    eventGroup.RemoveAll();
    eventGroup.Add<Game::AssignmentChange>(
        [this](Game::AssignmentChange& e)
        {
            Game::GuideMgr* guides = Game::GuideMgr::Instance();
            if (guides != nullptr && !guides->IsMeetAllConditions(*cfg))
            {
                // Ends this hint: the overlay disposes of it, so nothing of it runs after.
                const CfgGuideStep& ended = *cfg;
                // Copied to a local because the call can destroy this hint, and with it the
                // onStepOver member, while the function is still running.
                GuideStepOver call = onStepOver;
                call(ended);
                return;
            }
            auto* tasks = Cfg::Output::TbAssignment::Instance();
            const Cfg::Output::CfgAssignment* row = tasks ? tasks->GetOrDefault(e.AssignmentId) : nullptr;
            // The row is that of the task named in the event. For these types a change can move
            // the merge or enhance hands; for the others only the claim hand is refreshed here.
            if (row != nullptr && (row->TaskActionType == Cfg::TaskActionType::AttributePoint ||
                                   row->TaskActionType == Cfg::TaskActionType::EquipmentLevel ||
                                   row->TaskActionType == Cfg::TaskActionType::EquipmentEnhance))
            {
                RefreshAll();
            }
            RefreshClaimTask();
        });
    eventGroup.Add<Game::CombineGridUpdateEvent>([this](Game::CombineGridUpdateEvent&) { RefreshAll(); });
    eventGroup.Add<Game::CombineCurEquipmentChangeEvent>([this](Game::CombineCurEquipmentChangeEvent&)
                                                         { RefreshAll(); });
    eventGroup.Add<UIWindowOpened>([this](UIWindowOpened&) { RefreshAll(); });
    eventGroup.Add<UIWindowClosed>([this](UIWindowClosed&) { RefreshAll(); });
    eventGroup.Add<Game::UIShopTabClickEvent>([this](Game::UIShopTabClickEvent&) { RefreshShop(); });
    eventGroup.Add<Game::EquipmentEnhanceSelectEvent>([this](Game::EquipmentEnhanceSelectEvent&)
                                                      { RefreshEnhance(); });
    // Must be set before RefreshAll, which returns at once on a hidden hint.
    m_Visible = true;
    RefreshAll();
    // Calls the base version on purpose: the override would run RefreshAll a second time.
    UIGuideWeak::SwitchVisible(true);
}

void UIGuidePushTask::Dispose()
{
    eventGroup.RemoveAll();
    // The slot buttons belong to the board window and their listeners capture this, so they must
    // be gone before the hint is.
    RemoveSlotListeners();
    KillDrag();
}

void UIGuidePushTask::SwitchVisible(bool visible)
{
    m_Visible = visible;
    UIGuideWeak::SwitchVisible(visible);
    if (visible)
    {
        RefreshAll();
    }
}

void UIGuidePushTask::RefreshAll()
{
    // A hidden hint waits for its showing, which refreshes it.
    if (!m_Visible)
    {
        return;
    }
    // Cleared for each full pass, so that RefreshEnhance sees only what RefreshMerge decided in
    // this one.
    needShow = false;
    RefreshMerge();
    RefreshEnhance();
    RefreshClaimTask();
    RefreshShop();
}

void UIGuidePushTask::KillDrag()
{
    if (dragSeq)
    {
        dragSeq->Kill();
        dragSeq.reset();
    }
}

void UIGuidePushTask::DragDemo(const Transform& from, const Transform& to)
{
    RectTransform* hand = comps.mTransGuideDrag;
    if (hand == nullptr)
    {
        return;
    }
    // Both ends are fixed when the demo starts. If the board changes, a new refresh has to build a
    // new demo.
    const Vector3 start = from.Position();
    const Vector3 end = to.Position();
    m_HandTargets[0] = &const_cast<Transform&>(from).GetGameObject();
    m_DragTo = &const_cast<Transform&>(to).GetGameObject();
    hand->GetGameObject().SetActive(true);
    hand->SetPosition(start);
    // The old sequence must end first, or two would move the same hand.
    KillDrag();
    ObjectRef<RectTransform> handRef(hand);
    dragSeq = TweenEngine::Current().NewSequence();
    // One loop jumps to the start, waits 0.3 s, moves for 0.6 s and waits 0.3 s, so it takes 1.2
    // s. The jump is needed because the hand ends each loop at the target.
    dragSeq->AppendCallback(
        [handRef, start]
        {
            if (RectTransform* h = handRef.Get())
            {
                h->SetPosition(start);
            }
        });
    dragSeq->AppendInterval(UIGuide::DragWait);
    dragSeq->Append(TweenEngine::Current().To<Vector3>(
        [handRef, start] { return handRef ? handRef->Position() : start; },
        [handRef](const Vector3& v)
        {
            if (RectTransform* h = handRef.Get())
            {
                h->SetPosition(v);
            }
        },
        end, UIGuide::DragMove));
    dragSeq->AppendInterval(UIGuide::DragWait);
    // -1 repeats without end; the demo stops through KillDrag or with the hand's object.
    dragSeq->SetLoops(-1);
    dragSeq->SetLink(hand->GetGameObject());
}

void UIGuidePushTask::RemoveSlotListeners()
{
    for (const SlotListener& listener : m_SlotListeners)
    {
        // The reference is empty once the button is gone with its window, and then there is
        // nothing to remove.
        if (Button* button = listener.Button.Get())
        {
            button->OnClick().RemoveListener(listener.Id);
        }
    }
    m_SlotListeners.clear();
}

void UIGuidePushTask::RegisterSlotListeners()
{
    // Runs on every RefreshMerge, since the board may have been reopened with new buttons.
    // Removing first keeps it to one listener per button.
    RemoveSlotListeners();
    // Takes the board even while it is not visible, unlike the refresh methods.
    UIMainCombine* board = UniWindowHelper::GetWindow<UIMainCombine>();
    if (board == nullptr || board->Comps.mEquipmentGridCompsEquipmentsList.size() < 2)
    {
        return;
    }
    for (std::size_t i = 0; i < 2; ++i)
    {
        Button* button = board->Comps.mEquipmentGridCompsEquipmentsList[i].mBtnBg;
        if (button != nullptr)
        {
            m_SlotListeners.push_back({ObjectRef<Button>(button), button->OnClick().AddListener([this] { RefreshAll(); })});
        }
    }
}

void UIGuidePushTask::RefreshMerge()
{
    RegisterSlotListeners();
    const Cfg::Output::CfgAssignment* row = nullptr;
    bool complete = false;
    UIMainCombine* board = Visible<UIMainCombine>();
    if (board == nullptr || VisibleByName(DungeonsWindow) || VisibleByName(NewLevelWindow) ||
        Visible<UIEquipmentEnhance>() != nullptr || !CurrentTask(row, complete) || complete ||
        row->TaskActionType != Cfg::TaskActionType::EquipmentLevel)
    {
        // The drag hand itself is not hidden here; RefreshEnhance does that when its own hint does
        // not apply either.
        KillDrag();
        Hide(comps.mTransGuideHand1);
        return;
    }
    // Set before the returns below. RefreshEnhance finds the wrong task type next and would
    // otherwise hide the hand chosen here.
    needShow = true;
    // Both hands start hidden, so a path that finds no target shows none.
    Hide(comps.mTransGuideHand1);
    Hide(comps.mTransGuideDrag);
    const Cfg::EquipmentType type = row->EquipmentType;
    // The equipment type's value doubles as the index of its slot in the board's list.
    const auto slotIndex = static_cast<std::size_t>(type);
    UIMainCombineComps& c = board->Comps;
    const Component* slot = slotIndex < c.mEquipmentGridCompsEquipmentsList.size()
                                ? c.mEquipmentGridCompsEquipmentsList[slotIndex].mBtnBg
                                : nullptr;
    // The required type has to be selected and the merge plane open before grids can be pointed
    // at, so the hand first goes to the slot button.
    if (board->SelectingType != type || !Shows(c.mTransPlaneCombine))
    {
        KillDrag();
        PointHand(1, slot);
        return;
    }
    Game::FamilyRef<Game::DataMgrCombine> combineRef;
    const Game::DataMgrCombine* combine = combineRef.WithRecord();
    if (combine == nullptr)
    {
        return;
    }
    const int level = combine->GetCombineGridMaxEquipmentLevel(type);
    auto grid = [board](int index) -> const Component*
    {
        // An index outside the board, such as the -1 of a failed search, gives null, and the
        // callers then show no hand.
        return index >= 0 && index < UIMainCombineComps::GridCount ? board->GetIndexGridItem(index).mEventTBg : nullptr;
    };
    // The best item is still too low, say level 4 with 5 required, so the hint is about getting a
    // higher one: merge a pair, or without a pair open a new item.
    if (level < row->NumRequire)
    {
        const auto pairs = combine->GetCoupleGridIndexs(type, nullptr, true);
        if (pairs.empty())
        {
            KillDrag();
            // -1 means no empty grid is left, so opening an item has no room and the hand goes to
            // the next locked grid. If none is locked either, no hand is shown.
            if (combine->GetGridsEmptyIndex(type) == -1)
            {
                const int locked = combine->GetGridsNextLockGrid(type);
                if (locked != -1)
                {
                    PointHand(1, grid(locked));
                }
            }
            else
            {
                PointHand(1, c.mBtnOpen);
            }
        }
        else if (board->AutoCombineEnable)
        {
            // With auto combine on, the board merges by itself and a drag demo would be out of
            // place.
            KillDrag();
            Hide(comps.mTransGuideDrag);
        }
        else if (const Component* from = grid(pairs[0].first), *to = grid(pairs[0].second); from && to)
        {
            // Only the first pair is shown; the grid update after the merge brings the next one.
            DragDemo(from->GetTransform(), to->GetTransform());
        }
        return;
    }
    if (board->AutoCombineEnable)
    {
        KillDrag();
        return;
    }
    // The level is reached, say 6 with 5 required, so the demo drags that best item from its grid
    // onto the slot.
    const Component* from = grid(combine->GetCombineGridEquipmentLevelIndex(type, level));
    if (from != nullptr && slot != nullptr)
    {
        DragDemo(from->GetTransform(), slot->GetTransform());
    }
}

void UIGuidePushTask::RefreshEnhance()
{
    if (!m_Visible)
    {
        return;
    }
    const Cfg::Output::CfgAssignment* row = nullptr;
    bool complete = false;
    UIMainCombine* board = Visible<UIMainCombine>();
    if (board == nullptr || VisibleByName(DungeonsWindow) || VisibleByName(NewLevelWindow) ||
        !CurrentTask(row, complete) || complete || row->TaskActionType != Cfg::TaskActionType::EquipmentEnhance)
    {
        // When called from RefreshAll, a true needShow means that the merge hint owns these hands.
        if (!needShow)
        {
            KillDrag();
            Hide(comps.mTransGuideHand1);
            Hide(comps.mTransGuideDrag);
        }
        return;
    }
    if (UIEquipmentEnhance* enhance = Visible<UIEquipmentEnhance>())
    {
        const EquipmentEnhanceComps* selected = enhance->SelectingStatsComps;
        // With the enhance window open there are two stages: select the stat the task asks for,
        // then press the button. The select event calls this method again and moves the hand on.
        if (selected == nullptr || selected->StatsType != row->StatsType)
        {
            for (const EquipmentEnhanceComps& stat : enhance->Comps.mEquipmentEnhanceCompsEnhanceList)
            {
                if (stat.StatsType == row->StatsType)
                {
                    PointHand(1, stat.mBtnBg);
                    break;
                }
            }
        }
        else
        {
            PointHand(1, enhance->Comps.mBtnBed);
        }
        return;
    }
    needShow = true;
    PointHand(1, board->Comps.mBtnEnhance);
}

void UIGuidePushTask::RefreshClaimTask()
{
    if (!m_Visible)
    {
        return;
    }
    const Cfg::Output::CfgAssignment* row = nullptr;
    bool complete = false;
    UIMain* main = Visible<UIMain>();
    const Component* button = main != nullptr ? main->Comps.mBtnAssignment : nullptr;
    // The claim hand needs a complete task, while the other three refreshes need an incomplete
    // one.
    if (CurrentTask(row, complete) && complete && Shows(button))
    {
        PointHand(2, button);
    }
    else
    {
        Hide(comps.mTransGuideHand2);
    }
}

void UIGuidePushTask::RefreshShop()
{
    if (!m_Visible)
    {
        return;
    }
    const Cfg::Output::CfgAssignment* row = nullptr;
    bool complete = false;
    UIShop* shop = Visible<UIShop>();
    UIMainTab* tabs = Visible<UIMainTab>();
    if (!CurrentTask(row, complete) || complete || row->TaskActionType != Cfg::TaskActionType::ShopGet ||
        (shop == nullptr && tabs == nullptr))
    {
        Hide(comps.mTransGuideHand3);
        return;
    }
    // Without the shop on screen, the hand leads to its tab in the main bar; the window opening
    // then refreshes the hint.
    if (shop == nullptr)
    {
        const auto& toggles = tabs->Comps.mMainTabTogCompsItemList;
        if (UIMainTab::Tab_Shop < static_cast<int>(toggles.size()))
        {
            PointHand(3, toggles[UIMainTab::Tab_Shop].mBtnTab);
        }
        return;
    }
    UIShopComps& c = shop->Comps;
    // While one of these three pages is shown, the hand goes to mBtntab0 first, and the tab click
    // event runs this method again.
    if (Shows(c.mUISubShopGiftCompsShopPageGift.mGameObject) || Shows(c.mUISubShopSpecialCompsShopPageSpecial.mGameObject) ||
        Shows(c.mUISubShopPageDayWeekCompsShopPageDayWeek.mGameObject))
    {
        PointHand(3, c.mBtntab0);
        return;
    }
    // Index into mShopGetCompsItemList by the props the task wants: a Skill task gives 0 and so
    // the first entry's button. For other props it stays -1 and the hand is left as it is.
    int machine = -1;
    switch (row->PropsType)
    {
        case Cfg::PropsType::Gear:
            machine = 2;
            break;
        case Cfg::PropsType::Skill:
            machine = 0;
            break;
        case Cfg::PropsType::Pet:
            machine = 1;
            break;
        default:
            break;
    }
    if (machine >= 0 && machine < static_cast<int>(c.mShopGetCompsItemList.size()))
    {
        PointHand(3, c.mShopGetCompsItemList[static_cast<std::size_t>(machine)].mItemShopGreenBtnGet35.mGameObject);
    }
}

}  // namespace Ostrand::UI
