/*
 * Runs a bar of tabs in which selecting one widens its cell, shows its selected look and opens its
 * window, while the other cells shrink and their windows are closed. Button taps and open-tab
 * events meet in OnOpenTab, which refuses while a selection animation runs or the wanted system is
 * locked; an event with a negative index closes every tab instead. OnCreate must shape the layout
 * before anything is scaled, OnOpen then wires buttons, badges and events, and OnClose releases
 * the badges and events. Unlock events also arrive here: they clear lock marks and start what the
 * new system needs, such as a popup, an activity or a refresh of the main screen.
 */
#include "ui/shell/UIMainTab.h"

#include <array>
#include <string>

#include "config/output/CfgAssignmentBoom.h"
#include "core/assets/AssetMgr.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/data/DataMgrFeatures.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/popup/WindowPopupMgr.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "liveops/DataMgrActivity.h"
#include "liveops/DataMgrAssignmentBoom.h"
#include "liveops/DataMgrMail.h"
#include "liveops/DataMgrShop.h"
#include "liveops/FamilyRef.h"
#include "liveops/PassCardMgr.h"
#include "platform/Asset.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/WindowStack.h"
#include "progression/DataMgrOffline.h"
#include "ui/events/UIDaily.h"
#include "ui/growth/UIDungeons.h"
#include "ui/hero/UIPet.h"
#include "ui/hero/UISlimeTab.h"
#include "ui/minigames/UIMine.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UIAutoMergeAdvPack.h"
#include "ui/shop/UIFirstCharge.h"
#include "ui/shop/UIPassCard.h"
#include "ui/shop/UIShop.h"
#include "ui/shop/UIShopPopGift.h"

