#include "ui/shell/UIMain.h"

#include "core/events/GuideTaskEvents.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "liveops/AssignmentDiaryMgr.h"
#include "liveops/DataMgrActivity.h"
#include "liveops/FamilyRef.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/StandIn.h"

namespace Ostrand::UI
{

using Game::SystemUnLockMgr;
using UnLockType = Cfg::SystemUnLockType;

void UIMain::OnOpen()
{
    Platform::StandIn("UIMain");
    m_EventGroup.RemoveAll();
    m_EventGroup.Add<Game::SystemUnLockChange>([this](Game::SystemUnLockChange&) { CheckSystemUnLock(); });
    m_EventGroup.Add<Game::UIMainCutAnimEvent>([this](Game::UIMainCutAnimEvent& e) { OnCutAnim(e); });
    CheckSystemUnLock();
}

void UIMain::OnCutAnim(const Game::UIMainCutAnimEvent& message)
{
    if (!message.BeginOrEnd || !message.OnOver)
    {
        return;
    }
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr)
    {
        return;
    }
    engine->Delayed().Call(CutAnimDelay, message.OnOver, true);
}

void UIMain::OnClose()
{
    m_EventGroup.RemoveAll();
}

void UIMain::CheckSystemUnLock()
{
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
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

}  // namespace Ostrand::UI
