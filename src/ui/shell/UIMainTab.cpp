#include "ui/shell/UIMainTab.h"

#include "config/output/CfgAssignmentBoom.h"
#include "core/events/GuideTaskEvents.h"
#include "liveops/DataMgrActivity.h"
#include "liveops/DataMgrAssignmentBoom.h"
#include "liveops/DataMgrMail.h"
#include "liveops/FamilyRef.h"
#include "liveops/PassCardMgr.h"
#include "platform/StandIn.h"
#include "platform/ui/WindowStack.h"
#include "ui/shell/UIMain.h"

namespace Ostrand::UI
{

using UnLockType = Cfg::SystemUnLockType;

namespace
{

// The main screen's unlock check, when that screen is open.
void MainCheckSystemUnLock()
{
    Platform::WindowStack* windows = Platform::WindowStack::Current();
    if (UIMain* main = windows ? windows->GetWindow<UIMain>() : nullptr)
    {
        main->CheckSystemUnLock();
    }
}

}  // namespace

void UIMainTab::OnOpen()
{
    Platform::StandIn("UIMainTab");
    m_EventGroup.RemoveAll();
    m_EventGroup.Add<Game::SystemUnLockChange>([this](Game::SystemUnLockChange& e)
                                               { OnSystemUnLockChange(e.SystemUnLockType); });
}

void UIMainTab::OnClose()
{
    m_EventGroup.RemoveAll();
}

void UIMainTab::OnSystemUnLockChange(UnLockType type)
{
    switch (type)
    {
        case UnLockType::CatBomb:
        {
            Game::FamilyRef<Game::DataMgrAssignmentBoom> boomRef;
            Game::DataMgrAssignmentBoom* boom = boomRef.WithRecord();
            Cfg::Output::TbAssignmentBoom* table = Cfg::Output::TbAssignmentBoom::Instance();
            if (boom && table && !table->DataList().empty())
            {
                boom->StartAssignmentBoomTask(*table->DataList().front());
                boom->RefAssignmentBoomRedPoint();
            }
            break;
        }
        case UnLockType::Diary7:
        {
            Game::FamilyRef<Game::DataMgrActivity> activityRef;
            if (Game::DataMgrActivity* activity = activityRef.WithRecord())
            {
                activity->StartActivityByDiary7();
            }
            MainCheckSystemUnLock();
            break;
        }
        case UnLockType::Mail:
        {
            Game::FamilyRef<Game::DataMgrMail> mailRef;
            if (Game::DataMgrMail* mail = mailRef.WithRecord())
            {
                mail->AddMail();
            }
            break;
        }
        case UnLockType::PassCard:
            if (Game::PassCardMgr* pass = Game::PassCardMgr::Instance())
            {
                pass->InitQuest();
            }
            break;
        case UnLockType::BattleBlessings:
        case UnLockType::DailyQuest:
        case UnLockType::Turntable:
        case UnLockType::Atlas:
        case UnLockType::BattleSpeedX2:
        case UnLockType::OqiGrowUp:
        case UnLockType::GameMarket:
            MainCheckSystemUnLock();
            break;
        default:
            break;
    }
}

}  // namespace Ostrand::UI
