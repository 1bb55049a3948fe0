#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

namespace Cfg::Output
{

// One system mail. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgMail : ConfigRecord<CfgMail, "Output.CfgMail">
{
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
    }
};

struct TbMail final : MapTable<TbMail, CfgMail, &CfgMail::Id, "Output.TbMail">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Output
