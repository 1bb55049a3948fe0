#pragma once

#include "config/EnumTraits.h"
#include "config/TableBuilder.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Cfg
{

class TableChecks;

// Whether a table declares checks of its own.
template <class T>
concept HasTableChecks = requires(TableChecks& checks)
{
    T::Check(checks);
};

// What the builder keeps of each table it read for the checks across tables: the rows, the keys of
// a map table, and the tables' own checks, run once every source has been read.
class TableRows
{
public:
    // The rows of a table's source, in order; none when it has no source or its source is faulty.
    template <class T>
    const std::vector<typename T::RecordType>& Of() const
    {
        static const std::vector<typename T::RecordType> none;
        auto it = m_Tables.find(T::TableKey);
        return it == m_Tables.end()
                   ? none
                   : *static_cast<const std::vector<typename T::RecordType>*>(it->second.Rows.get());
    }

    // Whether a map table has a row of this key.
    bool HasRow(std::string_view tableKey, std::int64_t key) const
    {
        auto it = m_Tables.find(tableKey);
        return it != m_Tables.end() && it->second.Keys.contains(key);
    }

    // A table's own checks; they run even while the table has no source.
    template <class T>
    void AddChecks()
    {
        if constexpr (HasTableChecks<T>)
            m_Checks.push_back(&T::Check);
    }

    template <class T>
    void Add(std::vector<typename T::RecordType> rows)
    {
        Entry entry;
        if constexpr (T::Kind == TableKind::Map)
        {
            using Key = typename T::KeyType;
            if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>)
                for (const auto& row : rows)
                    entry.Keys.insert(static_cast<std::int64_t>(row.*T::KeyMember));
        }
        entry.Rows = std::make_shared<const std::vector<typename T::RecordType>>(std::move(rows));
        m_Tables[T::TableKey] = std::move(entry);
    }

    // Runs every table's checks, in the order the tables were added.
    void RunChecks(std::vector<BuildProblem>& problems, bool fullSet) const;

private:
    struct Entry
    {
        std::shared_ptr<const void> Rows;
        std::unordered_set<std::int64_t> Keys;
    };

    std::unordered_map<std::string_view, Entry> m_Tables;
    std::vector<void (*)(TableChecks&)> m_Checks;
};

// The builder's checks of what the rules rely on beyond what the reader checks. A table with such
// checks declares, beside its record,
//
//     static void Check(TableChecks& checks);
//
// and the builder calls it once every source has been read, so a check may look at the rows of
// other tables. Checks of the data set as a whole (a row for every stat, a top row) apply only to a
// full set: small test fixtures build a few tables and leave the rest empty.
class TableChecks
{
public:
    TableChecks(std::vector<BuildProblem>& problems, bool fullSet, const TableRows& rows)
        : m_Problems(problems), m_FullSet(fullSet), m_Rows(rows)
    {
    }

    // Whether every table has its source.
    bool FullSet() const { return m_FullSet; }

    // The rows of a table's source, in order; none when it has no source or its source is faulty.
    template <class T>
    const std::vector<typename T::RecordType>& Rows() const
    {
        return m_Rows.Of<T>();
    }

    // Whether a map table has a row of this key.
    bool HasRow(std::string_view tableKey, std::int64_t key) const { return m_Rows.HasRow(tableKey, key); }
    template <class T>
    bool HasRow(std::int64_t key) const
    {
        return HasRow(T::TableKey, key);
    }

    // A fault of row `row` (the position in Rows) of a table's source, or of the source as a whole.
    void Problem(std::string_view tableKey, std::size_t row, std::string field, std::string message)
    {
        m_Problems.push_back({TableFileName(tableKey) + ".json", static_cast<int>(row) + 1, std::move(field),
                              std::move(message)});
    }
    template <class T>
    void Problem(std::size_t row, std::string field, std::string message)
    {
        Problem(T::TableKey, row, std::move(field), std::move(message));
    }
    template <class T>
    void Problem(std::string message)
    {
        m_Problems.push_back({T::FileName() + ".json", 0, "", std::move(message)});
    }

    // An id stored in a row of one table that must name a row of the map table `targetKey`; 0 names
    // nothing.
    void RowExists(std::string_view tableKey, std::size_t row, const std::string& field,
                   std::string_view targetKey, std::int32_t id)
    {
        if (id != 0 && !HasRow(targetKey, id))
            Problem(tableKey, row, field, "no row " + std::to_string(id) + " in " + TableFileName(targetKey));
    }
    template <class Target, class T>
    void RowExists(std::size_t row, const std::string& field, std::int32_t id)
    {
        RowExists(T::TableKey, row, field, Target::TableKey, id);
    }
    template <class Target, class T>
    void RowsExist(std::size_t row, const std::string& field, const std::vector<std::int32_t>& ids)
    {
        for (std::size_t i = 0; i < ids.size(); ++i)
            RowExists<Target, T>(row, field + "[" + std::to_string(i) + "]", ids[i]);
    }

    // Rules that look a row of T up by a value of E need one for every value but `skip`: each value
    // without a row is a problem "no row for the <what> <value>". Only a full set is checked.
    template <class T, class E>
    void RowForEveryValue(E T::RecordType::*member, const std::string& what,
                          std::type_identity_t<std::optional<E>> skip = {})
    {
        if (!m_FullSet)
            return;
        const auto& tableRows = Rows<T>();
        for (E value : EnumValues<E>)
            if (value != skip && std::none_of(tableRows.begin(), tableRows.end(),
                                              [&](const auto& row) { return row.*member == value; }))
                Problem<T>("no row for the " + what + " " + EnumToString(value));
    }

private:
    std::vector<BuildProblem>& m_Problems;
    bool m_FullSet;
    const TableRows& m_Rows;
};

inline void TableRows::RunChecks(std::vector<BuildProblem>& problems, bool fullSet) const
{
    TableChecks on(problems, fullSet, *this);
    for (auto check : m_Checks)
        check(on);
}

}  // namespace Cfg
