#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/SystemUnLockConditionType.h"
#include "config/enums/SystemUnLockType.h"

#include <vector>

namespace Cfg::Global
{

// One unlock rule: the features it governs and the condition that opens them. A feature named by
// several rules takes the last of them in index order.
struct CfgSystemUnLock : ConfigRecord<CfgSystemUnLock, "Global.CfgSystemUnLock">
{
    std::int32_t Id = 0;
    std::vector<SystemUnLockType> SystemUnLockTypes;
    std::int32_t NumRequire = 0;  // the least stage id, task id, mine depth or workbench level
    std::int32_t UnlockDay = 0;   // Stage rules: above 1, also wait for this many server days
    std::int32_t LoginDay = 0;    // Stage rules with UnlockDay 1 or less: 2 or more, login days
    std::int32_t SystemName = 0;  // text id
    SystemUnLockConditionType Condition{};

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("SystemUnLockTypes", SystemUnLockTypes);
        v("NumRequire", NumRequire);
        v("UnlockDay", UnlockDay);
        v("LoginDay", LoginDay);
        v("SystemName", SystemName);
        v("Condition", Condition);
    }
};

struct TbSystemUnLock final
    : MapTable<TbSystemUnLock, CfgSystemUnLock, &CfgSystemUnLock::Id, "Global.TbSystemUnLock">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Global

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Global::CfgSystemUnLock)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Global::TbSystemUnLock)
