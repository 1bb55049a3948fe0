#include "config/illustrated/CfgPictorialBook.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/global/CfgProps.h"

namespace Cfg::Illustrated
{

void TbPictorialBook::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbPictorialBook>();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        rows[i].LockCfg.CheckRoute(checks, TableKey, i, "LockCfg");
        checks.RowsExist<Global::TbProps, TbPictorialBook>(i, "Ids", rows[i].Ids);
    }
}

}  // namespace Cfg::Illustrated

OSTRAND_CONFIG_TABLE_BUILD_CODE(Illustrated, TbPictorialBook)
