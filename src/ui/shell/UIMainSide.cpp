#include "ui/shell/UIMain.h"

#include "core/unlock/SystemUnLockMgr.h"
#include "liveops/AssignmentDiaryMgr.h"
#include "liveops/DataMgrActivity.h"
#include "liveops/FamilyRef.h"
#include "platform/Engine.h"
#include "platform/Log.h"

// Being built: the side buttons and their timers. The diary start of the unlock check is done.
namespace Ostrand::UI
{

using UnLockType = Cfg::SystemUnLockType;

void UIMain::CheckSystemUnLock()
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    Game::FamilyRef<Game::DataMgrActivity> activityRef;
    Game::DataMgrActivity* activity = activityRef.WithRecord();
    if (!unlocks || !activity)
    {
        return;
    }
    const bool activityShows = !unlocks->CheckSystemIsLocked(UnLockType::OqiGrowUp) ||
                               !unlocks->CheckSystemIsLocked(UnLockType::Diary7) ||
                               !unlocks->CheckSystemIsLocked(UnLockType::GameMarket);
    if (!activityShows)
    {
        return;
    }
    if (activity->GetActivityByDiary7EndTime() == 0)
    {
        Platform::Log::Info(DiaryRestartLog);
        activity->StartActivityByDiary7();
    }
    if (!isCreateAssignmentDiaryMgr)
    {
        isCreateAssignmentDiaryMgr = true;
        Platform::Engine* engine = Platform::Engine::Current();
        if (engine && !Game::AssignmentDiaryMgr::Exists())
        {
            engine->Singletons().CreateSingleton<Game::AssignmentDiaryMgr>(0);
        }
    }
}

void UIMain::ArrangeSide() {}
void UIMain::RefOfflineButton() {}
void UIMain::RefFlyChest() {}
void UIMain::RefBattleAccelerate() {}
void UIMain::RefBattleBufferIcon() {}
void UIMain::CheckAssignmentTaskBoom() {}
void UIMain::RefreshTopRankingBtn() {}
void UIMain::OnBtnBattleAccelerateClicked() {}
void UIMain::OnBattleSpeedX2AdReward() {}
void UIMain::OnBattleRunSwitch(bool) {}
void UIMain::StopFlyChest() {}
void UIMain::OnBtnAdBufferClicked() {}
void UIMain::OnBtnOfflineClicked() {}
void UIMain::OnBtnAssignmentBoomClicked() {}
void UIMain::OnBtnAssignmentDayClicked() {}
void UIMain::OnBtnIconMapClicked() {}
void UIMain::OnBtnActivityClicked() {}
void UIMain::OnBtnMailClicked() {}
void UIMain::OnBtnTurntableClicked() {}
void UIMain::OnBtnAutoMergeAdvClicked() {}
void UIMain::OnBtnFirstGiftClicked() {}
void UIMain::OnBtnChapterGiftClicked() {}
void UIMain::OnBtnBlackShopClicked() {}
void UIMain::OnBtnPassCardClicked() {}
void UIMain::OnBtnTROnceClicked() {}
void UIMain::OnBtnTRLoopClicked() {}

}  // namespace Ostrand::UI
