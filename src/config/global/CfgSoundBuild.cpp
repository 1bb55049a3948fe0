#include "config/global/CfgSound.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

namespace Cfg::Global
{

void TbSound::Check(TableChecks& checks)
{
    // Playing a sound looks its row up by type.
    checks.RowForEveryValue<TbSound>(&CfgSound::Type, "sound", SoundType::None);
}

}  // namespace Cfg::Global

OSTRAND_CONFIG_TABLE_BUILD_CODE(Global, TbSound)
