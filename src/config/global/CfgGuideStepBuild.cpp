/*
 * Checks the guide step table against itself: each row's NextId is looked up among the ids of the
 * same table.
 */
#include "config/global/CfgGuideStep.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

namespace Cfg::Global
{

void TbGuideStep::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbGuideStep>();
    for (std::size_t i = 0; i < rows.size(); ++i)
        checks.RowExists<TbGuideStep, TbGuideStep>(i, "NextId", rows[i].NextId);
}

}  // namespace Cfg::Global

OSTRAND_CONFIG_TABLE_BUILD_CODE(Global, TbGuideStep)
