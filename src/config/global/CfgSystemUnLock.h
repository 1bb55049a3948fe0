#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Global
{

// One unlock rule. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgSystemUnLock : ConfigRecord<CfgSystemUnLock, "Global.CfgSystemUnLock">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbSystemUnLock final
    : MapTable<TbSystemUnLock, CfgSystemUnLock, &CfgSystemUnLock::Id, "Global.TbSystemUnLock">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Global
