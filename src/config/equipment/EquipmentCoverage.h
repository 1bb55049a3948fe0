#pragma once

#include "config/EnumTraits.h"
#include "config/TableChecks.h"
#include "config/enums/EquipmentType.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Cfg::Equipment
{

// A row key of the equipment tables: the type and a level or board position.
using EquipmentKey = std::pair<EquipmentType, std::int32_t>;

// Every type of equipment at each of the given levels.
inline std::set<EquipmentKey> EveryTypeAt(const std::vector<std::int32_t>& levels)
{
    std::set<EquipmentKey> keys;
    for (EquipmentType type : EnumValues<EquipmentType>)
        for (std::int32_t level : levels)
            keys.emplace(type, level);
    return keys;
}

// Reports each required key that no row holds; `second` names the key's level or position member.
template <class Table, class Record = typename Table::RecordType>
void RequireKeys(TableChecks& checks, std::int32_t Record::*second, const std::set<EquipmentKey>& required,
                 std::string_view why)
{
    std::set<EquipmentKey> held;
    for (const auto& row : checks.Rows<Table>())
        held.emplace(row.Type, row.*second);
    for (const auto& [type, level] : required)
        if (!held.contains({type, level}))
            checks.Problem<Table>("no row (" + EnumToString(type) + ", " + std::to_string(level) +
                                  "): " + std::string(why));
}

}  // namespace Cfg::Equipment
