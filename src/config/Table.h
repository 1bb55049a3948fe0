#pragma once

#include "config/ConfigBuffer.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Cfg
{

class TableRegistry;
class TableChecks;

// Maps a table's file name ("global_tbprops") to a buffer over that file's bytes.
using BufferLoader = std::function<ConfigBuffer(const std::string& fileName)>;

enum class TableKind
{
    Map,
    TwoKey,
    DualIndex,
    OneRow,
};

// What every table kind shares, for the registry.
class Table
{
public:
    virtual ~Table() = default;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // The registry key, the namespace without the common root, a point and the class name.
    virtual std::string_view Key() const = 0;
    // Keeps the registry for resolving rows read later; a one-row table resolves its record now.
    virtual void CacheTables(const TableRegistry& registry) = 0;
    // Every row in index order, one line each with every stored field as Name=value, for checking
    // data by eye (ostrand-tables dump).
    virtual void DumpRows(std::string& out) = 0;

protected:
    Table() = default;
};

// The file name of a table: its registry key in lower case, the point made an underscore.
std::string TableFileName(std::string_view registryKey);

// The loaded table of a class, for rules that reach design data through the loaded tables.
template <class T>
T& LoadedTable()
{
    if (T* table = T::Instance())
        return *table;
    throw std::logic_error(std::string(T::TableKey) + " is not loaded");
}

}  // namespace Cfg

// Below each table class, outside its namespace: the code of the table's base class is compiled
// once, in the table's own source file (OSTRAND_CONFIG_TABLE_CODE in TableCode.h), and only used
// here. `kind` is the base class template: MapTable, TwoKeyTable, DualIndexTable or OneRowTable.
#define OSTRAND_CONFIG_EXTERN_TABLE(kind, table) \
    extern template class Cfg::kind<OSTRAND_CONFIG_##kind##_ARGS(table)>;
