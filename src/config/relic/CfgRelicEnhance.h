#pragma once

#include "config/ConfigRecord.h"
#include "config/TwoKeyTable.h"
#include "config/enums/RelicClass.h"

namespace Cfg::Relic
{

// The price of one relic level in one class. Holds only its key fields yet: the rest of the record is defined
// with its schema.
struct CfgRelicEnhance : ConfigRecord<CfgRelicEnhance, "Relic.CfgRelicEnhance">
{
    RelicClass Class{};
    std::int32_t Level = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Class", Class);
        v("Level", Level);
    }
};

struct TbRelicEnhance final : TwoKeyTable<TbRelicEnhance, CfgRelicEnhance, &CfgRelicEnhance::Class,
                                          &CfgRelicEnhance::Level, "Relic.TbRelicEnhance">
{
    using TwoKeyTable::TwoKeyTable;
};

}  // namespace Cfg::Relic
