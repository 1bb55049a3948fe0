#pragma once

#include "config/ConfigRecord.h"
#include "config/TwoKeyTable.h"
#include "config/enums/TaskActionType.h"

#include <string>

namespace Cfg::Global
{

// The icon of a main task by what it counts. Type2 is the member name of the task's sub-kind
// (a props kind, stage type or equipment type) or empty, compared as exact text.
struct CfgAssignmentIcon : ConfigRecord<CfgAssignmentIcon, "Global.CfgAssignmentIcon">
{
    Cfg::TaskActionType TaskActionType{};
    std::string Type2;
    std::string IconPath;

    template <class V>
    void Visit(V& v)
    {
        v("TaskActionType", TaskActionType);
        v("Type2", Type2);
        v("IconPath", IconPath);
    }
};

struct TbAssignmentIcon final
    : TwoKeyTable<TbAssignmentIcon, CfgAssignmentIcon, &CfgAssignmentIcon::TaskActionType,
                  &CfgAssignmentIcon::Type2, "Global.TbAssignmentIcon">
{
    using TwoKeyTable::TwoKeyTable;
};

}  // namespace Cfg::Global

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Global::CfgAssignmentIcon)
OSTRAND_CONFIG_EXTERN_TABLE(TwoKeyTable, Cfg::Global::TbAssignmentIcon)
