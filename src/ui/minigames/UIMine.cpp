/*
 * Shows the entries to the mine and to research, each with its button, count and lock overlay.
 * OnCreate binds the buttons, red dots and events, and OnOpen then settles the locks and draws the
 * current state. Between opens, the events keep the counts and the research picture up to date.
 * Releasing the mine scene runs as a routine, started by an event or by closing, and
 * m_UnloadRoutine keeps two from overlapping. OnDestroy undoes what OnCreate registered outside
 * the window.
 */
#include "ui/minigames/UIMine.h"

#include "config/global/CfgInitial.h"
#include "core/data/DataMgrCore.h"
#include "core/events/GrowthEvents.h"
#include "core/events/MineEvents.h"
#include "core/events/PropsEvents.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "liveops/FamilyRef.h"
#include "minigames/DataMgrMine.h"
#include "platform/AssetHandle.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Image.h"
#include "progression/DataMgrReSearch.h"
#include "ui/growth/UIReSearch.h"
#include "ui/minigames/UIMineGame.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::PropsType;
using Cfg::SystemUnLockType;

namespace
{

void Show(Component* part, bool shown)
{
    if (part != nullptr)
    {
        part->GetGameObject().SetActive(shown);
    }
}

// True once the account holds a tile map for the mine. Each link is tested before the next is
// followed, so a missing core, record or mine data counts as no board.
bool HasBoard()
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    const Game::AccountData* record = core ? core->Data() : nullptr;
    return record && record->MineData && record->MineData->TileMapData;
}

}  // namespace

void UIMine::OnCreate()
{
    // These subscriptions last until OnDestroy, not OnClose, so a handler can also run while the
    // window is closed.
    m_Events.Add<Game::UnloadMineSceneInvoke>([this](Game::UnloadMineSceneInvoke&) { UnloadScene(); });
    m_Events.Add<Game::ReSearchStartEvent>(
        [this](Game::ReSearchStartEvent&)
        {
            RefreshResearchPicture();
            RefreshCounts();
        });
    m_Events.Add<Game::ReSearchUpgradeEvent>(
        [this](Game::ReSearchUpgradeEvent&)
        {
            RefreshResearchPicture();
            RefreshCounts();
        });
    // Fires for changes of any item, not just the two shown; RefreshCounts simply reads both
    // again.
    m_Events.Add<Game::PropsNumUpdateEvent>([this](Game::PropsNumUpdateEvent&) { RefreshCounts(); });
    Arrange();
    if (Comps.mItemMineCompsMine.mBtnGo)
        Comps.mItemMineCompsMine.mBtnGo->OnClick().AddListener(
            [] { UniWindowHelper::OpenWindowAsync<UIMineGame>(); });
    if (Comps.mItemMineReSearchReSearch.mBtnGo)
        Comps.mItemMineReSearchReSearch.mBtnGo->OnClick().AddListener(
            [] { UniWindowHelper::OpenWindowAsync<UIReSearch>(); });
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance())
    {
        redDots->AddRedDotNodeView(Game::RedDotMgr::ReSearch,
                                   Comps.mItemMineReSearchReSearch.mRedPointCompsRedPoint.mGameObject);
        redDots->AddRedDotNodeView(Game::RedDotMgr::MineGame,
                                   Comps.mItemMineCompsMine.mRedPointCompsRedPoint.mGameObject);
    }
}

// A layout built from the holder tiles the lock overlays beside their entries' buttons; laid over
// the whole entry they keep a locked entry's button from being pressed, as the drawn layout does.
void UIMine::Arrange()
{
    for (auto [entry, overlay] :
         {std::pair{Comps.mItemMineCompsMine.mGameObject,
                    &Comps.mItemMineCompsMine.mItemMineFrameLockCompsItemMineFrameLock},
          std::pair{Comps.mItemMineReSearchReSearch.mGameObject,
                    &Comps.mItemMineReSearchReSearch.mItemMineFrameLockCompsItemMineFrameLock}})
    {
        if (entry == nullptr || overlay->mGameObject == nullptr)
        {
            continue;
        }
        Transform& node = overlay->mGameObject->GetTransform();
        // Only an overlay lying directly under its entry is rearranged; one placed elsewhere keeps
        // its own layout.
        if (node.Parent() != &entry->GetTransform())
        {
            continue;
        }
        BuiltLayout::Stretch(node, entry->GetTransform());
        // The last sibling is drawn on top and meets the press first, ahead of the button beneath
        // it.
        node.SetAsLastSibling();
        // The overlay needs a graphic to catch presses. A new one is half-transparent black, which
        // dims the entry but leaves it readable; an existing image keeps its color.
        if (overlay->mGameObject->GetComponent<Image>() == nullptr)
        {
            overlay->mGameObject->AddComponent<Image>().SetColor(Color{0, 0, 0, 0.5f});
        }
        overlay->mGameObject->GetComponent<Image>()->SetRaycastTarget(true);
    }
}

