/*
 * Declares a row type and the table keyed by its Id; Visit hands each field, with its name, to the
 * visitor it is given.
 */
#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

#include <string>

namespace Cfg::Global
{

// One title picture shown under the player's name.
struct CfgPlayerTitle : ConfigRecord<CfgPlayerTitle, "Global.CfgPlayerTitle">
{
    std::int32_t Id = 0;
    std::string ResPath;  // the title sprite

    // A field without a line here never reaches a visitor.
    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("ResPath", ResPath);
    }
};

struct TbPlayerTitle final
    : MapTable<TbPlayerTitle, CfgPlayerTitle, &CfgPlayerTitle::Id, "Global.TbPlayerTitle">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Global

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Global::CfgPlayerTitle)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Global::TbPlayerTitle)
