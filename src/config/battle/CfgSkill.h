#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Battle
{

// An active skill (including the leaders' skills and the weapon and shield skills). Holds only its key field
// yet: the rest of the record is defined with its schema.
struct CfgSkill : ConfigRecord<CfgSkill, "Battle.CfgSkill">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbSkill final : MapTable<TbSkill, CfgSkill, &CfgSkill::Id, "Battle.TbSkill">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Battle
