// The table registry against plain primitive reads of the same bytes: building the registry of a
// 74-table package with 10 000 rows in all (only index files are read), and Get of a cold and of a
// cached row. The registry may cost at most twice the plain loop per row.
#include "config/AllTables.h"
#include "config/ConfigBuffer.h"
#include "config/ConfigWriter.h"
#include "config/RecordWriter.h"
#include "config/TableBuilder.h"
#include "config/Tables.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{

using namespace Cfg;

constexpr int TotalRows = 10000;
constexpr int PropsRows = 2000;

// True for map tables keyed by a 32-bit integer, except the props table. Package writes that one
// itself, and a second write would replace its 2000 rows.
template <class T>
constexpr bool IntKeyedMapTable()
{
    // The test has to be if constexpr, so that KeyType is not looked up in a table of another
    // kind, which need not have one.
    if constexpr (T::Kind == TableKind::Map)
        return std::is_same_v<typename T::KeyType, std::int32_t> && T::TableKey != "Global.TbProps";
    else
        return false;
}

// Writes one table as its two files: the index holds the row count, then a key and a byte offset
// per row, and the data file holds the records end to end.
template <class T, class Fill>
void WriteMapTable(TableFiles& files, int rows, Fill fill)
{
    ConfigWriter index, data;
    index.WriteSize(rows);
    for (int i = 1; i <= rows; ++i)
    {
        typename T::RecordType record;
        // Default keys are 7, 14, 21 and so on. The fill runs afterwards and may replace them, as
        // the props fill does with 1 to 2000, the ids the Get benches ask for.
        record.*T::KeyMember = i * 7;
        fill(record, i);
        index.WriteInt(record.*T::KeyMember);
        // Taken before the record is written, so it is the offset where this row starts; the first
        // row's is 0.
        index.WriteInt(data.Size());
        WriteRecord(data, record);
    }
    // Replaces the empty table the builder made under this name.
    files.Index[T::FileName()] = index.Take();
    files.Data[T::FileName()] = data.Take();
}

// 2000 props rows (the full record) and the other 8000 rows spread over every other int-keyed map
// table; the rest of the package is empty.
const TableFiles& Package()
{
    // Built on first use and then shared, so the benches read the same bytes and may keep
    // references into them.
    static const TableFiles files = []
    {
        TableBuilder builder;
        // With no sources added, this yields the whole package with empty tables.
        builder.Build(true);
        TableFiles out = builder.TakeFiles();
        WriteMapTable<Global::TbProps>(out, PropsRows,
                                       [](Global::CfgProps& row, int i)
                                       {
                                           row.Id = i;
                                           row.Type = PropsType::Weapon;
                                           row.Rarity = RarityType::Epic;
                                           row.Name = 100000 + i;
                                           row.Icon =
                                               "Assets/Res/Textures/Icons/icon_" + std::to_string(i) + ".png";
                                           row.Index = i;
                                       });
        int mapTables = 0;
        // Runs over the type list at compile time and adds 1 for each table that qualifies.
        [&]<class... T>(TypeList<T...>) { ((mapTables += IntKeyedMapTable<T>()), ...); }(AllTables{});
        const int perTable = (TotalRows - PropsRows) / mapTables;
        // The first tables take one extra row until the remainder is used up. With 30 tables, 8000
        // rows would give 266 each and 20 left over, so 20 tables get 267 and 10 get 266.
        int remainder = (TotalRows - PropsRows) % mapTables;
        [&]<class... T>(TypeList<T...>)
        {
            (
                [&]
                {
                    // Has to be if constexpr, since WriteMapTable names members that other kinds
                    // of table may lack.
                    if constexpr (IntKeyedMapTable<T>())
                        WriteMapTable<T>(out, perTable + (remainder-- > 0 ? 1 : 0), [](auto&, int) {});
                }(),
                ...);
        }(AllTables{});
        return out;
    }();
    return files;
}