namespace Ostrand::UI
{

using namespace Platform;
using UnLockType = Cfg::SystemUnLockType;

namespace
{

// The badge node of each tab's red point; tab 2 also shows its ad mark.
constexpr std::array<const char*, UIMainTabComps::TabCount> TabBadges = {
    Game::RedDotMgr::Shop, Game::RedDotMgr::Pet, Game::RedDotMgr::Leader, Game::RedDotMgr::Stage,
    Game::RedDotMgr::Mine,
};

// The lock a tab tests when selected; none for the leader hub unless its skills page is asked for.
std::optional<UnLockType> TabLock(int index, int subIndex)
{
    switch (index)
    {
        case UIMainTab::Tab_Shop: return UnLockType::Shop;
        case UIMainTab::Tab_Pet: return UnLockType::Pet;
        // Sub-page 1 tests the Skill lock, while -1 (a plain tap) or 0 passes with no lock. The
        // explicit std::optional gives both branches of the conditional a common type; a bare enum
        // beside std::nullopt would not compile.
        case UIMainTab::Tab_Slime: return subIndex == 1 ? std::optional(UnLockType::Skill) : std::nullopt;
        case UIMainTab::Tab_Stage: return UnLockType::Stage;
        case UIMainTab::Tab_Mine: return UnLockType::Mine;
        default: return std::nullopt;
    }
}

// Without an unlock manager everything counts as unlocked, which matches how OnOpenTab treats a
// null manager.
bool IsLocked(UnLockType type)
{
    Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    return unlocks && unlocks->CheckSystemIsLocked(type);
}

// The main screen's unlock check, when that screen is open.
void MainCheckSystemUnLock()
{
    if (UIMain* main = UniWindowHelper::GetWindow<UIMain>())
    {
        main->CheckSystemUnLock();
    }
}

// Hands a window to the popup manager by its type name; the request is dropped when there is no
// manager.
void PushWindow(const std::string& name, Platform::UserData userData = {})
{
    if (Game::WindowPopupMgr* popups = Game::WindowPopupMgr::Instance())
    {
        popups->PushWindow(name, std::move(userData));
    }
}

// Showing and hiding on this bar is done by scale: 1 shows a node and 0 hides it while its game
// object stays active.
void SetScale(Transform& transform, float scale)
{
    transform.SetLocalScale({scale, scale, scale});
}

}  // namespace

void UIMainTab::OnCreate()
{
    // Must come before the first Highlight() call. In a built layout the background transform is
    // the bar's own root, so scaling it to 0 before Arrange has made a separate highlight would
    // hide the whole bar.
    Arrange();
    // No tab is selected until one is chosen.
    SetScale(Highlight(), 0);
    for (MainTabTogComps& cell : Comps.mMainTabTogCompsItemList)
    {
        SetScale(*cell.mTransSelect, 0);
    }
    for (int i = 0; i < UIMainTabComps::TabCount; ++i)
    {
        Game::SpriteLoadHelper::LoadSprite(*Comps.mMainTabTogCompsItemList[i].mImgIcon, TabIcons[i], false);
    }
}

// A layout built from the holder lays the cells out flat and makes the bar's root its highlight:
// put the bar along the screen's bottom, each cell under a parent of its own that carries the
// cell's layout element, the close button inside the selected look, and give the highlight a node
// of its own behind the cells.
void UIMainTab::Arrange()
{
    GameObject& panel = *Panel();
    std::vector<MainTabTogComps>& cells = Comps.mMainTabTogCompsItemList;
    // The empty test comes first because the last condition reads cells.front(). A layout that
    // already has its own background node or nested cells is left as it is.
    if (cells.empty() || &Comps.mTransbg->GetGameObject() != &panel ||
        !BuiltLayout::IsFlat(*cells.front().mImgIcon, *Comps.mTransbg))
    {
        return;
    }
    if (RectTransform* rect = panel.GetRectTransform())
    {
        // With a zero size delta the rect equals its anchors: full width, and the lowest tenth of
        // the parent's height.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 0.1f});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
    GameObject& highlight = GameObject::CreateUI("Highlight", &panel.GetTransform());
    m_BuiltHighlight = highlight.GetRectTransform();
    // Siblings draw in order, so being first puts the highlight behind the cells. It starts hidden
    // until a tab is selected.
    highlight.GetTransform().SetAsFirstSibling();
    SetScale(highlight.GetTransform(), 0);
    // Each cell gets an equal share of the bar as anchors. With five cells the share is 0.2, so
    // cell 2 spans 0.4 to 0.6.
    const float width = 1.0f / float(cells.size());
    for (size_t i = 0; i < cells.size(); ++i)
    {
        GameObject& holder = GameObject::CreateUI("Tab_" + std::to_string(i), &panel.GetTransform());
        holder.AddComponent<LayoutElement>().PreferredWidth = UnselectedWidth;
        BuiltLayout::Nest(*holder.GetRectTransform(), panel.GetTransform(), {width * float(i), 0},
                          {width * float(i + 1), 1});
        // With the icon under its holder, CellElement finds the holder's layout element through
        // the icon's parent.
        BuiltLayout::Stretch(*cells[i].mImgIcon, *holder.GetRectTransform());
        // The close button and the selected title belong to the selected look.
        BuiltLayout::Nest(*cells[i].mBtnClose, *cells[i].mTransSelect, {0.5f, 0.5f}, {1, 1});
        BuiltLayout::Nest(*cells[i].mTmpSeletedTitle, *cells[i].mTransSelect, {0, 0}, {1, 0.5f});
        // Only the cell's buttons take taps; the rest of the bar lets them through to the screen.
        cells[i].mImgIcon->SetRaycastTarget(false);
    }
}

// Use this rather than mTransbg when showing or hiding the highlight, since in a built layout
// mTransbg sits on the bar's root and scaling it would affect every cell.
Transform& UIMainTab::Highlight()
{
    return m_BuiltHighlight ? m_BuiltHighlight->GetTransform() : Comps.mTransbg->GetTransform();
}

// Finds the layout element that sets a cell's width. It sits on the icon's parent, or on the
// icon's own object if there is no parent, and is added when missing, so callers can use the
// reference without a null test.
LayoutElement& UIMainTab::CellElement(int index)
{
    GameObject& cell = Comps.mMainTabTogCompsItemList[size_t(index)].mImgIcon->GetGameObject();
    Transform* parent = cell.GetTransform().Parent();
    GameObject& owner = parent ? parent->GetGameObject() : cell;
    LayoutElement* element = owner.GetComponent<LayoutElement>();
    return element ? *element : owner.AddComponent<LayoutElement>();
}

void UIMainTab::OnOpen()
{
    // A bar closed in the middle of a selection could still have the flag set, and OnOpenTab would
    // then ignore taps; each opening starts clear.
    _isAnim = false;
    // OnOpen can run again on the same bar, so old subscriptions and click listeners are removed
    // before new ones are added; otherwise one tap or event would be handled several times.
    eventGroup.RemoveAll();
    for (int i = 0; i < UIMainTabComps::TabCount; ++i)
    {
        MainTabTogComps& cell = Comps.mMainTabTogCompsItemList[size_t(i)];
        cell.mBtnTab->OnClick().RemoveAllListeners();
        // The index is captured by value because the loop variable is gone by the time of a tap.
        // Sub-index -1 with an empty object means no particular page was asked for.
        cell.mBtnTab->OnClick().AddListener([this, i] { OnOpenTab(i, -1, std::any{}); });
        cell.mBtnClose->OnClick().RemoveAllListeners();
        cell.mBtnClose->OnClick().AddListener([this] { CloseAllTab(); });
    }
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance())
    {
        for (int i = 0; i < UIMainTabComps::TabCount; ++i)
        {
            redDots->AddRedDotNodeView(TabBadges[i], Comps.mMainTabTogCompsItemList[size_t(i)].mRedPointCompsRedPoint.mGameObject);
        }
        redDots->AddRedDotNodeView(Game::RedDotMgr::LeaderAd,
                                   Comps.mMainTabTogCompsItemList[Tab_Slime].mRedPointCompsAdRedPoint.mGameObject);
    }
    eventGroup.Add<Game::SystemUnLockChange>([this](Game::SystemUnLockChange& e) { OnSystemUnLockChange(e.SystemUnLockType); });
    eventGroup.Add<Game::OpenMainTabUIEvent>([this](Game::OpenMainTabUIEvent& e) { OnOpenMainTabUIEvent(e); });
    // Unlock events are not received while the bar is closed, so the marks are read afresh from
    // the unlock manager.
    CheckSystemUnLock();
}

// Mirrors OnOpen: a badge registered there must also be removed here, the extra ad badge of the
// leader tab included.
void UIMainTab::OnClose()
{
    eventGroup.RemoveAll();
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance())
    {
        for (const char* badge : TabBadges)
        {
            redDots->RemoveRedDotView(badge);
        }
        redDots->RemoveRedDotView(Game::RedDotMgr::LeaderAd);
    }
}

