#include "config/Tables.h"

#include "config/AllTables.h"
#include "config/TableParts.h"

#include <stdexcept>
#include <type_traits>

namespace Cfg
{

namespace
{

template <class T, class... List>
constexpr std::size_t IndexIn(TypeList<List...>)
{
    constexpr bool matches[] = {std::is_same_v<T, List>..., false};
    std::size_t index = 0;
    while (index < sizeof...(List) && !matches[index])
        ++index;
    return index;
}

template <class T>
constexpr std::size_t IndexOf = IndexIn<T>(AllTables{});

}  // namespace

Tables::Tables(const BufferLoader& indexLoader, const BufferLoader& dataLoader)
{
    tables.reserve(ListSize<AllTables>::Value);
    TablesBuild build{tables, registry, indexLoader, dataLoader};
    ForEachTablePart([&]<std::size_t Part>() { BuildTablesPart<Part>(build); });
    for (auto& table : tables)
        NamingTable(TableFileName(table->Key()), [&] { table->CacheTables(registry); });
}

Tables::~Tables() = default;

#define OSTRAND_CONFIG_TABLE_ACCESSOR(ns, table)                     \
    ns::table& Tables::table() const                                 \
    {                                                                \
        return static_cast<ns::table&>(*tables[IndexOf<ns::table>]); \
    }
OSTRAND_CONFIG_TABLES(OSTRAND_CONFIG_TABLE_ACCESSOR)
#undef OSTRAND_CONFIG_TABLE_ACCESSOR

}  // namespace Cfg
