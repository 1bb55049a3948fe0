#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

#include <string>

namespace Cfg::Global
{

// One shown text in three languages. Text id 0 stands for no text and has no row.
struct CfgLocalization : ConfigRecord<CfgLocalization, "Global.CfgLocalization">
{
    std::int32_t Id = 0;  // text id
    std::string Chinese;  // simplified Chinese
    std::string English;  // every language other than simplified Chinese and Korean
    std::string Korean;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Chinese", Chinese);
        v("English", English);
        v("Korean", Korean);
    }
};

struct TbLocalization final
    : MapTable<TbLocalization, CfgLocalization, &CfgLocalization::Id, "Global.TbLocalization">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Global

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Global::CfgLocalization)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Global::TbLocalization)
