/*
 * Connects the side menu's five entries to the windows they open and keeps the lock marks and
 * badges current. Arrange runs once at creation, before the click listeners are attached, and
 * restacks the panel only when the layout came flat. Each opening plays the pop, refreshes the
 * marks and hands the two badge nodes to the red-dot manager; closing takes them back. Clicks on
 * decoration, ranking and mail pass through TipWhenLocked first, which asks the same unlock
 * manager the marks are drawn from.
 */
#include "ui/shell/UIMenu.h"

#include <string>

#include "core/events/UIControlEvents.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/events/UIMail.h"
#include "ui/events/UIProgressRanking.h"
#include "ui/events/UISetting.h"
#include "ui/hero/UIPlayerDeco.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UIPowerModel.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using UnLockType = Cfg::SystemUnLockType;

namespace
{

// Without an unlock manager everything counts as open, here as in TipWhenLocked, so a mark and its
// click agree.
bool IsLocked(UnLockType type)
{
    Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    return unlocks && unlocks->CheckSystemIsLocked(type);
}

}  // namespace

void UIMenu::OnCreate()
{
    Arrange();
    Comps.mOBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
    // Settings has no lock and opens over the menu, which stays open beneath it.
    Comps.mBtnSetting->OnClick().AddListener([] { UniWindowHelper::OpenWindowAsync<UISetting>(); });
    Comps.mBtnPlayerDeco->OnClick().AddListener([this] { OnBtnPlayerDecoClicked(); });
    Comps.mBtnRanking->OnClick().AddListener([this] { OnBtnRankingClicked(); });
    Comps.mBtnMail->OnClick().AddListener([this] { OnBtnMailClicked(); });
    Comps.mBtnPower->OnClick().AddListener([this] { OnBtnPowerClicked(); });
}

// A layout built from the holder makes the close button the whole screen and lays the rest out
// flat: stack the five entries in the panel that pops, each with its lock mark and badge in its
// corner, so a tap beside the panel closes the menu.
void UIMenu::Arrange()
{
    GameObject& panel = *Panel();
    // Both signs must hold: the close button is the panel object itself, and the root still lies
    // flat in it. Otherwise the tree is left as it was loaded.
    if (&Comps.mOBtnClose->GetGameObject() != &panel || !BuiltLayout::IsFlat(*Comps.mTransroot, panel.GetTransform()))
    {
        return;
    }
    BuiltLayout::Nest(*Comps.mTransroot, panel.GetTransform(), {0.6f, 0.3f}, {0.95f, 0.8f});
    Component* entries[] = {Comps.mBtnSetting, Comps.mBtnPlayerDeco, Comps.mBtnRanking, Comps.mBtnMail,
                            Comps.mBtnPower};
    // Five entries give rows of 0.2, with a tenth of a row left free above and below each. The
    // first spans 0.82 to 0.98 of the root's height, the last 0.02 to 0.18.
    const float row = 1.0f / float(std::size(entries));
    for (size_t i = 0; i < std::size(entries); ++i)
    {
        const float top = 1.0f - row * float(i);
        BuiltLayout::Nest(*entries[i], *Comps.mTransroot, {0.05f, top - row * 0.9f}, {0.95f, top - row * 0.1f});
    }
    const Vector2 corner{0.8f, 0.6f}, cornerMax{1, 1};
    BuiltLayout::Nest(*Comps.mTransDecoLock, *Comps.mBtnPlayerDeco, {0, 0.6f}, {0.2f, 1});
    BuiltLayout::Nest(*Comps.mRedPointCompsPlayerDeco.mGameObject->GetRectTransform(), *Comps.mBtnPlayerDeco, corner, cornerMax);
    BuiltLayout::Nest(*Comps.mTransRankingLock, *Comps.mBtnRanking, {0, 0.6f}, {0.2f, 1});
    BuiltLayout::Nest(*Comps.mTransMailLock, *Comps.mBtnMail, {0, 0.6f}, {0.2f, 1});
    BuiltLayout::Nest(*Comps.mRedPointCompsMailRed.mGameObject->GetRectTransform(), *Comps.mBtnMail, corner, cornerMax);
    // The marks lie on top of their buttons. With raycasts off, a tap on a mark still reaches the
    // button, whose handler then shows the lock's tip. A mark without an image is passed over.
    for (Component* mark : {static_cast<Component*>(Comps.mTransDecoLock), static_cast<Component*>(Comps.mTransRankingLock),
                            static_cast<Component*>(Comps.mTransMailLock)})
    {
        if (Image* image = mark->GetGameObject().GetComponent<Image>())
        {
            image->SetRaycastTarget(false);
        }
    }
}

