#pragma once

// The code of one table of the registry, compiled in the table's own source file and nowhere else
// (see ConfigRecord.h); Tables.cpp only calls it.
#include "config/ConfigFormatError.h"
#include "config/ConfigRecord.h"
#include "config/Table.h"
#include "config/TableList.h"
#include "config/TableRegistry.h"
#include "config/Tables.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Cfg
{

// What building the tables of the registry gathers, table by table.
struct TablesBuild
{
    std::vector<std::unique_ptr<Table>>& Tables;
    TableRegistry& Registry;
    const BufferLoader& IndexLoader;
    const BufferLoader& DataLoader;
};

// A construction error of one table, as a format error that names the table.
template <class F>
void NamingTable(const std::string& fileName, F&& step)
{
    try
    {
        step();
    }
    catch (const ConfigFormatError& e)
    {
        throw ConfigFormatError(fileName + ": " + (*e.what() ? e.what() : "short read"));
    }
    catch (const std::invalid_argument& e)
    {
        throw ConfigFormatError(fileName + ": " + e.what());
    }
}

// Builds the table of a class from its index file and adds it to the registry.
template <class T>
void AddTable(TablesBuild& build)
{
    NamingTable(T::FileName(),
                [&]
                {
                    auto table = std::make_unique<T>(build.IndexLoader(T::FileName()), build.DataLoader);
                    build.Registry.Add(*table);
                    build.Tables.push_back(std::move(table));
                });
}

#define OSTRAND_CONFIG_EXTERN_ADD_TABLE(ns, table) extern template void AddTable<ns::table>(TablesBuild&);
OSTRAND_CONFIG_TABLES(OSTRAND_CONFIG_EXTERN_ADD_TABLE)
#undef OSTRAND_CONFIG_EXTERN_ADD_TABLE

}  // namespace Cfg

// The operations of a record: ToString, Deserialize, Resolve, TranslateText.
#define OSTRAND_CONFIG_RECORD_CODE(record) template class Cfg::ConfigRecord<record, record::SchemaNameText>;

// The code of a table of the registry: its base class, its construction and its accessor
// Tables::<table>(). `kind` is the base class template, as for OSTRAND_CONFIG_EXTERN_TABLE.
#define OSTRAND_CONFIG_TABLE_CODE(kind, ns, table)                                       \
    template class Cfg::kind<OSTRAND_CONFIG_##kind##_ARGS(Cfg::ns::table)>;              \
    template void Cfg::AddTable<Cfg::ns::table>(Cfg::TablesBuild&);                      \
    Cfg::ns::table& Cfg::Tables::table() const                                           \
    {                                                                                    \
        return static_cast<Cfg::ns::table&>(*m_Tables[Cfg::TableIndex<Cfg::ns::table>]); \
    }
