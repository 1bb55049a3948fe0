#include "config/global/CfgSound.h"

#include "config/TableChecks.h"

namespace Cfg::Global
{

void TbSound::Check(TableChecks& checks)
{
    // Playing a sound looks its row up by type.
    checks.RowForEveryValue<TbSound>(&CfgSound::Type, "sound", SoundType::None);
}

}  // namespace Cfg::Global