// A negative index is the request to close everything. The payload object is passed on only
// together with a sub-index; with SubIndex -1 it is replaced by an empty one.
void UIMainTab::OnOpenMainTabUIEvent(Game::OpenMainTabUIEvent& message)
{
    if (message.Index < 0)
    {
        CloseAllTab();
        return;
    }
    OnOpenTab(message.Index, message.SubIndex, message.SubIndex == -1 ? std::any{} : message.Obj);
}

// The refusals come before any change, so a rejected request leaves the current tab, its window
// and the cell widths untouched.
void UIMainTab::OnOpenTab(int index, int subIndex, std::any obj)
{
    if (_isAnim)
    {
        return;
    }
    if (index >= UIMainTabComps::TabCount)
    {
        Log::Warning("UIMainTab: no tab " + std::to_string(index));
        return;
    }
    if (std::optional<UnLockType> lock = TabLock(index, subIndex))
    {
        std::string tip;
        int guideIndex = 0;
        Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
        // When the system is locked the manager fills in the tip, which is shown to the player in
        // place of the tab.
        if (unlocks && unlocks->CheckSystemIsLocked(*lock, tip, guideIndex))
        {
            Game::ShowCommonTipsEvent::SendEventMessage(tip);
            return;
        }
    }
    // One pass both opens and closes. Selecting index 2, for instance, closes the windows of 0 and
    // 1, opens that of 2, then closes those of the tabs after it. Close is requested for the
    // others whether or not they were open.
    for (int i = 0; i < UIMainTabComps::TabCount; ++i)
    {
        MainTabTogComps& cell = Comps.mMainTabTogCompsItemList[size_t(i)];
        LayoutElement& element = CellElement(i);
        if (i == index)
        {
            // The exact comparison works because this code sets the scale to exactly 0 or 1. A tab
            // that is already selected skips the animation and does not raise the flag.
            if (cell.mTransSelect->LocalScale() != Vector3{1, 1, 1})
            {
                _isAnim = true;
                SetScale(Highlight(), 1);
                SetScale(*cell.mTransSelect, 1);
                // The selected cell grows over SelectDuration, while the others drop to their
                // narrow width at once. Further selections are ignored until the completion
                // callback clears the flag, so that callback must stay with the tween.
                Tweens::PreferredSize(element, {SelectedWidth, SelectedHeight}, SelectDuration)
                    ->OnComplete([this] { _isAnim = false; });
            }
            // Outside the scale test on purpose of behaviour: asking for the selected tab again
            // still passes the new sub-index and object to its window.
            OpenUI(i, subIndex, obj);
        }
        else
        {
            SetScale(*cell.mTransSelect, 0);
            element.PreferredWidth = UnselectedWidth;
            CloseUI(i);
        }
    }
}

