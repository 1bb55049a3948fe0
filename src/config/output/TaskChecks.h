#pragma once

// The builder's checks shared by the task tables: a row no listener would ever move is refused,
// so a chain or a day's list cannot get stuck on its data.

#include <string>

#include "config/EnumTraits.h"
#include "config/TableChecks.h"
#include "config/output/TaskKinds.h"

namespace Cfg::Output::TaskChecks
{

// Why a row judged by the shared progress rule could never complete; empty when it can.
inline std::string NeverCompletes(TaskActionType type, std::optional<int> secondType)
{
    if (!secondType)
        return "the progress rule does not judge " + EnumToString(type) + " rows";
    if (TaskKinds::IsJudged(type, *secondType))
        return {};
    if (type == TaskActionType::ShopGet)
        return "ShopGet counts summon experience only under Gear, Skill or Pet, found " +
               EnumToString(static_cast<PropsType>(*secondType));
    if (type == TaskActionType::Dungeon)
        return "main-stage passes are not counted under Dungeon";
    return "the progress rule does not judge " + EnumToString(type) + " rows";
}

// Ids that run on by one from the first row's, as a chain claimed one row after another needs.
template <class T>
void ConsecutiveIds(TableChecks& checks, int firstId)
{
    const auto& rows = checks.Rows<T>();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const int expected = firstId + static_cast<int>(i);
        if (rows[i].Id != expected)
        {
            checks.Problem<T>(i, "Id",
                              "ids run on by one in row order from " + std::to_string(firstId) + ": expected " +
                                  std::to_string(expected) + ", found " + std::to_string(rows[i].Id));
            return;
        }
    }
}

}  // namespace Cfg::Output::TaskChecks