void UIMenu::OnOpen()
{
    UniWindowHelper::PlayWindowAnim(true, &Comps.mTransroot->GetTransform());
    CheckSystemUnLock();
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance())
    {
        // Registered at each opening under the same two keys that OnClose removes; keep both lists
        // in step when adding a badge.
        redDots->AddRedDotNodeView(Game::RedDotMgr::PlayerDeco, Comps.mRedPointCompsPlayerDeco.mGameObject);
        redDots->AddRedDotNodeView(Game::RedDotMgr::Mail, Comps.mRedPointCompsMailRed.mGameObject);
    }
}

void UIMenu::OnClose()
{
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance())
    {
        redDots->RemoveRedDotView(Game::RedDotMgr::PlayerDeco);
        redDots->RemoveRedDotView(Game::RedDotMgr::Mail);
    }
}

// Only reads the lock state and sets the marks, so it can be run again whenever a feature unlocks.
void UIMenu::CheckSystemUnLock()
{
    Comps.mTransDecoLock->GetGameObject().SetActive(IsLocked(UnLockType::Decoration));
    Comps.mTransRankingLock->GetGameObject().SetActive(IsLocked(UnLockType::Ranking));
    Comps.mTransMailLock->GetGameObject().SetActive(IsLocked(UnLockType::Mail));
}

bool UIMenu::TipWhenLocked(UnLockType type)
{
    std::string tip;
    int guideIndex = 0;
    Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    // This overload also fills in the tip and a guide index; only the tip is used here.
    if (unlocks && unlocks->CheckSystemIsLocked(type, tip, guideIndex))
    {
        Game::ShowCommonTipsEvent::SendEventMessage(tip);
        return true;
    }
    return false;
}

void UIMenu::OnBtnCloseClicked()
{
    // The window closes in the animation's callback, so the panel pops out before it disappears.
    // The callback captures nothing and so does not depend on this object.
    UniWindowHelper::PlayWindowAnim(false, &Comps.mTransroot->GetTransform(),
                                    [] { UniWindowHelper::CloseWindow<UIMenu>(); });
}

void UIMenu::OnBtnPlayerDecoClicked()
{
    if (TipWhenLocked(UnLockType::Decoration))
    {
        return;
    }
    // The menu is closed at once, without the pop-out, so that it does not stay behind the new
    // window.
    UniWindowHelper::CloseWindow<UIMenu>();
    UniWindowHelper::OpenWindowAsync<UIPlayerDeco>();
}

void UIMenu::OnBtnRankingClicked()
{
    if (TipWhenLocked(UnLockType::Ranking))
    {
        return;
    }
    UniWindowHelper::CloseWindow<UIMenu>();
    UniWindowHelper::OpenWindowAsync<UIProgressRanking>();
}

void UIMenu::OnBtnMailClicked()
{
    if (TipWhenLocked(UnLockType::Mail))
    {
        return;
    }
    // Unlike decoration and ranking, mail opens with the menu left in place.
    UniWindowHelper::OpenWindowAsync<UIMail>();
}

// Power saving has no lock to check; the menu goes before the cover comes up.
void UIMenu::OnBtnPowerClicked()
{
    UniWindowHelper::CloseWindow<UIMenu>();
    UniWindowHelper::OpenWindowAsync<UIPowerModel>();
}

}  // namespace Ostrand::UI