// Leaves no tab selected. Unlike OnOpenTab it does not test _isAnim, so it also acts during a
// selection animation.
void UIMainTab::CloseAllTab()
{
    SetScale(Highlight(), 0);
    for (int i = 0; i < UIMainTabComps::TabCount; ++i)
    {
        SetScale(*Comps.mMainTabTogCompsItemList[size_t(i)].mTransSelect, 0);
        CellElement(i).PreferredWidth = UnselectedWidth;
        CloseUI(i);
    }
}

// The shop receives both sub-index and object and the slime window the sub-index alone; the other
// windows take no arguments, so values sent for them are dropped here. A tab added here needs its
// counterpart in CloseUI, or its window would stay open when another tab is chosen.
void UIMainTab::OpenUI(int index, int subIndex, std::any obj)
{
    switch (index)
    {
        case Tab_Shop: UniWindowHelper::OpenWindowAsync<UIShop>(Platform::UserData{subIndex, std::move(obj)}); break;
        case Tab_Pet: UniWindowHelper::OpenWindowAsync<UIPet>(); break;
        case Tab_Slime: UniWindowHelper::OpenWindowAsync<UISlimeTab>(Platform::UserData{subIndex}); break;
        case Tab_Stage: UniWindowHelper::OpenWindowAsync<UIDungeons>(); break;
        case Tab_Mine: UniWindowHelper::OpenWindowAsync<UIMine>(); break;
        default: break;
    }
}

void UIMainTab::CloseUI(int index)
{
    switch (index)
    {
        case Tab_Shop: UniWindowHelper::CloseWindow<UIShop>(); break;
        case Tab_Pet: UniWindowHelper::CloseWindow<UIPet>(); break;
        case Tab_Slime: UniWindowHelper::CloseWindow<UISlimeTab>(); break;
        case Tab_Stage: UniWindowHelper::CloseWindow<UIDungeons>(); break;
        case Tab_Mine: UniWindowHelper::CloseWindow<UIMine>(); break;
        default: break;
    }
}

void UIMainTab::SetLockMark(int index, bool shown)
{
    // The unlock reactions also run on a bar that was never opened (no cells bound).
    if (size_t(index) < Comps.mMainTabTogCompsItemList.size())
    {
        Comps.mMainTabTogCompsItemList[size_t(index)].mTransLock->GetGameObject().SetActive(shown);
    }
}

void UIMainTab::CheckSystemUnLock()
{
    SetLockMark(Tab_Shop, IsLocked(UnLockType::Shop));
    SetLockMark(Tab_Stage, IsLocked(UnLockType::Stage));
    SetLockMark(Tab_Pet, IsLocked(UnLockType::Pet));
    const bool mineLocked = IsLocked(UnLockType::Mine);
    SetLockMark(Tab_Mine, mineLocked);
    // The leader tab itself never shows a lock, in line with TabLock, where only its skills page
    // is tested.
    SetLockMark(Tab_Slime, false);
    if (!mineLocked)
    {
        // Ahead of the mine game's first open; not waited for.
        if (Game::AssetMgr* assets = Game::AssetMgr::Instance())
        {
            assets->PreCacheAsset<TemplateAsset>(MineGameLayout);
        }
    }
}

