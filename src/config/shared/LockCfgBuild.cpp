/*
 * Checks that the ids in a lock lead to existing rows, reporting under the table, row and field
 * path the caller passes in.
 */
#include "config/shared/LockCfg.h"

#include "config/TableChecks.h"

namespace Cfg
{

void LockCfg::CheckRoute(TableChecks& checks, std::string_view ownTable, std::size_t row,
                         const std::string& field) const
{
    checks.RowExists(ownTable, row, field + ".FrontId", ownTable, FrontId);
    CheckUnlocker(checks, ownTable, row, field);
}

void LockCfg::CheckUnlocker(TableChecks& checks, std::string_view ownTable, std::size_t row,
                            const std::string& field) const
{
    // Picks the table by lock type; other types return early, with LockParams left unread.
    std::string_view unlocker;
    if (LockType == Cfg::LockType::Ad)
        unlocker = "Output.TbAdConfig";
    else if (LockType == Cfg::LockType::Pay || LockType == Cfg::LockType::Package)
        unlocker = "Purchase.TbShopItem";
    else
        return;
    // The empty test must come before LockParams[0] is read. For field "LockCfg", a bad id is
    // reported at "LockCfg.LockParams[0]".
    if (LockParams.empty())
        checks.Problem(ownTable, row, field + ".LockParams",
                       "an unlock by " + EnumToString(LockType) + " needs its " +
                           (LockType == Cfg::LockType::Ad ? "ad configuration" : "shop item") +
                           " in LockParams[0]");
    else
        checks.RowExists(ownTable, row, field + ".LockParams[0]", unlocker, LockParams[0]);
}

}  // namespace Cfg
