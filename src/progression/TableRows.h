#pragma once

#include "config/global/CfgCommon.h"

namespace Ostrand::Game
{

// Lookups the families make into loaded tables; each answers null while its table is not loaded.
namespace TableRows
{

inline const Cfg::Global::CfgCommon* Common()
{
    const auto* table = Cfg::Global::TbCommon::Instance();
    return table ? &table->Data() : nullptr;
}

// Also null for an id the table lacks.
template <class Table>
auto Row(int id)
{
    auto* table = Table::Instance();
    return table ? table->GetOrDefault(id) : nullptr;
}

}  // namespace TableRows

}  // namespace Ostrand::Game