void BM_BuildRegistry(benchmark::State& state)
{
    const TableFiles& files = Package();
    for (auto _ : state)
    {
        // Constructed and destroyed inside the loop, so the time covers both.
        Tables tables(files.IndexLoader(), files.DataLoader());
        benchmark::DoNotOptimize(&tables);
    }
    // Counted in rows, as in BM_BuildReference, so the two rates compare directly.
    state.SetItemsProcessed(state.iterations() * TotalRows);
}
BENCHMARK(BM_BuildRegistry);

// The same index bytes read as a plain loop: count, then key and offset per row.
void BM_BuildReference(benchmark::State& state)
{
    const TableFiles& files = Package();
    std::vector<const std::vector<std::byte>*> indexes;
    // Collected outside the timed loop, so walking the map is not part of the reference.
    for (const auto& [name, bytes] : files.Index)
        indexes.push_back(&bytes);
    for (auto _ : state)
    {
        std::int64_t sum = 0;
        for (const auto* bytes : indexes)
        {
            ConfigBuffer b(*bytes);
            // The second condition stops at the end of the bytes, for an index whose count is not
            // followed by that many pairs.
            for (int n = b.ReadSize(); n > 0 && b.Remaining() > 0; --n)
            {
                sum += b.ReadInt();
                sum += b.ReadInt();
            }
        }
        // Uses the sum, so the compiler cannot drop the reads.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * TotalRows);
}
BENCHMARK(BM_BuildReference);

void BM_GetCold(benchmark::State& state)
{
    const TableFiles& files = Package();
    for (auto _ : state)
    {
        state.PauseTiming();
        // A new registry for each iteration, because the Gets of the previous one have left its
        // rows cached. Building it, and destroying it below, happens with the timer paused.
        auto tables = std::make_unique<Tables>(files.IndexLoader(), files.DataLoader());
        auto& props = tables->TbProps();
        state.ResumeTiming();
        for (int id = 1; id <= PropsRows; ++id)
            benchmark::DoNotOptimize(&props.Get(id));
        state.PauseTiming();
        tables.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * PropsRows);
}
BENCHMARK(BM_GetCold);

void BM_GetCached(benchmark::State& state)
{
    const TableFiles& files = Package();
    Tables tables(files.IndexLoader(), files.DataLoader());
    // The whole list is fetched once before the loop, so the timed Gets find their rows already
    // built.
    auto& props = tables.TbProps();
    (void)props.DataList();
    for (auto _ : state)
    {
        for (int id = 1; id <= PropsRows; ++id)
            benchmark::DoNotOptimize(&props.Get(id));
    }
    state.SetItemsProcessed(state.iterations() * PropsRows);
}
BENCHMARK(BM_GetCached);

// The same row bytes read as a plain loop of primitive reads into a record at each offset.
void BM_GetReference(benchmark::State& state)
{
    const TableFiles& files = Package();
    // Offsets are decoded up front, so the loop times only the reading of rows.
    std::vector<int> offsets;
    {
        ConfigBuffer index(files.Index.at("global_tbprops"));
        for (int n = index.ReadSize(); n > 0; --n)
        {
            // The key is read only to step past it to the offset.
            index.ReadInt();
            offsets.push_back(index.ReadInt());
        }
    }
    const auto& data = files.Data.at("global_tbprops");
    for (auto _ : state)
    {
        ConfigBuffer b(data);
        for (int offset : offsets)
        {
            b.SetPosition(offset);
            Global::CfgProps row;
            // These reads follow the order in which the record's fields are written. A field added
            // to the props record needs a read here too, or the reference does less work than the
            // registry it is compared with.
            row.Id = b.ReadInt();
            row.Type = static_cast<PropsType>(b.ReadInt());
            row.Rarity = static_cast<RarityType>(b.ReadInt());
            row.Name = b.ReadInt();
            row.Desc = b.ReadInt();
            row.GetDesc = b.ReadInt();
            row.Icon = b.ReadString();
            row.Index = b.ReadInt();
            benchmark::DoNotOptimize(row);
        }
    }
    state.SetItemsProcessed(state.iterations() * PropsRows);
}
BENCHMARK(BM_GetReference);

}  // namespace