void UIMine::OnOpen()
{
    if (ScrollRect* scroll = Comps.mSRectScrollView)
    {
        // Starts at the top, where the normalized position is 1, and glides to the middle at 0.5,
        // which shows that the list can be scrolled.
        scroll->SetVerticalNormalizedPosition(1);
        ObjectRef<ScrollRect> ref(scroll);
        // If the window is reopened within ScrollSeconds, the earlier glide would otherwise fight
        // the new one over the position.
        TweenEngine::Current().Kill(TweenId(static_cast<const void*>(scroll)));
        TweenEngine::Current()
            .Value(1.0f, 0.5f, ScrollSeconds,
                   [ref](float value)
                   {
                       if (ScrollRect* shown = ref.Get())
                           shown->SetVerticalNormalizedPosition(value);
                   })
            ->SetEase(Ease::Linear)
            .SetTarget(static_cast<const void*>(scroll));
    }
    Show(Comps.mItemMineFrameLockCompsSystem1Lock.mTransLock, false);

    // RefreshLock must stand first in the condition: it also updates the overlay, which has to
    // happen even when there is no board. The recovery countdown is checked only for an unlocked
    // mine that has a board.
    if (RefreshLock(Comps.mItemMineCompsMine.mItemMineFrameLockCompsItemMineFrameLock,
                    static_cast<int>(SystemUnLockType::Mine)) &&
        HasBoard())
    {
        Game::FamilyRef<Game::DataMgrMine> mine;
        if (Game::DataMgrMine* data = mine.WithRecord())
            data->CheckMineRecoveryCountDownTime();
    }
    if (RefreshLock(Comps.mItemMineReSearchReSearch.mItemMineFrameLockCompsItemMineFrameLock,
                    static_cast<int>(SystemUnLockType::Research)))
    {
        RefreshResearchPicture();
    }
    RefreshCounts();
}

// Updates the overlay and returns true when the system is open. Without an unlock manager the
// system counts as open. The tip is written only while locked, so an open entry keeps its old text
// under the hidden overlay.
bool UIMine::RefreshLock(ItemMineFrameLockComps& overlay, int unLockType)
{
    std::string tip;
    int guide = 0;
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    const bool locked =
        unlocks && unlocks->CheckSystemIsLocked(static_cast<SystemUnLockType>(unLockType), tip, guide);
    if (overlay.mGameObject)
        overlay.mGameObject->SetActive(locked);
    if (locked && overlay.mTmpLockTip)
        overlay.mTmpLockTip->SetText(tip);
    return !locked;
}

void UIMine::RefreshCounts()
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    if (core == nullptr || core->Data() == nullptr)
        return;
    if (Text* mineNum = Comps.mItemMineCompsMine.mTmpNum)
    {
        BigInteger pickaxes = core->GetPropsNum(PropsType::Pickaxe, 0);
        // Before the board exists the configured starting number is shown instead of the stored
        // one: with InitialPickaxe at 30 and none stored, the entry reads 30.
        if (!HasBoard())
        {
            const auto* initial = Cfg::Global::TbInitial::Instance();
            pickaxes = BigInteger(initial ? initial->Data().InitialPickaxe : 0);
        }
        mineNum->SetText(Format::Composite(CountText, pickaxes.ToString()));
    }
    if (Text* oreNum = Comps.mItemMineReSearchReSearch.mTmpNum)
        oreNum->SetText(Format::Composite(CountText, core->GetPropsNum(PropsType::OreCube, 0).ToString()));
}

// Exactly one of the two pictures is asked to show. Missing research data counts as not running.
void UIMine::RefreshResearchPicture()
{
    Game::FamilyRef<Game::DataMgrReSearch> research;
    const Game::DataMgrReSearch* data = research.WithRecord();
    const bool running = data && data->IsReSearching();
    Show(Comps.mItemMineReSearchReSearch.mAnimResearch, running);
    Show(Comps.mItemMineReSearchReSearch.mTransResearchDanzhu, !running);
}

void UIMine::OnClose()
{
    UnloadScene();
}

// The event and OnClose can both ask for this in quick succession; while one unload is running,
// another request is ignored.
void UIMine::UnloadScene()
{
    Engine* engine = Engine::Current();
    if (engine == nullptr || engine->Routines().IsRunning(m_UnloadRoutine))
        return;
    m_UnloadRoutine = engine->Routines().Start(UnloadSceneRoutine());
}

Routine UIMine::UnloadSceneRoutine()
{
    // Moving the handle out empties the member, so a later run finds nothing and the scene is
    // released once. The local keeps the handle object alive across the wait for the next frame.
    if (std::shared_ptr<AssetHandle> scene = std::move(m_SceneHandle))
    {
        m_SceneHandle.reset();
        scene->Release();
        co_await NextFrame();
    }
}

void UIMine::OnDestroy()
{
    // The manager is reached through a global instance and would otherwise keep views whose nodes
    // go away with this window.
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance())
    {
        redDots->RemoveRedDotView(Game::RedDotMgr::ReSearch);
        redDots->RemoveRedDotView(Game::RedDotMgr::MineGame);
    }
    // The routine belongs to this object and must not resume after it is gone. Release comes
    // before the wait, so stopping it there loses no work.
    if (Engine* engine = Engine::Current())
        engine->Routines().Stop(m_UnloadRoutine);
    m_Events.RemoveAll();
}

}  // namespace Ostrand::UI
