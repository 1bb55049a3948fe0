#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

#include <string>

namespace Cfg::Global
{

// One head frame. Head frames are props and are drawn with their prop's icon.
struct CfgHeadBox : ConfigRecord<CfgHeadBox, "Global.CfgHeadBox">
{
    std::int32_t Id = 0;
    std::string ResPath;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("ResPath", ResPath);
    }
};

struct TbHeadBox final : MapTable<TbHeadBox, CfgHeadBox, &CfgHeadBox::Id, "Global.TbHeadBox">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Global

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Global::CfgHeadBox)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Global::TbHeadBox)
