#pragma once

#include <utility>

#include "config/enums/TaskActionType.h"
#include "core/data/DataMgrFamily.h"

namespace Cfg::Output
{
struct CfgAssignment;
}

namespace Ostrand::Game
{

// The main task chain, and the progress rule it shares with the diary and the grow-up activity.
// A part of DataMgr.
class DataMgrAssignment : public DataMgrFamily
{
public:
    static constexpr const char* MissingRowWarning = "Data.AssignmentData.Id = {0}";
    static constexpr const char* UnhandledTaskTypeError = "未处理的任务类型：{0}";
    static constexpr const char* UnhandledActionTypeError = "未处理的类型 taskActionType={0} | 二级类型={1}";

    // A new player's chain starts at row 1.
    void SetAssignmentInitialData();
    // Nothing to start at load: the chain is read from the record as it is.
    void InitAssignment() {}

    // (complete, progress) of a requirement of `numRequire` of an action narrowed by a second type,
    // read from the record only. Counts are at-least tests, stage ids strictly-above tests.
    std::pair<bool, int> GetTaskActionData(int numRequire, Cfg::TaskActionType taskActionType,
                                           int enumType) const;
    // A main-chain row judged by the rule, with the row field its action is narrowed by.
    std::pair<bool, int> CheckAssigmentProgress(const Cfg::Output::CfgAssignment& cfg) const;
    // Evaluates the row and answers false: no row lets the chain go on by itself.
    bool IsAssigmentCanContinue(const Cfg::Output::CfgAssignment& cfg) const;

    // The current row and its progress. False without a row for the current id, or for a row whose
    // action the chain does not handle (the out values are still filled then).
    bool GetAssignment(const Cfg::Output::CfgAssignment*& cfg, bool& isComplete, int& progress) const;
    // Claims the complete current row and moves to the next one, skipping the rows of the jump
    // types. False, changing nothing, when the row is not complete or the chain has no next row.
    // The caller grants the row's reward.
    bool ReceiveAssignment();
    // Counts an action; announces the current row when it is of that action.
    void AddAssignment(Cfg::TaskActionType taskActionType, int type2, int num);
};

}  // namespace Ostrand::Game
