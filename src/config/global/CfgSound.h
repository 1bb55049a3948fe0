#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/SoundType.h"

namespace Cfg::Global
{

// One sound. Holds only its key field yet: the rest of the record is defined with its schema.
struct CfgSound : ConfigRecord<CfgSound, "Global.CfgSound">
{
    SoundType Type{};

    template <class V>
    void Visit(V& v)
    {
        v("Type", Type);
    }
};

struct TbSound final : MapTable<TbSound, CfgSound, &CfgSound::Type, "Global.TbSound">
{
    using MapTable::MapTable;
};

}  // namespace Cfg::Global
