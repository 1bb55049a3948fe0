#include "config/global/CfgSound.h"

#include "config/TableChecks.h"

#include <algorithm>

namespace Cfg::Global
{

void TbSound::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    // Playing a sound looks its row up by type.
    const auto& rows = checks.Rows<TbSound>();
    for (SoundType type : EnumValues<SoundType>)
        if (type != SoundType::None &&
            std::none_of(rows.begin(), rows.end(), [&](const CfgSound& row) { return row.Type == type; }))
            checks.Problem<TbSound>("no row for the sound " + EnumToString(type));
}

}  // namespace Cfg::Global
