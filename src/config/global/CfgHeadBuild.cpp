/*
 * Checks each head against two other tables: its Id must name a prop of kind Head, and its
 * UnlockLeadId is looked up among the leaders.
 */
#include "config/global/CfgHead.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/battle/CfgLeader.h"
#include "config/global/CfgProps.h"

#include <unordered_map>

namespace Cfg::Global
{

void TbHead::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbHead>();
    if (rows.empty())
        return;
    // Indexed once so that each head needs a single lookup; emplace keeps the first row if an id
    // repeats.
    std::unordered_map<std::int32_t, PropsType> kinds;
    for (const CfgProps& prop : checks.Rows<TbProps>())
        kinds.emplace(prop.Id, prop.Type);
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        // A head is worn and drawn as its prop.
        auto kind = kinds.find(rows[i].Id);
        // A missing prop and a wrong kind are reported apart, and the leader is checked either
        // way.
        if (kind == kinds.end())
            checks.Problem<TbHead>(i, "Id", "no row " + std::to_string(rows[i].Id) + " in global_tbprops");
        else if (kind->second != PropsType::Head)
            checks.Problem<TbHead>(i, "Id", "props " + std::to_string(rows[i].Id) + " is not of kind Head");
        checks.RowExists<Battle::TbLeader, TbHead>(i, "UnlockLeadId", rows[i].UnlockLeadId);
    }
}

}  // namespace Cfg::Global

OSTRAND_CONFIG_TABLE_BUILD_CODE(Global, TbHead)
