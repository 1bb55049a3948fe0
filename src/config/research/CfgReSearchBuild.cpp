#include "config/research/CfgReSearch.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

namespace Cfg::ReSearch
{

void TbReSearch::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbReSearch>();
    for (std::size_t i = 0; i < rows.size(); ++i)
        checks.RowsExist<TbReSearch, TbReSearch>(i, "Condition", rows[i].Condition);
}

}  // namespace Cfg::ReSearch

OSTRAND_CONFIG_TABLE_BUILD_CODE(ReSearch, TbReSearch)
