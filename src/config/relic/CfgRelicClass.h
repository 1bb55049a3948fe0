#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/RelicClass.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Relic
{

// One of the seven relic classes; the hero carries one relic of each, the class number being its slot.
struct CfgRelicClass : ConfigRecord<CfgRelicClass, "Relic.CfgRelicClass">
{
    RelicClass Class{};
    std::int32_t MaxLevel = 0;
    std::vector<std::int32_t> Ids;  // the class's relics, in display order
    std::int32_t Name = 0;          // text id
    std::string BgPath;
    std::string IconPath;

    template <class V>
    void Visit(V& v)
    {
        v("Class", Class);
        v("MaxLevel", MaxLevel);
        v("Ids", Ids);
        v("Name", Name);
        v("BgPath", BgPath);
        v("IconPath", IconPath);
    }
};

struct TbRelicClass final : MapTable<TbRelicClass, CfgRelicClass, &CfgRelicClass::Class, "Relic.TbRelicClass">
{
    using MapTable::MapTable;

    // The relics a class lists at most.
    static constexpr std::size_t MaxRelics = 4;

    // Ids name relics, a class lists at most MaxRelics of them, and every class a relic names has its row.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Relic

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Relic::CfgRelicClass)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Relic::TbRelicClass)
