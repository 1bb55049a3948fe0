#pragma once

#include "config/ConfigRecord.h"
#include "config/OneRowTable.h"
#include "config/enums/EquipmentType.h"
#include "config/enums/StatsType.h"
#include "config/shared/Item.h"

#include <vector>

namespace Cfg::Global
{

// The starting state of a new player.
struct CfgInitial : ConfigRecord<CfgInitial, "Global.CfgInitial">
{
    std::int32_t InitialLeaderId = 0;    // owned at level 1 and fielded; its head is granted and worn
    std::int32_t InitialGuide = 0;       // put on the list of running guides
    std::vector<Item> InitialResources;  // amounts set, a later entry of an id replacing an earlier
    OrderedMap<StatsType, BigInteger> InitialStats;  // base of each stat; an absent stat has 0
    std::int32_t InitialPickaxe = 0;                 // granted with the first mine map
    std::int32_t MaxPickaxe = 0;                     // base cap of pickaxes
    std::int32_t InitialDrill = 0;
    std::int32_t InitialBomb = 0;
    // Per type, the level of the piece in the first cell of the new merge board (0 or less: none).
    OrderedMap<EquipmentType, std::int32_t> InitialEquipments;

    template <class V>
    void Visit(V& v)
    {
        v("InitialLeaderId", InitialLeaderId);
        v("InitialGuide", InitialGuide);
        v("InitialResources", InitialResources);
        v("InitialStats", InitialStats);
        v("InitialPickaxe", InitialPickaxe);
        v("MaxPickaxe", MaxPickaxe);
        v("InitialDrill", InitialDrill);
        v("InitialBomb", InitialBomb);
        v("InitialEquipments", InitialEquipments);
    }
};

// The fields read through the table: `tables.TbInitial()->InitialLeaderId`, or
// `TbInitial::Instance()->Data().InitialLeaderId`.
struct TbInitial final : OneRowTable<TbInitial, CfgInitial, "Global.TbInitial">
{
    using OneRowTable::OneRowTable;

    // A level for every equipment type, and the props, guide and leader it names exist.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Global

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Global::CfgInitial)
OSTRAND_CONFIG_EXTERN_TABLE(OneRowTable, Cfg::Global::TbInitial)
