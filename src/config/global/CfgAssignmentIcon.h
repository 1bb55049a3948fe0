#pragma once

#include "config/ConfigRecord.h"
#include "config/TwoKeyTable.h"
#include "config/enums/TaskActionType.h"

#include <string>

namespace Cfg::Global
{

// The icon of a main task by what it counts. Holds only its key fields yet: the rest of the record is defined
// with its schema.
struct CfgAssignmentIcon : ConfigRecord<CfgAssignmentIcon, "Global.CfgAssignmentIcon">
{
    Cfg::TaskActionType TaskActionType{};
    std::string Type2;

    template <class V>
    void Visit(V& v)
    {
        v("TaskActionType", TaskActionType);
        v("Type2", Type2);
    }
};

struct TbAssignmentIcon final
    : TwoKeyTable<TbAssignmentIcon, CfgAssignmentIcon, &CfgAssignmentIcon::TaskActionType,
                  &CfgAssignmentIcon::Type2, "Global.TbAssignmentIcon">
{
    using TwoKeyTable::TwoKeyTable;
};

}  // namespace Cfg::Global
