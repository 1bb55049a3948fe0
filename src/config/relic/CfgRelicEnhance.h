#pragma once

#include "config/ConfigRecord.h"
#include "config/TwoKeyTable.h"
#include "config/enums/RelicClass.h"

#include <vector>

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Relic
{

// The price of one relic level in one class: Cost raises a relic from Level - 1 to Level.
struct CfgRelicEnhance : ConfigRecord<CfgRelicEnhance, "Relic.CfgRelicEnhance">
{
    RelicClass Class{};
    std::int32_t Level = 0;
    BigInteger Cost;  // relic coins

    template <class V>
    void Visit(V& v)
    {
        v("Class", Class);
        v("Level", Level);
        v("Cost", Cost);
    }
};

struct TbRelicEnhance final : TwoKeyTable<TbRelicEnhance, CfgRelicEnhance, &CfgRelicEnhance::Class,
                                          &CfgRelicEnhance::Level, "Relic.TbRelicEnhance">
{
    using TwoKeyTable::TwoKeyTable;

    // Every class prices each level from 2 to its MaxLevel.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Relic

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Relic::CfgRelicEnhance)
OSTRAND_CONFIG_EXTERN_TABLE(TwoKeyTable, Cfg::Relic::TbRelicEnhance)
