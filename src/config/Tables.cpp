/*
 * Builds the tables in two passes over one list: all are constructed first, and only then does
 * each receive the registry, so none is handed a half-filled one.
 */
#include "config/Tables.h"

#include "config/TableCode.h"

namespace Cfg
{

Tables::Tables(const BufferLoader& indexLoader, const BufferLoader& dataLoader)
{
    m_Tables.reserve(ListSize<AllTables>::Value);
    TablesBuild build{m_Tables, m_Registry, indexLoader, dataLoader};
    [&]<class... T>(TypeList<T...>) { (AddTable<T>(build), ...); }(AllTables{});
    for (auto& table : m_Tables)
        NamingTable(TableFileName(table->Key()), [&] { table->CacheTables(m_Registry); });
}

Tables::~Tables() = default;

}  // namespace Cfg
