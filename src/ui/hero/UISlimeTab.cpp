/*
 * Runs a strip of five tabs and keeps the window of the chosen one open. Opening the hub and
 * clicking a tab both go through ClickTab, which refuses a locked tab, moves the marker, closes
 * the previous page and opens the new one. The last opened index is the shared state: it tells
 * which page to close and where to return on the next open. A tab's window, red dot, lock and
 * button are matched by index alone, so their orders must agree.
 */
#include "ui/hero/UISlimeTab.h"

#include "core/events/UIControlEvents.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "platform/Log.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using Cfg::SystemUnLockType;
using Platform::Color;

namespace
{

const Color LockedLabel{0.5f, 0.5f, 0.5f, 1};
const Color OpenLabel{1, 1, 1, 1};

constexpr std::array<const char*, UISlimeTab::TabCount> TabRedDots = {
    Game::RedDotMgr::SlimeTabLeader, Game::RedDotMgr::SlimeTabSkill, Game::RedDotMgr::SlimeTabRelic,
    Game::RedDotMgr::SlimeTabMastery, Game::RedDotMgr::SlimeTabTrait};

// The last tab is the default case, so any index outside 0 to 3 lands on it; callers must stay
// within the tab range.
Game::RedPointComps& TabRedPoint(UISlimeTabComps& c, int index)
{
    switch (index)
    {
        case 0: return c.mRedPointCompsSlime;
        case 1: return c.mRedPointCompsSkill;
        case 2: return c.mRedPointCompsRelic;
        case 3: return c.mRedPointCompsMastery;
        default: return c.mRedPointCompsTrait;
    }
}

}  // namespace

// The array is built on each call, so it holds the pointers as they are bound now. An index
// outside 0 to 4 gives null.
UIButtonSuper* UISlimeTabComps::Tab(int index) const
{
    const std::array<UIButtonSuper*, UISlimeTab::TabCount> tabs = {mBtntab0, mBtntab1, mBtntab2, mBtntab3, mBtntab4};
    return index >= 0 && index < UISlimeTab::TabCount ? tabs[size_t(index)] : nullptr;
}

Platform::Text* UISlimeTabComps::Label(int index) const
{
    const std::array<Platform::Text*, UISlimeTab::TabCount> labels = {mTmptab0, mTmptab1, mTmptab2, mTmptab3, mTmptab4};
    return index >= 0 && index < UISlimeTab::TabCount ? labels[size_t(index)] : nullptr;
}

// Tab 0 has no lock node, so null is a normal answer here and callers have to start at 1 or check.
Platform::RectTransform* UISlimeTabComps::Lock(int index) const
{
    const std::array<Platform::RectTransform*, UISlimeTab::TabCount> locks = {
        nullptr, mTranstabSkillLock, mTranstabRemainsLock, mTranstabProficiencyLock, mTranstabSpecialLock};
    return index >= 0 && index < UISlimeTab::TabCount ? locks[size_t(index)] : nullptr;
}

// An empty result means there is no lock to check, both for tab 0 and for an index outside the
// strip.
std::optional<SystemUnLockType> UISlimeTab::TabUnlock(int index)
{
    switch (index)
    {
        case 1: return SystemUnLockType::Skill;
        case 2: return SystemUnLockType::Relic;
        case 3: return SystemUnLockType::MasteryCommon;
        case 4: return SystemUnLockType::Characteristic;
        default: return std::nullopt;
    }
}

void UISlimeTab::OnCreate()
{
    for (int i = 0; i < TabCount; ++i)
    {
        // The index is captured by value, so each button keeps its own number after the loop ends.
        Comps.Tab(i)->OnClick().AddListener([this, i] { ClickTab(i); });
        // The label rides on its button; taps go to the button.
        Comps.Label(i)->SetRaycastTarget(false);
    }
    Comps.mTmpTabSelect->SetRaycastTarget(false);
    // A strip built from the holder: the marker's label goes with the marker.
    if (BuiltLayout::IsFlat(*Comps.mTmpTabSelect, Comps.mGameObject->GetTransform()))
    {
        BuiltLayout::Stretch(*Comps.mTmpTabSelect, *Comps.mTransTabSelect);
    }
}

