/*
 * Listens for passed stages from OnCreate until OnDestroy; it counts nothing itself, and a main
 * stage passed while there is no record does nothing at all.
 */
#include "liveops/AssignmentBoomMgr.h"

#include "core/events/BattleEvents.h"

namespace Ostrand::Game
{

void AssignmentBoomMgr::OnCreate(const std::any&)
{
    eventGroup.Add<Battle::StagePassedEvent>(
        [this](Battle::StagePassedEvent& e)
        {
            if (e.StageType != Cfg::StageType::Main)
            {
                return;
            }
            if (DataMgrAssignmentBoom* boom = m_Boom.WithRecord())
            {
                boom->RefAssignmentBoomRedPoint();
            }
        });
}

void AssignmentBoomMgr::OnDestroy()
{
    eventGroup.RemoveAll();
}

}  // namespace Ostrand::Game
