/*
 * Validates the collection book's rows and invokes the table's build macro. Check goes through the
 * rows once and reports every problem it meets, so one row can yield several. It reads the props
 * table as well, to compare each grouped item's kind with the entry's category through ItemFits,
 * and asks StatFed whether the raised stat has any effect.
 */
#include "config/illustrated/CfgPictorialBook.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/global/CfgProps.h"

#include <algorithm>

namespace Cfg::Illustrated
{

namespace
{

// The book walks only these categories; a row of another kind would take part in nothing.
bool ItemFits(PropsType category, PropsType item)
{
    switch (category)
    {
        case PropsType::Gear:
            // Gear covers two item kinds, so an item whose own Type is Gear does not fit.
            return item == PropsType::Weapon || item == PropsType::Armor;
        case PropsType::Skill:
        case PropsType::Pet:
            return item == category;
        default:
            return false;
    }
}

// The stats the final stats read from the book: ratios (CHD added flat) and flat amounts.
bool StatFed(StatsType type, bool isRatio)
{
    // These three count with either value of isRatio; CHD and ASPDPet count only as ratios, so a
    // flat CHD entry is rejected.
    const bool both = type == StatsType::ATK || type == StatsType::HP || type == StatsType::ASPD;
    return both || (isRatio && (type == StatsType::CHD || type == StatsType::ASPDPet));
}

}  // namespace

void TbPictorialBook::Check(TableChecks& checks)
{
    const auto& rows = checks.Rows<TbPictorialBook>();
    const auto& props = checks.Rows<Global::TbProps>();
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const CfgPictorialBook& row = rows[i];
        row.LockCfg.CheckRoute(checks, TableKey, i, "LockCfg");
        checks.RowsExist<Global::TbProps, TbPictorialBook>(i, "Ids", row.Ids);
        // Items are compared only under a valid category; otherwise ItemFits would refuse each one
        // and bury the real problem.
        if (row.PropsType != PropsType::Gear && row.PropsType != PropsType::Skill &&
            row.PropsType != PropsType::Pet)
        {
            checks.Problem<TbPictorialBook>(i, "PropsType", "the book walks only Gear, Skill and Pet");
        }
        else
        {
            for (std::size_t k = 0; k < row.Ids.size(); ++k)
            {
                auto item = std::find_if(props.begin(), props.end(),
                                         [&](const Global::CfgProps& p) { return p.Id == row.Ids[k]; });
                // An id without a props row is passed over here, since RowsExist was already given
                // the whole list; testing for end() first keeps item from being dereferenced when
                // nothing was found.
                if (item != props.end() && !ItemFits(row.PropsType, item->Type))
                {
                    checks.Problem<TbPictorialBook>(i, "Ids[" + std::to_string(k) + "]",
                                                    "a " + EnumToString(item->Type) + " item in a " +
                                                        EnumToString(row.PropsType) + " entry");
                }
            }
        }
        // The book window shows five items a row and ten rows of a kind.
        if (row.Ids.size() > 5)
        {
            checks.Problem<TbPictorialBook>(i, "Ids", "more than five items; the book shows five a row");
        }
        // Counts the rows of this kind from the first up to and including row i. With twelve Gear
        // rows the last two get 11 and 12, and the test for exactly 11 reports the kind once, at
        // the first row too many.
        const auto sameKind = std::count_if(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                            [&](const CfgPictorialBook& other) { return other.PropsType == row.PropsType; });
        if (sameKind == 11)
        {
            checks.Problem<TbPictorialBook>(i, "PropsType", "an eleventh row of its kind; the book shows ten");
        }
        if (!StatFed(row.StatsType, row.IsRatio))
        {
            checks.Problem<TbPictorialBook>(i, "StatsType",
                                            row.IsRatio
                                                ? "no final stat reads this stat from the book's ratios"
                                                : "no final stat reads this stat from the book's values");
        }
    }
}

}  // namespace Cfg::Illustrated

OSTRAND_CONFIG_TABLE_BUILD_CODE(Illustrated, TbPictorialBook)