void UISlimeTab::OnOpen()
{
    InitRedDot();
    CheckSystemUnLock();
    // Raised only around this ClickTab call. OpenTabUI puts the flag into the page's user data
    // during the call, so lowering it afterwards does not change what the page receives, even
    // though it opens asynchronously.
    isFirstOpen = true;
    int index = UserDatas().Get<int>(0, -1);
    if (index == -1)
    {
        index = lastTabUIIndex;
    }
    ClickTab(index);
    isFirstOpen = false;
}

// The last index is kept, so a later open with -1 comes back to the same tab.
void UISlimeTab::OnClose()
{
    ClearRedDot();
    CloseTabUI(lastTabUIIndex);
}

void UISlimeTab::OnDestroy()
{
    ClearRedDot();
}

void UISlimeTab::InitRedDot()
{
    Game::RedDotMgr* redDots = Game::RedDotMgr::Instance();
    if (redDots == nullptr)
    {
        return;
    }
    for (int i = 0; i < TabCount; ++i)
    {
        if (Platform::GameObject* badge = TabRedPoint(Comps, i).mGameObject)
        {
            redDots->AddRedDotNodeView(TabRedDots[size_t(i)], badge);
        }
    }
}

void UISlimeTab::ClearRedDot()
{
    Game::RedDotMgr* redDots = Game::RedDotMgr::Instance();
    if (redDots == nullptr)
    {
        return;
    }
    for (const char* node : TabRedDots)
    {
        redDots->RemoveRedDotView(node);
    }
}

void UISlimeTab::CheckSystemUnLock()
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    // Starts at 1 because tab 0 has neither an unlock type nor a lock node, and both are
    // dereferenced below.
    for (int i = 1; i < TabCount; ++i)
    {
        const bool locked = unlocks != nullptr && unlocks->CheckSystemIsLocked(*TabUnlock(i));
        Comps.Label(i)->SetColor(locked ? LockedLabel : OpenLabel);
        Comps.Lock(i)->GetGameObject().SetActive(locked);
    }
}

// The range and lock checks come before any change, so a refused click leaves the marker, the open
// page and the last index as they were.
void UISlimeTab::ClickTab(int index)
{
    if (index < 0 || index >= TabCount)
    {
        return;
    }
    if (const std::optional<SystemUnLockType> unlock = TabUnlock(index))
    {
        const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
        std::string tip;
        int guide = 0;
        if (unlocks != nullptr && unlocks->CheckSystemIsLocked(*unlock, tip, guide))
        {
            Game::ShowCommonTipsEvent::SendEventMessage(tip);
            return;
        }
    }
    // The marker and the tab buttons share a parent: the marker takes the button's place there.
    Platform::RectTransform& marker = *Comps.mTransTabSelect;
    const UIButtonSuper& tab = *Comps.Tab(index);
    marker.SetLocalPosition(tab.GetTransform().LocalPosition());
    if (const Platform::RectTransform* place = tab.GetGameObject().GetRectTransform())
    {
        // The anchors are copied before the anchored position, which is measured from them.
        marker.SetAnchorMin(place->AnchorMin());
        marker.SetAnchorMax(place->AnchorMax());
        marker.SetSizeDelta(place->SizeDelta());
        marker.SetAnchoredPosition(place->AnchoredPosition());
    }
    Comps.mTmpTabSelect->SetText(Comps.Label(index)->GetText());
    // The old page must close first, while the last index still names it; OpenTabUI overwrites
    // that index. Going from tab 0 to tab 2 closes window 0, stores 2 and opens window 2. Clicking
    // the current tab closes its page and opens it again.
    CloseTabUI(lastTabUIIndex);
    OpenTabUI(index);
}

void UISlimeTab::CloseTabUI(int index)
{
    if (index >= 0 && index < TabCount)
    {
        UniWindowHelper::CloseWindow(TabWindows[size_t(index)]);
    }
}

// Does not check the index, so it relies on ClickTab having done so. The index is stored as soon
// as the open is requested, without waiting for the window.
void UISlimeTab::OpenTabUI(int index)
{
    lastTabUIIndex = index;
    UniWindowHelper::OpenWindowAsync(TabWindows[size_t(index)], Platform::UserData{isFirstOpen});
}

}  // namespace Ostrand::UI
