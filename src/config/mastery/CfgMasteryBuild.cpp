#include "config/mastery/CfgMastery.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

namespace Cfg::Mastery
{

void TbMastery::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbMastery>();
    for (std::size_t i = 0; i < rows.size(); ++i)
        checks.RowsExist<TbMastery, TbMastery>(i, "FrontIds", rows[i].FrontIds);
}

}  // namespace Cfg::Mastery

OSTRAND_CONFIG_TABLE_BUILD_CODE(Mastery, TbMastery)
