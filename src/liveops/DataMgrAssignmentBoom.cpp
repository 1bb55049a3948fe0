/*
 * Runs one timed task at a time, held in the account record as a row id, an end time and two lists
 * of step indexes, one for claims and one for scissors marks. Starting a task fills in the id and
 * the end time, and the row is looked up again by that id whenever its steps are needed. Both
 * marking calls pass the same checks before they append, and the completion call compares the
 * number of claims with the number of steps. An id and an end time of 0 stand for no task.
 */
#include "liveops/DataMgrAssignmentBoom.h"

#include <algorithm>
#include <vector>

#include "config/output/CfgAssignmentBoom.h"
#include "core/events/GuideTaskEvents.h"
#include "core/reddot/RedDotMgr.h"
#include "core/util/TimeHelper.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

using Cfg::Output::CfgAssignmentBoom;
using Cfg::Output::TbAssignmentBoom;

namespace
{

// A list that is absent from the record counts as empty.
bool Contains(const std::optional<std::vector<int>>& list, int value)
{
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

// A missing row has zero steps, so every index fails the range check of the two marking calls.
int StepCount(const CfgAssignmentBoom* cfg)
{
    return cfg ? static_cast<int>(cfg->Rewards.size()) : 0;
}

}  // namespace

void DataMgrAssignmentBoom::InitAssignmentBoom()
{
    AccountData& data = *Core().Data();
    if (!data.AssignmentBoomReceives)
    {
        SetAssignmentBoomInitialData();
    }
    // The test for at least 1 keeps an account without a task from being reset and saved again at
    // every load.
    if (data.AssignmentBoomTaskEndTime >= 1 && TimeHelper::GetTimeStamp() >= data.AssignmentBoomTaskEndTime)
    {
        data.AssignmentBoomReceives.emplace();
        data.AssignmentBoomTaskEndTime = 0;
        data.AssignmentBoomTaskStartCfgId = 0;
        Core().SaveData(false);
    }
}

// Overwrites instead of filling gaps: emplace on a filled optional discards the old list, so a
// running task is lost together with its marks.
void DataMgrAssignmentBoom::SetAssignmentBoomInitialData()
{
    AccountData& data = *Core().Data();
    data.AssignmentBoomReceives.emplace();
    data.AssignmentBoomScissors.emplace();
    data.AssignmentBoomTaskEndTime = 0;
    data.AssignmentBoomTaskStartCfgId = 0;
}

// The end time itself is excluded: with an end of 4600 the task is open at 4599 and closed at
// 4600.
bool DataMgrAssignmentBoom::AssignmentBoomTaskIsOpenning() const
{
    const AccountData* data = Core().Data();
    return data && data->AssignmentBoomTaskEndTime >= 0 &&
           TimeHelper::GetTimeStamp() < data->AssignmentBoomTaskEndTime;
}

// Goes by the stored id alone, so a task whose time has run out still gives its row until the id
// is cleared.
const CfgAssignmentBoom* DataMgrAssignmentBoom::GetAssignmentBoomCfg() const
{
    const AccountData* data = Core().Data();
    TbAssignmentBoom* table = TbAssignmentBoom::Instance();
    if (!data || !table || data->AssignmentBoomTaskStartCfgId == 0)
    {
        return nullptr;
    }
    return table->GetOrDefault(data->AssignmentBoomTaskStartCfgId);
}

void DataMgrAssignmentBoom::StartAssignmentBoomTask(const CfgAssignmentBoom& cfg)
{
    AccountData& data = *Core().Data();
    data.AssignmentBoomReceives.emplace();
    data.AssignmentBoomScissors.emplace();
    // TaskTime is added to the timestamp as it is, so both share one unit: a start at 1000 with a
    // TaskTime of 3600 ends at 4600.
    data.AssignmentBoomTaskEndTime = static_cast<int>(TimeHelper::GetTimeStamp() + cfg.TaskTime);
    data.AssignmentBoomTaskStartCfgId = cfg.Id;
    Core().SaveData(false);
}

void DataMgrAssignmentBoom::AssignmentBoomReceive(int index)
{
    AccountData& data = *Core().Data();
    // A stray index (none of the running row's steps) must not count toward completing the task.
    const bool isStep = index >= 0 && index < StepCount(GetAssignmentBoomCfg());
    // Repeats are refused because completion goes by the size of the list, where a second copy of
    // an index would stand in for an unclaimed step.
    if (!AssignmentBoomTaskIsOpenning() || !isStep || Contains(data.AssignmentBoomReceives, index))
    {
        Platform::Log::Error(Platform::Format::Composite(ReceiveError, data.AssignmentBoomTaskStartCfgId));
        return;
    }
    if (!data.AssignmentBoomReceives)
    {
        data.AssignmentBoomReceives.emplace();
    }
    data.AssignmentBoomReceives->push_back(index);
    Core().SaveData(false);
}

void DataMgrAssignmentBoom::AssignmentBoomScissors(int index)
{
    AccountData& data = *Core().Data();
    const bool isStep = index >= 0 && index < StepCount(GetAssignmentBoomCfg());
    // Scissors marks have a list of their own, so a step may be marked before or after its claim,
    // and completion does not look at them.
    if (!AssignmentBoomTaskIsOpenning() || !isStep || Contains(data.AssignmentBoomScissors, index))
    {
        Platform::Log::Error(Platform::Format::Composite(ScissorsError, data.AssignmentBoomTaskStartCfgId));
        return;
    }
    if (!data.AssignmentBoomScissors)
    {
        data.AssignmentBoomScissors.emplace();
    }
    data.AssignmentBoomScissors->push_back(index);
    Core().SaveData(false);
}

void DataMgrAssignmentBoom::AssignmentBoomComplete()
{
    AccountData& data = *Core().Data();
    if (!AssignmentBoomTaskIsOpenning())
    {
        return;
    }
    const std::size_t claimed = data.AssignmentBoomReceives ? data.AssignmentBoomReceives->size() : 0;
    // Comparing sizes is enough because the claim call admits only distinct indexes in range: with
    // 3 steps the list reaches 3 once 0, 1 and 2 are in it. If the row is not found, the step
    // count is 0 and the task ends at once.
    if (claimed < static_cast<std::size_t>(StepCount(GetAssignmentBoomCfg())))
    {
        return;
    }
    data.AssignmentBoomReceives.emplace();
    data.AssignmentBoomScissors.emplace();
    data.AssignmentBoomTaskEndTime = 0;
    data.AssignmentBoomTaskStartCfgId = 0;
    // Sent after the fields are cleared, so a listener that reads the record no longer sees the
    // finished task.
    AssignmentBoomTaskStartEvent::SendEventMessage();
    Core().SaveData(false);
}

void DataMgrAssignmentBoom::RefAssignmentBoomRedPoint()
{
    const AccountData* data = Core().Data();
    RedDotMgr* redDots = RedDotMgr::Instance();
    if (!data || !redDots || !AssignmentBoomTaskIsOpenning())
    {
        return;
    }
    const CfgAssignmentBoom* cfg = GetAssignmentBoomCfg();
    bool claimable = false;
    const int steps = StepCount(cfg);
    for (int i = 0; i < steps && !claimable; ++i)
    {
        // The stage must lie strictly below MainStageId: a step for stage 5 counts once
        // MainStageId is 6. A step with a reward but no TaskStageId entry never lights the badge.
        claimable = static_cast<std::size_t>(i) < cfg->TaskStageId.size() &&
                    cfg->TaskStageId[static_cast<std::size_t>(i)] < data->MainStageId &&
                    !Contains(data->AssignmentBoomReceives, i);
    }
    if (claimable)
    {
        redDots->ShowRedDotNode(RedDotMgr::AssignmentBoom);
    }
    else
    {
        redDots->HideRedDotNode(RedDotMgr::AssignmentBoom);
    }
}

}  // namespace Ostrand::Game
