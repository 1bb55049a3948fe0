#pragma once

// The dungeon list behind tab 3 of the tab bar: a cell per dungeon with its lock, its entries
// left today and the time to the daily reset; a cell opens the dungeon's detail. While a dungeon
// runs, a bar shows its description and a quit button; when the run ends the tab bar comes back
// and, after a won run, the result and the detail wait in the pop-up queue.

#include <vector>

#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::Battle
{
struct CfgDungeonEnter;
}
namespace Ostrand::Battle
{
struct EnterDungeonEvent;
struct QuitDungeonEvent;
}  // namespace Ostrand::Battle
namespace Ostrand::Game
{
struct PropsNumUpdateEvent;
struct SystemUnLockChange;
struct UIDungeonJumpEvent;
}  // namespace Ostrand::Game

namespace Ostrand::UI
{

struct DungeonEnterComps
{
    Platform::Image* mImgBg = nullptr;
    Platform::Text* mTmpTitle = nullptr;
    Platform::RectTransform* mTransKeys = nullptr;
    Platform::Image* mImgKey = nullptr;
    Platform::RectTransform* mTransAd = nullptr;
    Platform::Text* mTmpKey = nullptr;
    UIButtonSuper* mBtnEnter = nullptr;
    Platform::RectTransform* mTransAdEnter = nullptr;
    Platform::RectTransform* mTransLackEnter = nullptr;
    Game::RedPointComps mRedPointCompsItemRedPoint;
    Platform::RectTransform* mTransLock = nullptr;
    Platform::Text* mTmpUnlockTips = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mImgBg", mImgBg);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mTransKeys", mTransKeys);
        v.Field("mImgKey", mImgKey);
        v.Field("mTransAd", mTransAd);
        v.Field("mTmpKey", mTmpKey);
        v.Field("mBtnEnter", mBtnEnter);
        v.Field("mTransAdEnter", mTransAdEnter);
        v.Field("mTransLackEnter", mTransLackEnter);
        v.Field("mRedPointCompsItemRedPoint", mRedPointCompsItemRedPoint);
        v.Field("mTransLock", mTransLock);
        v.Field("mTmpUnlockTips", mTmpUnlockTips);
    }
};

struct UIDungeonsComps
{
    static constexpr int Cells = 4;
    Platform::RectTransform* mTransContent = nullptr;
    std::vector<DungeonEnterComps> mDungeonEnterCompsEnterList;
    Platform::RectTransform* mTransChallenging = nullptr;
    Platform::Text* mTmpCurDesc = nullptr;
    UIButtonSuper* mBtnQuit = nullptr;
    Platform::Text* mTmpReaminTime = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransContent", mTransContent);
        v.Field("mDungeonEnterCompsEnterList", mDungeonEnterCompsEnterList, Cells);
        v.Field("mTransChallenging", mTransChallenging);
        v.Field("mTmpCurDesc", mTmpCurDesc);
        v.Field("mBtnQuit", mBtnQuit);
        v.Field("mTmpReaminTime", mTmpReaminTime);
    }
};

class UIDungeons final : public Platform::UIWindowOf<UIDungeonsComps>
{
public:
    OSTRAND_WINDOW_ROW(UIDungeons)

    static constexpr int RemainTimeTextId = 580002;

    UIDungeons();

    const Cfg::Battle::CfgDungeonEnter* CurDungeon() const { return curCfgDungeonEnter; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void Arrange();
    void AddListeners();
    void RemoveListeners();
    void Refresh(bool isInit);
    void SetRemainTime(int seconds);
    void EnterDungeonInfo();
    void HandleMessage(const Battle::EnterDungeonEvent& message);
    void HandleMessage(const Battle::QuitDungeonEvent& message);
    void HandleMessage(const Game::PropsNumUpdateEvent& message);
    void HandleMessage(const Game::SystemUnLockChange& message);
    void HandleMessage(const Game::UIDungeonJumpEvent& message);
    void OnDungeonQuit(const Battle::QuitDungeonEvent& e);
    void Jump2Dungeon(int index);
    void OnBtnQuitClicked();

    Platform::ListenerGroup eventGroup;
    const Cfg::Battle::CfgDungeonEnter* curCfgDungeonEnter = nullptr;
    Platform::TweenHandle timer;
};

}  // namespace Ostrand::UI
