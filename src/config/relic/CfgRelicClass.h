#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/RelicClass.h"

namespace Cfg::Relic
{

// One of the seven relic classes. Holds only its key field yet: the rest of the record is defined with its
// schema.
struct CfgRelicClass : ConfigRecord<CfgRelicClass, "Relic.CfgRelicClass">
{
    RelicClass Class{};

    template <class V>
    void Visit(V& v)
    {
        v("Class", Class);
    }
};

struct TbRelicClass final : MapTable<TbRelicClass, CfgRelicClass, &CfgRelicClass::Class, "Relic.TbRelicClass">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Relic
