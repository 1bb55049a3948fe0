/*
 * Keeps the main task chain in the record's AssignmentData: the current row's id, an Enemy count
 * for that row, and stored counts by action and second type. Actions arrive through AddAssignment,
 * which stores the count and announces progress when the current row is of that action.
 * GetTaskActionData turns the record into a (complete, progress) pair; the diary and the grow-up
 * activity use it too, so a change there reaches them as well. ReceiveAssignment moves the chain
 * on once the current row is complete, saves, and then sends the events.
 */
#include "liveops/DataMgrAssignment.h"

#include <optional>
#include <tuple>
#include <vector>

#include "config/EnumTraits.h"
#include "config/global/CfgCommon.h"
#include "config/output/CfgAssignment.h"
#include "config/output/TaskKinds.h"
#include "core/events/GuideTaskEvents.h"
#include "liveops/TaskCounters.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "sdk/SdkEventHelp.h"

namespace Ostrand::Game
{

using Cfg::TaskActionType;
using Cfg::Output::CfgAssignment;
using Cfg::Output::TaskKinds;
using Cfg::Output::TbAssignment;

namespace
{

// The counted actions: their progress is the count stored under (type, second type).
bool IsCounted(TaskActionType type)
{
    return type == TaskActionType::ShopGet || type == TaskActionType::Dungeon || type == TaskActionType::MineTile ||
           type == TaskActionType::UngradeSlime || type == TaskActionType::CombineEquipment;
}

// Actions whose progress is read from the rest of the record: counting them stores nothing.
bool IsReadFromRecord(TaskActionType type)
{
    return type == TaskActionType::Adverture || type == TaskActionType::AttributePoint ||
           type == TaskActionType::ReSearch || type == TaskActionType::EquipmentLevel ||
           type == TaskActionType::EquipmentEnhance;
}

const CfgAssignment* AssignmentRow(int id)
{
    TbAssignment* table = TbAssignment::Instance();
    // Null stands for a missing table as well as a missing id, and ReceiveAssignment uses it to
    // find the end of the chain.
    return table ? table->GetOrDefault(id) : nullptr;
}

}  // namespace

void DataMgrAssignment::SetAssignmentInitialData()
{
    AccountData& data = *Core().Data();
    // An existing chain is left alone, so a second call cannot send the player back to row 1.
    if (data.AssignmentData)
    {
        return;
    }
    AssignmentData& assignment = data.AssignmentData.emplace();
    assignment.Id = 1;
    assignment.Num = 0;
    assignment.Assignments.emplace();
}

// Judges one requirement against the record. Counted actions get a provisional result first, which
// UngradeSlime may replace with a leader's level, and the other actions read their value from
// their own part of the record. A missing account gives (false, 0).
std::pair<bool, int> DataMgrAssignment::GetTaskActionData(int numRequire, TaskActionType taskActionType,
                                                          int enumType) const
{
    const AccountData* data = Core().Data();
    if (!data)
    {
        return {false, 0};
    }
    const AssignmentData* assignment = data->AssignmentData ? &*data->AssignmentData : nullptr;

    bool handled = false;
    bool complete = false;
    int progress = 0;
    if (IsCounted(taskActionType))
    {
        handled = true;
        if (assignment && assignment->Assignments)
        {
            auto list = assignment->Assignments->find(static_cast<int>(taskActionType));
            if (list != assignment->Assignments->end())
            {
                // AddAssignment keeps one entry per second type, so the first match is the count.
                // No entry means 0.
                for (const auto& pair : list->second)
                {
                    if (pair.Key == enumType)
                    {
                        progress = pair.Value;
                        break;
                    }
                }
            }
        }
        complete = progress >= numRequire;
        // A second type 1 to 3 names a dungeon kind (Gem, Coin, Relic), whatever the action: the
        // dungeon stage `numRequire` of that kind has to be passed.
        switch (enumType)
        {
            case 1:
                // Completion comes from the stage here, while progress stays the stored count. The
                // comparison is strict: with numRequire 5, a MaxGemStageId of 5 is not enough and
                // 6 is.
                complete = data->MaxGemStageId > numRequire;
                break;
            case 2:
                complete = data->MaxCoinStageId > numRequire;
                break;
            case 3:
                complete = data->MaxRelicStageId > numRequire;
                break;
            default:
                break;
        }
    }

    if (taskActionType == TaskActionType::ReSearch)
    {
        // The levels of the entries are added up: 3, 4 and 2 give 9, which meets a requirement of
        // 9.
        int sum = 0;
        if (data->ReSearchData)
        {
            for (const auto& [id, level] : *data->ReSearchData)
            {
                sum = TaskCounters::Add(sum, level);
            }
        }
        return {sum >= numRequire, sum};
    }
    if (taskActionType == TaskActionType::EquipmentEnhance)
    {
        // Without an entry the level is 1, so a requirement of 1 is met from the start.
        int level = 1;
        auto entry = data->EquipmentEnhanceLevels.find(static_cast<Cfg::StatsType>(enumType));
        if (entry != data->EquipmentEnhanceLevels.end())
        {
            level = entry->second;
        }
        return {level >= numRequire, level};
    }
    if (taskActionType == TaskActionType::UngradeSlime && enumType > 0)
    {
        // A positive second type is a leader's key here, and that leader's level replaces the
        // counted result. Without such a leader the result worked out above stands.
        auto leader = data->Leaders.find(enumType);
        if (leader != data->Leaders.end())
        {
            const int level = leader->second.Key;
            return {level >= numRequire, level};
        }
        return {complete, progress};
    }
    if (handled)
    {
        return {complete, progress};
    }

    switch (taskActionType)
    {
        case TaskActionType::Adverture:
            // Progress is reported as 0 even when the stage is passed, so it cannot be shown as a
            // stage number. A numRequire of 10 needs MainStageId 11.
            return {data->MainStageId > numRequire, 0};
        case TaskActionType::EquipmentLevel:
        {
            // Equipment without an entry counts as level 0, unlike the enhance level above, which
            // starts at 1.
            int level = 0;
            auto entry = data->Equipments.find(static_cast<Cfg::EquipmentType>(enumType));
            if (entry != data->Equipments.end())
            {
                level = entry->second;
            }
            return {level >= numRequire, level};
        }
        case TaskActionType::Enemy:
        {
            // ReceiveAssignment sets Num back to 0, so it holds what was added since the chain's
            // current row began, whoever asks.
            const int num = assignment ? assignment->Num : 0;
            return {num >= numRequire, num};
        }
        default:
            // A type that gets this far is reported as incomplete, so a claim that depends on it
            // is refused.
            Platform::Log::Error(
                Platform::Format::Composite(UnhandledActionTypeError, Cfg::EnumToString(taskActionType), enumType));
            return {false, 0};
    }
}

std::pair<bool, int> DataMgrAssignment::CheckAssigmentProgress(const CfgAssignment& cfg) const
{
    const std::optional<int> secondType =
        TaskKinds::SecondType(cfg.TaskActionType, cfg.EquipmentType, cfg.StatsType, cfg.PropsType, cfg.StageType);
    if (!secondType)
    {
        return {false, 0};
    }
    return GetTaskActionData(cfg.NumRequire, cfg.TaskActionType, *secondType);
}

bool DataMgrAssignment::IsAssigmentCanContinue(const CfgAssignment& cfg) const
{
    (void)CheckAssigmentProgress(cfg);
    return false;
}

// A row whose type is not of the main chain still fills cfg, isComplete and progress although the
// result is false; with no row found, cfg stays null. The result and cfg thus answer different
// questions: ReceiveAssignment tests the result, AddAssignment tests cfg.
bool DataMgrAssignment::GetAssignment(const CfgAssignment*& cfg, bool& isComplete, int& progress) const
{
    cfg = nullptr;
    isComplete = false;
    progress = 0;
    const AccountData* data = Core().Data();
    const int id = data && data->AssignmentData ? data->AssignmentData->Id : 0;
    cfg = AssignmentRow(id);
    if (!cfg)
    {
        Platform::Log::Warning(Platform::Format::Composite(MissingRowWarning, id));
        return false;
    }
    std::tie(isComplete, progress) = CheckAssigmentProgress(*cfg);
    if (!TaskKinds::IsMainChainType(cfg->TaskActionType))
    {
        Platform::Log::Error(
            Platform::Format::Composite(UnhandledTaskTypeError, Cfg::EnumToString(cfg->TaskActionType)));
        return false;
    }
    return true;
}

bool DataMgrAssignment::ReceiveAssignment()
{
    const CfgAssignment* cfg = nullptr;
    bool isComplete = false;
    int progress = 0;
    if (!GetAssignment(cfg, isComplete, progress) || !isComplete)
    {
        return false;
    }
    AccountData& data = *Core().Data();
    const int oldId = data.AssignmentData->Id;

    // Whole scans over the jump list until one moves nothing; each match moves the candidate, and
    // the list's later entries are compared with the new candidate's row.
    int candidate = oldId + 1;
    const Cfg::Global::TbCommon* common = Cfg::Global::TbCommon::Instance();
    if (common)
    {
        // With jumps A, B and old row 5, let rows 6 to 9 be of types A, B, A, C. The first scan
        // moves the candidate from 6 to 7 on A and to 8 on B, the second moves it to 9 on A, and
        // the third moves nothing, so row 9 comes next.
        const std::vector<TaskActionType>& jumps = common->Data().JumpTaskActionTypes;
        bool stepped = true;
        while (stepped)
        {
            stepped = false;
            for (TaskActionType jump : jumps)
            {
                const CfgAssignment* row = AssignmentRow(candidate);
                if (!row)
                {
                    break;
                }
                if (row->TaskActionType == jump)
                {
                    ++candidate;
                    stepped = true;
                }
            }
            // The break inside the scan may leave stepped true, so this test ends the outer loop
            // once the candidate has run past the table.
            if (!AssignmentRow(candidate))
            {
                break;
            }
        }
    }
    // With no row to move to, the claim is refused before anything changes, so the finished row
    // stays current and keeps its count.
    if (!AssignmentRow(candidate))
    {
        return false;
    }

    if (SdkEventHelp* analytics = SdkEventHelp::Instance())
    {
        analytics->MainTaskReceive();
    }
    // Num belongs to one row and starts again, while the counts in Assignments carry over, so a
    // counted row can be complete as soon as it is reached.
    data.AssignmentData->Id = candidate;
    data.AssignmentData->Num = 0;
    Core().SaveData(false);

    // Events go out after the record has moved, so a listener that reads the chain finds the new
    // row. isComplete and progress still describe the old row until GetAssignment refills them for
    // the change event.
    AssignmentComplete::SendEventMessage(oldId);
    const CfgAssignment* next = nullptr;
    GetAssignment(next, isComplete, progress);
    AssignmentChange::SendEventMessage(candidate, isComplete, progress);
    return true;
}

void DataMgrAssignment::AddAssignment(TaskActionType taskActionType, int type2, int num)
{
    AccountData* data = Core().Data();
    if (!data)
    {
        return;
    }
    // Actions read from the rest of the record store nothing; the current row may still be of them.
    if (!IsReadFromRecord(taskActionType))
    {
        if (!data->AssignmentData)
        {
            // A record that never had the chain starts it where a new player does.
            SetAssignmentInitialData();
        }
        AssignmentData& assignment = *data->AssignmentData;
        if (taskActionType == TaskActionType::Enemy)
        {
            assignment.Num = TaskCounters::Add(assignment.Num, num);
        }
        else
        {
            if (!assignment.Assignments)
            {
                assignment.Assignments.emplace();
            }
            std::vector<KeyValuePair<int, int>>& list = (*assignment.Assignments)[static_cast<int>(taskActionType)];
            bool found = false;
            for (auto& pair : list)
            {
                if (pair.Key == type2)
                {
                    pair.Value = TaskCounters::Add(pair.Value, num);
                    found = true;
                    break;
                }
            }
            if (!found)
            {
                // Adding an entry just when none matched keeps one per second type, which the
                // lookup in GetTaskActionData depends on.
                list.push_back({type2, num});
            }
        }
        // Counters change often: they ride on the delayed save.
        Core().SaveData(true);
    }

    const CfgAssignment* cfg = nullptr;
    bool isComplete = false;
    int progress = 0;
    // Read after the count is stored, so that the event carries the new progress.
    GetAssignment(cfg, isComplete, progress);
    // The second type is not compared, so a current row of this action with another second type
    // sends its event too.
    if (cfg && cfg->TaskActionType == taskActionType)
    {
        AssignmentChange::SendEventMessage(cfg->Id, isComplete, progress);
    }
}

}  // namespace Ostrand::Game
