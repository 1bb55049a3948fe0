#include "config/global/CfgInitial.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/battle/CfgLeader.h"
#include "config/global/CfgGuide.h"
#include "config/shared/ItemChecks.h"

namespace Cfg::Global
{

void TbInitial::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbInitial>();
    if (rows.size() != 1)
        return;
    const CfgInitial& initial = rows[0];
    // Making a new player's merge board reads the level of every type.
    for (EquipmentType type : EnumValues<EquipmentType>)
        if (!initial.InitialEquipments.contains(type))
            checks.Problem<TbInitial>(0, "InitialEquipments", "no level for " + EnumToString(type));
    CheckItemProps<TbInitial>(checks, 0, "InitialResources", initial.InitialResources);
    checks.RowExists<TbGuide, TbInitial>(0, "InitialGuide", initial.InitialGuide);
    checks.RowExists<Battle::TbLeader, TbInitial>(0, "InitialLeaderId", initial.InitialLeaderId);
    // The battle divides by these or stands still without them: a row that gives one gives it non-zero.
    for (StatsType type : {StatsType::SD, StatsType::CG, StatsType::SkillTime, StatsType::ASPD, StatsType::AR,
                           StatsType::MS})
    {
        auto it = initial.InitialStats.find(type);
        if (it != initial.InitialStats.end() && it->second == 0)
            checks.Problem<TbInitial>(0, "InitialStats", EnumToString(type) + " must not be 0");
    }
}

}  // namespace Cfg::Global

OSTRAND_CONFIG_TABLE_BUILD_CODE(Global, TbInitial)
