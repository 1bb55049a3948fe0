#pragma once

#include "config/Table.h"
#include "config/TableList.h"
#include "config/TableRegistry.h"

#include <memory>
#include <vector>

namespace Cfg
{

// The registry of all design-data tables. Construction builds every table in registry order from
// its index file (a one-row table also reads its data file), then hands each the registry in the
// same order; data files of the other kinds are read as rows are asked for. A malformed index or
// one-row file stops construction with ConfigFormatError naming the table.
class Tables
{
public:
    Tables(const BufferLoader& indexLoader, const BufferLoader& dataLoader);
    ~Tables();
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    const TableRegistry& Registry() const { return m_Registry; }
    // Every table in registry order.
    const std::vector<std::unique_ptr<Table>>& All() const { return m_Tables; }

    // One accessor per table, named as its class: `tables.TbProps().Get(1)`. Each is defined with
    // its table's code (OSTRAND_CONFIG_TABLE_CODE), so this file needs no table's header.
#define OSTRAND_CONFIG_TABLE_ACCESSOR(ns, table) ns::table& table() const;
    OSTRAND_CONFIG_TABLES(OSTRAND_CONFIG_TABLE_ACCESSOR)
#undef OSTRAND_CONFIG_TABLE_ACCESSOR

private:
    std::vector<std::unique_ptr<Table>> m_Tables;
    TableRegistry m_Registry;
};

}  // namespace Cfg
