/*
 * Switches between three page windows from one tab strip. A tab click and the opening of the hub
 * both end in OpenTabUI, which turns away a locked feature, closes the page of lastTabUIIndex,
 * opens the new one by window name and repaints the strip. The tab number indexes the page,
 * feature and red dot arrays, the tab buttons and the children of the strip, so all of them must
 * keep the same order.
 */
#include "ui/growth/UIPictorialBookTab.h"

#include "config/enums/SystemUnLockType.h"
#include "core/events/UIControlEvents.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

constexpr std::array<Cfg::SystemUnLockType, 3> Features{Cfg::SystemUnLockType::DailyQuest,
                                                       Cfg::SystemUnLockType::Atlas,
                                                       Cfg::SystemUnLockType::Turntable};
constexpr std::array<const char*, 3> RedDots{Game::RedDotMgr::AssignmentDay, Game::RedDotMgr::PictorialBook,
                                             Game::RedDotMgr::Turntable};

// Tabs and buttons are read by child position; null for a missing child lets callers skip it
// instead of reading out of range.
Transform* ChildOf(Transform& parent, size_t index)
{
    return index < parent.ChildCount() ? &parent.GetChild(index) : nullptr;
}

}  // namespace

void UIPictorialBookTab::OnCreate()
{
    Arrange();
    Comps.mBtnTabTask->OnClick().AddListener([this] { OpenTabUI(0); });
    Comps.mBtnTabBook->OnClick().AddListener([this] { OpenTabUI(1); });
    Comps.mBtnTabWheel->OnClick().AddListener([this] { OpenTabUI(2); });
    Comps.mBtnClose->OnClick().AddListener([] { UniWindowHelper::CloseWindow<UIPictorialBookTab>(); });
}

// A layout built from the holder is flat: each tab of the strip gets its two looks and its name
// label, each tab button its lock mark as fourth child.
void UIPictorialBookTab::Arrange()
{
    UIPictorialBookTabComps& c = Comps;
    if (!BuiltLayout::IsFlat(*c.mTransbottom, *c.mTransroot))
    {
        return;
    }
    c.mTmptitle->SetRaycastTarget(false);
    // Starting at the present child count adds only the missing tabs: a strip with one child gets
    // Tab1 and Tab2.
    for (size_t i = c.mTransbottom->ChildCount(); i < Pages.size(); ++i)
    {
        GameObject& tab = GameObject::CreateUI("Tab" + std::to_string(i), &c.mTransbottom->GetTransform());
        tab.GetRectTransform()->StretchToParent();
        // The order of creation matters to OpenTabUI, which takes child 0 as the unselected look,
        // 1 as the selected look and 2 as the name.
        GameObject::CreateUI("Normal", &tab.GetTransform()).GetRectTransform()->StretchToParent();
        GameObject::CreateUI("Selected", &tab.GetTransform()).GetRectTransform()->StretchToParent();
        GameObject::CreateUI("Name", &tab.GetTransform()).AddComponent<Text>().SetRaycastTarget(false);
    }
    for (int i = 0; i < static_cast<int>(Pages.size()); ++i)
    {
        Transform& button = TabButton(i)->GetTransform();
        // CheckSystemUnLock takes the child at position 3 as the lock, so a button with one child
        // first gets the hidden fillers Part1 and Part2, then Lock.
        for (size_t k = button.ChildCount(); k < 4; ++k)
        {
            GameObject& part = GameObject::CreateUI(k == 3 ? "Lock" : "Part" + std::to_string(k), &button);
            part.GetRectTransform()->StretchToParent();
            part.SetActive(false);
        }
    }
}

UIButtonSuper* UIPictorialBookTab::TabButton(int index) const
{
    switch (index)
    {
        case 0: return Comps.mBtnTabTask;
        case 1: return Comps.mBtnTabBook;
        default: return Comps.mBtnTabWheel;
    }
}

