#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"

#include <string>
#include <vector>

namespace Cfg::Global
{

// One head picture that the player can wear, granted with the first gain of its leader.
struct CfgHead : ConfigRecord<CfgHead, "Global.CfgHead">
{
    std::int32_t Id = 0;            // props id of the head
    std::int32_t UnlockLeadId = 0;  // leader id
    std::string ResPath;            // heads are drawn with their prop's icon

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("UnlockLeadId", UnlockLeadId);
        v("ResPath", ResPath);
    }
};

struct TbHead final : MapTable<TbHead, CfgHead, &CfgHead::Id, "Global.TbHead">
{
    using MapTable::MapTable;

    // Every head is a prop of kind Head granted by a leader that exists.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Global

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Global::CfgHead)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Global::TbHead)
