#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/PropsType.h"
#include "config/enums/RarityType.h"

#include <string>

namespace Cfg::Global
{

// One prop: an item or currency the player can hold. A collectable is the row whose Type is its
// kind and whose Index is its id in its own table; a single currency or tool has Index 0.
struct CfgProps : ConfigRecord<CfgProps, "Global.CfgProps">
{
    std::int32_t Id = 0;
    PropsType Type{};
    RarityType Rarity{};
    std::int32_t Name = 0;     // text id
    std::int32_t Desc = 0;     // text id
    std::int32_t GetDesc = 0;  // text id: how to obtain it
    std::string Icon;
    std::int32_t Index = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Type", Type);
        v("Rarity", Rarity);
        v("Name", Name);
        v("Desc", Desc);
        v("GetDesc", GetDesc);
        v("Icon", Icon);
        v("Index", Index);
    }
};

struct TbProps final : MapTable<TbProps, CfgProps, &CfgProps::Id, "Global.TbProps">
{
    using MapTable::MapTable;

    // Index 0 of every currency, tool and ticket the rules address by kind.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Global

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Global::CfgProps)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Global::TbProps)