void UIPictorialBookTab::OnOpen()
{
    AddRed();
    // lastTabUIIndex is not consulted, so a reopened hub follows its user data and not the tab
    // shown last.
    OpenTabUI(UserDatas().Get<int>(0, 0));
    CheckSystemUnLock();
}

void UIPictorialBookTab::OnClose()
{
    SubRed();
    // The page is a window of its own, so the hub has to close it explicitly.
    CloseTabUI(lastTabUIIndex);
}

void UIPictorialBookTab::AddRed()
{
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance())
    {
        redDots->AddRedDotNodeView(RedDots[0], Comps.mRedPointCompsRedPointTask.mGameObject);
        redDots->AddRedDotNodeView(RedDots[1], Comps.mRedPointCompsRedPointBook.mGameObject);
        redDots->AddRedDotNodeView(RedDots[2], Comps.mRedPointCompsRedPointWheel.mGameObject);
    }
}

void UIPictorialBookTab::SubRed()
{
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance())
    {
        for (const char* node : RedDots)
        {
            redDots->RemoveRedDotView(node);
        }
    }
}

void UIPictorialBookTab::CheckSystemUnLock()
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    for (int i = 0; i < static_cast<int>(Pages.size()); ++i)
    {
        if (Transform* lock = ChildOf(TabButton(i)->GetTransform(), 3))
        {
            // Without an unlock manager no lock is shown, which matches OpenTabUI: it then lets
            // every tab through.
            lock->GetGameObject().SetActive(unlocks != nullptr &&
                                            unlocks->CheckSystemIsLocked(Features[static_cast<size_t>(i)]));
        }
    }
}

void UIPictorialBookTab::OpenTabUI(int index)
{
    // An index outside 0 to 2 still runs on: it skips the unlock check, closes the current page,
    // opens none and leaves no tab selected, with the title unchanged.
    const bool known = index >= 0 && index < static_cast<int>(Pages.size());
    if (known)
    {
        if (const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance())
        {
            std::string tip;
            int guide = 0;
            if (unlocks->CheckSystemIsLocked(Features[static_cast<size_t>(index)], tip, guide))
            {
                Game::ShowCommonTipsEvent::SendEventMessage(tip);
                // Returning before anything has changed keeps the current page, lastTabUIIndex and
                // the strip as they were.
                return;
            }
        }
    }
    // The old page must go before lastTabUIIndex is overwritten, as that index is the record of
    // which page to close.
    CloseTabUI(lastTabUIIndex);
    lastTabUIIndex = index;
    if (known)
    {
        UniWindowHelper::OpenWindowAsync(Pages[static_cast<size_t>(index)]);
    }
    Transform& strip = Comps.mTransbottom->GetTransform();
    for (int i = 0; i < static_cast<int>(Pages.size()); ++i)
    {
        Transform* tab = ChildOf(strip, static_cast<size_t>(i));
        if (tab == nullptr)
        {
            continue;
        }
        if (Transform* normal = ChildOf(*tab, 0))
        {
            normal->GetGameObject().SetActive(i != index);
        }
        if (Transform* selected = ChildOf(*tab, 1))
        {
            selected->GetGameObject().SetActive(i == index);
        }
        if (i == index)
        {
            if (Transform* name = ChildOf(*tab, 2))
            {
                if (const Text* label = name->GetGameObject().GetComponent<Text>())
                {
                    Comps.mTmptitle->SetText(label->GetText());
                }
            }
        }
    }
}

void UIPictorialBookTab::CloseTabUI(int index)
{
    // The window is looked up first because lastTabUIIndex is already 0 before any page has been
    // opened.
    if (index >= 0 && index < static_cast<int>(Pages.size()) && UniWindowHelper::HasWindow(Pages[static_cast<size_t>(index)]))
    {
        UniWindowHelper::CloseWindow(Pages[static_cast<size_t>(index)]);
    }
}

}  // namespace Ostrand::UI
