#pragma once

#include "config/global/CfgCommon.h"

namespace Cfg
{

// Lookups for rules that go on without design data: each answers null while its table is not
// loaded (a rule test without tables, a tool, a start that could not read the package).

// The record of a loaded one-row table.
template <class Table>
const typename Table::RecordType* LoadedRecord()
{
    const Table* table = Table::Instance();
    return table != nullptr ? &table->Data() : nullptr;
}

// A row of a loaded table; also null for a key the table lacks.
template <class Table, class Key>
auto LoadedRow(const Key& key)
{
    auto* table = Table::Instance();
    return table != nullptr ? table->GetOrDefault(key) : nullptr;
}

namespace Global
{

// The game's settings row, read by nearly every rule.
inline const CfgCommon* Common()
{
    return LoadedRecord<TbCommon>();
}

}  // namespace Global

}  // namespace Cfg
