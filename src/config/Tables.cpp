#include "config/Tables.h"

#include "config/TableCode.h"

namespace Cfg
{

Tables::Tables(const BufferLoader& indexLoader, const BufferLoader& dataLoader)
{
    tables.reserve(ListSize<AllTables>::Value);
    TablesBuild build{tables, registry, indexLoader, dataLoader};
    [&]<class... T>(TypeList<T...>) { (AddTable<T>(build), ...); }(AllTables{});
    for (auto& table : tables)
        NamingTable(TableFileName(table->Key()), [&] { table->CacheTables(registry); });
}

Tables::~Tables() = default;

}  // namespace Cfg
