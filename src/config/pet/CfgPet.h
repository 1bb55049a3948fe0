#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Pet
{

// One pet. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgPet : ConfigRecord<CfgPet, "Pet.CfgPet">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbPet final : MapTable<TbPet, CfgPet, &CfgPet::Id, "Pet.TbPet">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Pet
