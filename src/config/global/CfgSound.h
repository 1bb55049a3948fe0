#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/SoundGroupType.h"
#include "config/enums/SoundType.h"

#include <string>

namespace Cfg::Global
{

// One sound: the mixer group it plays in, its volume there and its clip.
struct CfgSound : ConfigRecord<CfgSound, "Global.CfgSound">
{
    SoundType Type{};
    SoundGroupType Group{};
    float Volume = 0;
    bool IsConstant = false;  // loaded when the asset cache starts, else on first play
    std::string Path;

    template <class V>
    void Visit(V& v)
    {
        v("Type", Type);
        v("Group", Group);
        v("Volume", Volume);
        v("IsConstant", IsConstant);
        v("Path", Path);
    }
};

struct TbSound final : MapTable<TbSound, CfgSound, &CfgSound::Type, "Global.TbSound">
{
    using MapTable::MapTable;

    // A row for every sound the game plays.
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Global

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Global::CfgSound)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Global::TbSound)
