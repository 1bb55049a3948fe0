#include "config/Tables.h"

#include "config/AllTables.h"
#include "config/ConfigFormatError.h"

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

}  // namespace

template <class T>
void Tables::Build(const BufferLoader& indexLoader, const BufferLoader& dataLoader)
{
    NamingTable(T::FileName(),
                [&]
                {
                    auto table = std::make_unique<T>(indexLoader(T::FileName()), dataLoader);
                    registry.Add(*table);
                    tables.push_back(std::move(table));
                });
}

Tables::Tables(const BufferLoader& indexLoader, const BufferLoader& dataLoader)
{
    tables.reserve(IndexIn<void>(AllTables{}));
    [&]<class... T>(TypeList<T...>) { (Build<T>(indexLoader, dataLoader), ...); }(AllTables{});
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
