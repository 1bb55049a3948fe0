#pragma once

// The mine tab's screen: two entries, the mine (opens the mining screen) and research (opens the
// research window), each with its count, badge and, while its feature is locked, a lock overlay
// with the unlock hint.

#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::Platform
{
class AssetHandle;
}

namespace Ostrand::UI
{

// The lock overlay of an entry (or the lock frame over the list).
struct ItemMineFrameLockComps
{
    Platform::GameObject* mGameObject = nullptr;
    Platform::RectTransform* mTransLock = nullptr;
    Platform::Text* mTmpLockTip = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransLock", mTransLock);
        v.Field("mTmpLockTip", mTmpLockTip);
    }
};

// A lock frame with one text; part of the layout, not used by the screen.
struct MineFrameLockComps
{
    Platform::GameObject* mGameObject = nullptr;
    Platform::Text* mTmptip = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTmptip", mTmptip);
    }
};

struct ItemMineComps
{
    Platform::GameObject* mGameObject = nullptr;
    Platform::RectTransform* mTransgoblin = nullptr;
    Platform::RectTransform* mAnimMine = nullptr;
    Platform::Text* mTmpNum = nullptr;
    UIButtonSuper* mBtnGo = nullptr;
    Game::RedPointComps mRedPointCompsRedPoint;
    ItemMineFrameLockComps mItemMineFrameLockCompsItemMineFrameLock;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransgoblin", mTransgoblin);
        v.Field("mAnimMine", mAnimMine);
        v.Field("mTmpNum", mTmpNum);
        v.Field("mBtnGo", mBtnGo);
        v.Field("mRedPointCompsRedPoint", mRedPointCompsRedPoint);
        v.Field("mItemMineFrameLockCompsItemMineFrameLock", mItemMineFrameLockCompsItemMineFrameLock);
    }
};

struct ItemMineReSearch
{
    Platform::GameObject* mGameObject = nullptr;
    Platform::RectTransform* mTransbgResearch = nullptr;
    Platform::RectTransform* mAnimResearch = nullptr;         // shown while a research runs
    Platform::RectTransform* mTransResearchDanzhu = nullptr;  // the still picture otherwise
    Platform::Text* mTmpNum = nullptr;
    UIButtonSuper* mBtnGo = nullptr;
    Game::RedPointComps mRedPointCompsRedPoint;
    ItemMineFrameLockComps mItemMineFrameLockCompsItemMineFrameLock;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransbgResearch", mTransbgResearch);
        v.Field("mAnimResearch", mAnimResearch);
        v.Field("mTransResearchDanzhu", mTransResearchDanzhu);
        v.Field("mTmpNum", mTmpNum);
        v.Field("mBtnGo", mBtnGo);
        v.Field("mRedPointCompsRedPoint", mRedPointCompsRedPoint);
        v.Field("mItemMineFrameLockCompsItemMineFrameLock", mItemMineFrameLockCompsItemMineFrameLock);
    }
};

struct UIMineComps
{
    Platform::ScrollRect* mSRectScrollView = nullptr;
    ItemMineFrameLockComps mItemMineFrameLockCompsSystem1Lock;
    ItemMineReSearch mItemMineReSearchReSearch;
    ItemMineComps mItemMineCompsMine;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mSRectScrollView", mSRectScrollView);
        v.Field("mItemMineFrameLockCompsSystem1Lock", mItemMineFrameLockCompsSystem1Lock);
        v.Field("mItemMineReSearchReSearch", mItemMineReSearchReSearch);
        v.Field("mItemMineCompsMine", mItemMineCompsMine);
    }
};

class UIMine final : public Platform::UIWindowOf<UIMineComps>
{
public:
    OSTRAND_WINDOW_ROW(UIMine)

    static constexpr double ScrollSeconds = 0.2;
    static constexpr const char* CountText = "x{0}";

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void Arrange();
    void RefreshCounts();
    void RefreshResearchPicture();
    // Shows the overlay with the unlock hint while the feature is locked; true when unlocked.
    static bool RefreshLock(ItemMineFrameLockComps& overlay, int unLockType);
    void UnloadScene();
    Platform::Routine UnloadSceneRoutine();

    Platform::ListenerGroup m_Events;
    // An additive scene the screen would hold; it loads none itself, so this stays empty.
    std::shared_ptr<Platform::AssetHandle> m_SceneHandle;
    Platform::RoutineHandle m_UnloadRoutine;
};

}  // namespace Ostrand::UI