// Reacts to one system being unlocked. Tab marks are cleared directly from the event's type
// without asking the manager again. Several cases have braces because C++ forbids jumping to a
// later label past an initialised local.
void UIMainTab::OnSystemUnLockChange(UnLockType type)
{
    switch (type)
    {
        case UnLockType::Shop: SetLockMark(Tab_Shop, false); break;
        case UnLockType::Pet: SetLockMark(Tab_Pet, false); break;
        case UnLockType::Stage: SetLockMark(Tab_Stage, false); break;
        case UnLockType::Mine: SetLockMark(Tab_Mine, false); break;
        case UnLockType::BattleBlessings:
        {
            MainCheckSystemUnLock();
            Game::FamilyRef<Game::DataMgrShop> shopRef;
            if (Game::DataMgrShop* shop = shopRef.WithRecord())
            {
                shop->CheckShopAutoBlessing();
            }
            break;
        }
        case UnLockType::Mail:
        {
            Game::FamilyRef<Game::DataMgrMail> mailRef;
            if (Game::DataMgrMail* mail = mailRef.WithRecord())
            {
                mail->AddMail();
            }
            // Sent after AddMail so that listeners run once the mail has been added; it is sent
            // even when there is no mail record.
            Game::MailChangeEvent::SendEventMessage();
            break;
        }
        case UnLockType::OfflineReward:
        {
            Game::FamilyRef<Game::DataMgrOffline> offlineRef;
            if (Game::DataMgrOffline* offline = offlineRef.WithRecord())
            {
                offline->InitOffline();
            }
            // The button is refreshed after InitOffline, so it follows the offline setup, and only
            // if the main screen is open.
            if (UIMain* main = UniWindowHelper::GetWindow<UIMain>())
            {
                main->RefOfflineButton();
            }
            break;
        }
        case UnLockType::DailyQuest:
        case UnLockType::Turntable:
        case UnLockType::Atlas:
        case UnLockType::BattleSpeedX2:
        case UnLockType::OqiGrowUp:
        case UnLockType::GameMarket:
            MainCheckSystemUnLock();
            break;
        case UnLockType::Diary7:
        {
            Game::FamilyRef<Game::DataMgrActivity> activityRef;
            if (Game::DataMgrActivity* activity = activityRef.WithRecord())
            {
                // Started before the main screen's check, so that the check runs with the activity
                // already begun.
                activity->StartActivityByDiary7();
            }
            MainCheckSystemUnLock();
            break;
        }
        case UnLockType::Daily7:
        {
            Game::DataMgrCore* data = Game::DataMgrCore::Instance();
            // The unlock alone does not bring up the window; the feature data must also agree that
            // it is to be shown.
            if (data && data->Features().IsShowDaily7())
            {
                PushWindow(TypeName<UIDaily>());
            }
            break;
        }
        case UnLockType::Recommendation:
        {
            Game::DataMgrCore* data = Game::DataMgrCore::Instance();
            if (data && data->Features().IsPopShopGiftUI())
            {
                PushWindow(TypeName<UIShopPopGift>());
            }
            break;
        }
        case UnLockType::CatBomb:
        {
            Game::FamilyRef<Game::DataMgrAssignmentBoom> boomRef;
            Game::DataMgrAssignmentBoom* boom = boomRef.WithRecord();
            Cfg::Output::TbAssignmentBoom* table = Cfg::Output::TbAssignmentBoom::Instance();
            // The emptiness test guards front(). The task is started from the table's first row,
            // and its red point is refreshed after that.
            if (boom && table && !table->DataList().empty())
            {
                boom->StartAssignmentBoomTask(*table->DataList().front());
                boom->RefAssignmentBoomRedPoint();
            }
            break;
        }
        case UnLockType::PassCard:
            if (Game::PassCardMgr* pass = Game::PassCardMgr::Instance())
            {
                // Quests are set up before the main screen is checked and the pass window is
                // queued; the last two happen even without a pass manager.
                pass->InitQuest();
            }
            MainCheckSystemUnLock();
            PushWindow(TypeName<UIPassCard>());
            break;
        case UnLockType::FlyChest:
            if (UIMain* main = UniWindowHelper::GetWindow<UIMain>())
            {
                main->RefFlyChest();
            }
            break;
        case UnLockType::PremiumMergeCard: PushWindow(TypeName<UIAutoMergeAdvPack>()); break;
        case UnLockType::FirstCharge: PushWindow(TypeName<UIFirstCharge>()); break;
        default: break;
    }
    // Reached after every case, including types with no reaction of their own, because the cases
    // leave by break and not by return.
    Game::FamilyRef<Game::DataMgrMail> mailRef;
    if (Game::DataMgrMail* mail = mailRef.WithRecord())
    {
        mail->RefMailRedPoint();
    }
}

}  // namespace Ostrand::UI
