/*
 * Loads the built package through TableMgr, then goes twice over the type list Cfg::AllTables, so
 * a table added to that list is covered without a change here. The first pass visits each row with
 * UnresolvedRefs, which goes down through nested records and notes references that found no row.
 * The second compares each table's row count with the lines of its dump. Both passes collect texts
 * in a list that must end up empty, so one run shows all faults. The tables are reached through
 * T::Instance(), so loading has to come first.
 */
#include "PackageDirectorySource.h"
#include "TableDump.h"
#include "config/AllTables.h"
#include "config/FieldTraits.h"
#include "config/TableMgr.h"
#include "platform/SingletonRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Ostrand::Platform;
using Ostrand::Tools::PackageDirectorySource;

namespace
{

// Walks a resolved record and names every reference whose stored id is not 0 but whose resolved row is
// missing, with the field's path.
class UnresolvedRefs
{
public:
    UnresolvedRefs(std::vector<std::string>& missing, std::string prefix)
        : m_Missing(missing), m_Prefix(std::move(prefix))
    {
    }

    // Takes the fields that are not references. Those that hold records are walked further; for
    // the rest the body compiles to nothing.
    template <class T>
    void operator()(std::string_view name, T& field)
    {
        if constexpr (Cfg::HoldsRecords<T>())
            Walk(field, Path(name));
    }
    template <class Table, class Target>
    void operator()(std::string_view name, std::int32_t& id, Cfg::RefField<Table, Target> ref)
    {
        // An id of 0 stands for no reference, so an empty row pointer is right for it.
        if (id != 0 && ref.Value == nullptr)
            m_Missing.push_back(Path(name) + " = " + std::to_string(id));
    }
    template <class Table, class Target>
    void operator()(std::string_view name, std::vector<std::int32_t>& ids, Cfg::RefField<Table, Target> ref)
    {
        // The sizes are compared first because the loop below indexes both lists with the same i.
        if (ref.Value.size() != ids.size())
        {
            m_Missing.push_back(Path(name) + ": " + std::to_string(ref.Value.size()) + " resolved of " +
                                std::to_string(ids.size()));
            return;
        }
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (ids[i] != 0 && ref.Value[i] == nullptr)
                m_Missing.push_back(Path(name) + "[" + std::to_string(i) + "] = " + std::to_string(ids[i]));
    }

private:
    std::string Path(std::string_view name) const
    {
        // A field Id under "x row 2" becomes "x row 2.Id"; without a prefix there is no leading
        // dot.
        return m_Prefix.empty() ? std::string(name) : m_Prefix + "." + std::string(name);
    }

    // Unwraps optionals, lists and maps until it meets a record, whose fields then come back
    // through the operators above. Each list level adds its index, so a nested list reads as
    // "Items[1][0]".
    template <class T>
    void Walk(T& value, const std::string& path)
    {
        if constexpr (Cfg::IsRecord<T>)
        {
            UnresolvedRefs nested(m_Missing, path);
            value.Visit(nested);
        }
        else if constexpr (Cfg::IsOptional<T>)
        {
            if (value)
                Walk(*value, path);
        }
        else if constexpr (Cfg::IsList<T>)
        {
            for (std::size_t i = 0; i < value.size(); ++i)
                Walk(value[i], path + "[" + std::to_string(i) + "]");
        }
        else if constexpr (Cfg::IsMap<T>)
        {
            // Map entries are named by their position in the iteration, not by their key.
            std::size_t i = 0;
            for (auto it = value.begin(); it != value.end(); ++it, ++i)
                Walk(it.value(), path + "[" + std::to_string(i) + "]");
        }
    }

    // Nested visitors share this one list, which belongs to the caller and must outlive them.
    std::vector<std::string>& m_Missing;
    std::string m_Prefix;
};

template <class R>
void CheckRow(const std::string& where, const R& row, std::vector<std::string>& missing)
{
    UnresolvedRefs refs(missing, where);
    // Visit hands out fields as non-const references; the cast is sound because the visitor writes
    // to none of them.
    const_cast<R&>(row).Visit(refs);
}

// Reads every row of a loaded table, which resolves it, and checks its references. Returns the row count.
template <class T>
std::size_t ReadTable(std::vector<std::string>& missing)
{
    T* table = T::Instance();
    if (table == nullptr)
    {
        missing.push_back(std::string(T::TableKey) + " is not loaded");
        return 0;
    }
    const std::string file = T::FileName();
    // Tables with a row list and tables of one record are told apart at compile time by whether
    // DataList() exists.
    if constexpr (requires { table->DataList(); })
    {
        std::size_t index = 0;
        for (const auto* row : table->DataList())
            CheckRow(file + " row " + std::to_string(++index), *row, missing);
        return table->DataList().size();
    }
    else
    {
        CheckRow(file, table->Data(), missing);
        return 1;
    }
}

template <class... Tables>
std::size_t ReadTables(Cfg::TypeList<Tables...>, std::vector<std::string>& missing)
{
    // The fold has no value for an empty pack, so the type list needs at least one table.
    return (ReadTable<Tables>(missing) + ...);
}

// A table holds rows, and its dump shows each of them on a line of its own.
template <class T>
void CheckDump(Cfg::Tables& tables, std::vector<std::string>& faults)
{
    const std::string file = T::FileName();
    std::size_t rows = 1;
    if constexpr (requires { T::Instance()->DataList(); })
        rows = T::Instance()->DataList().size();
    const auto dump = Ostrand::Tools::DumpTable(tables, file);
    if (!dump)
    {
        faults.push_back(file + ": not dumped");
        return;
    }
    std::size_t lines = static_cast<std::size_t>(std::count(dump->begin(), dump->end(), '\n'));
    // A last line without a line break counts too: "a\nb" has one break but two lines.
    if (!dump->empty() && dump->back() != '\n')
        ++lines;
    // An empty table is a fault even though its 0 rows match 0 lines.
    if (rows == 0 || lines != rows)
        faults.push_back(file + ": " + std::to_string(rows) + " rows, " + std::to_string(lines) + " lines");
}

template <class... Tables>
void CheckDumps(Cfg::TypeList<Tables...>, Cfg::Tables& tables, std::vector<std::string>& faults)
{
    (CheckDump<Tables>(tables, faults), ...);
}

}  // namespace

// The package the build makes from data/tables: every row of every table reads and resolves, every
// reference a row stores names a row that exists, and every table has rows that the dump shows.
TEST(DefaultDataSet, EveryRowReadsAndEveryReferenceResolves)
{
    std::string error;
    auto source = PackageDirectorySource::Open(OSTRAND_PACKAGE_DIR, &error);
    ASSERT_TRUE(source) << error;
    SingletonRegistry singletons;
    auto* mgr = singletons.CreateSingleton<Cfg::TableMgr>(
        0,
        std::shared_ptr<Cfg::ITableFileSource>(std::make_shared<PackageDirectorySource>(std::move(*source))));
    auto loading = mgr->LoadAllTables();
    loading.Result();
    ASSERT_NE(mgr->GetTables(), nullptr);

    std::vector<std::string> missing;
    const std::size_t rows = ReadTables(Cfg::AllTables{}, missing);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    // The package tests count 74 tables; one row each would give just 74.
    EXPECT_GT(rows, 74u);

    std::vector<std::string> faults;
    CheckDumps(Cfg::AllTables{}, *mgr->GetTables(), faults);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}
