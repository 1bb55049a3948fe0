#pragma once

#include "config/ConfigWriter.h"
#include "config/IndexKey.h"
#include "config/RecordJson.h"
#include "config/RecordRefs.h"
#include "config/RecordWriter.h"
#include "config/TableBuilder.h"
#include "config/TableChecks.h"
#include "config/TableList.h"
#include "config/TypeList.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>

namespace Cfg
{

namespace CompilerDetail
{

template <class K>
void WriteKey(ConfigWriter& writer, const K& key)
{
    if constexpr (std::is_same_v<K, std::string>)
        writer.WriteString(key);
    else
        writer.WriteInt(static_cast<std::int32_t>(key));
}

// The name under which a record's Visit lists the member at an address.
struct FieldNameAt
{
    const void* Address;
    std::string_view Name;

    template <class T, class... Ref>
    void operator()(std::string_view name, T& field, Ref...)
    {
        if (static_cast<const void*>(&field) == Address)
            Name = name;
    }
};

template <class R>
std::string_view FieldName(R& record, const void* address)
{
    FieldNameAt finder{address, {}};
    record.Visit(finder);
    return finder.Name;
}

// The encoding and name of a record's first stored field.
struct FirstField
{
    ConfigWriter Bytes;
    std::string_view Name;
    bool Done = false;

    template <class T, class... Ref>
    void operator()(std::string_view name, T& field, Ref...)
    {
        if (Done)
            return;
        RecordWriter(Bytes).Write(field);
        Name = name;
        Done = true;
    }
};

// Parses the text of a source and hands each of its rows, and their count, to `import`, which raises
// SourceError for a row that does not fit its record. Every fault is a problem; false when there was
// one. Compiled once, in TableBuilder.cpp, so that no table's file needs the JSON library.
bool ImportRows(const std::string& file, const std::string& text, std::vector<BuildProblem>& problems,
                const std::function<void(const nlohmann::json& row, std::size_t count)>& import);

struct RowRefs
{
    std::string File;
    int Row;
    std::vector<RefUse> Uses;
};

}  // namespace CompilerDetail

// What compiling the sources gathers across tables: the problems, the files, which sources were
// claimed by a table, the rows of every table and every reference, checked once all tables are in.
struct CompileState
{
    const std::map<std::string, std::string>& Sources;
    bool AllowMissing;
    std::vector<BuildProblem>& Problems;
    TableFiles& Files;
    std::set<std::string> Known;
    TableRows Rows;
    std::vector<CompilerDetail::RowRefs> Refs;
};

// After every table: sources no table claimed, references to rows that do not exist, and the tables'
// own checks.
void FinishCompile(CompileState& state);

namespace CompilerDetail
{

// Compiles the source of one table: parses the rows, checks the keys, writes the files, and keeps
// the rows and references for the checks across tables.
class SourceCompiler
{
public:
    explicit SourceCompiler(CompileState& state)
        : m_State(state),
          m_Sources(state.Sources),
          m_AllowMissing(state.AllowMissing),
          m_Problems(state.Problems),
          m_Files(state.Files)
    {
    }

    template <class T>
    void Table()
    {
        using Record = typename T::RecordType;
        const std::string& name = T::FileName();
        const std::string file = name + ".json";
        m_State.Known.insert(name);
        m_State.Rows.AddChecks<T>();
        std::vector<Record> rows;
        auto source = m_Sources.find(name);
        if (source == m_Sources.end())
        {
            if (!m_AllowMissing)
            {
                m_Problems.push_back({file, 0, "", "missing source"});
                return;
            }
            if constexpr (T::Kind == TableKind::OneRow)
                rows.emplace_back();
        }
        else if (!Parse<Record>(file, source->second, rows))
            return;

        const std::size_t before = m_Problems.size();
        if constexpr (T::Kind == TableKind::Map)
            CheckMapKeys<T>(file, rows);
        else if constexpr (T::Kind == TableKind::TwoKey)
            CheckUnique(file, rows, KeyNames<T::Key1Member, T::Key2Member>(),
                        [](const Record& r) { return std::pair(r.*T::Key1Member, r.*T::Key2Member); });
        else if constexpr (T::Kind == TableKind::DualIndex)
        {
            CheckUnique(file, rows, KeyNames<T::TypeMember>(),
                        [](const Record& r) { return r.*T::TypeMember; });
            CheckUnique(file, rows, KeyNames<T::IdMember>(), [](const Record& r) { return r.*T::IdMember; });
        }
        else if (rows.size() != 1)
            m_Problems.push_back(
                {file, 0, "", "a one-row table needs exactly one row, found " + std::to_string(rows.size())});
        if (m_Problems.size() == before)
        {
            for (std::size_t i = 0; i < rows.size(); ++i)
            {
                auto uses = RecordRefs::Of(rows[i]);
                if (!uses.empty())
                    m_State.Refs.push_back({file, static_cast<int>(i) + 1, std::move(uses)});
            }
            Write<T>(rows);
        }
        // A table built empty for want of a source has no rows for the checks to look at.
        if (source != m_Sources.end())
            m_State.Rows.Add<T>(std::move(rows));
    }

private:
    template <class Record>
    bool Parse(const std::string& file, const std::string& text, std::vector<Record>& rows)
    {
        return ImportRows(file, text, m_Problems,
                          [&](const nlohmann::json& source, std::size_t count)
                          {
                              rows.reserve(count);
                              Record row;
                              RecordJsonImport::Import(source, row);
                              rows.push_back(std::move(row));
                          });
    }

    template <class T, class Record>
    void CheckMapKeys(const std::string& file, std::vector<Record>& rows)
    {
        std::unordered_map<typename T::KeyType, int> firstRow;
        for (std::size_t i = 0; i < rows.size(); ++i)
        {
            const int row = static_cast<int>(i) + 1;
            const auto& key = rows[i].*T::KeyMember;
            const std::string keyName(CompilerDetail::FieldName(rows[i], &(rows[i].*T::KeyMember)));
            // The reader files a row under its own first field, so the index key must be that field.
            CompilerDetail::FirstField first;
            rows[i].Visit(first);
            ConfigWriter keyBytes;
            RecordWriter(keyBytes).Write(key);
            if (first.Bytes.Bytes() != keyBytes.Bytes())
                m_Problems.push_back({file, row, keyName,
                                      "index key " + KeyText(key) +
                                          " differs from the record's first field " +
                                          std::string(first.Name)});
            auto [it, inserted] = firstRow.emplace(key, row);
            if (!inserted)
                m_Problems.push_back(
                    {file, row, keyName,
                     "duplicate key " + KeyText(key) + " (first in row " + std::to_string(it->second) + ")"});
        }
    }

    // The field names of key members, "Type, Level".
    template <auto... Members>
    static std::string KeyNames()
    {
        using Record = typename MemberPointerTraits<decltype((Members, ...))>::Class;
        Record record;
        std::string names;
        ((names +=
          (names.empty() ? "" : ", ") + std::string(CompilerDetail::FieldName(record, &(record.*Members)))),
         ...);
        return names;
    }

    template <class Record, class KeyOf>
    void CheckUnique(const std::string& file, std::vector<Record>& rows, const std::string& fields,
                     KeyOf keyOf)
    {
        using Key = std::remove_cvref_t<decltype(keyOf(rows[0]))>;
        std::map<Key, int> firstRow;
        for (std::size_t i = 0; i < rows.size(); ++i)
        {
            const int row = static_cast<int>(i) + 1;
            auto key = keyOf(rows[i]);
            auto [it, inserted] = firstRow.emplace(key, row);
            if (!inserted)
                m_Problems.push_back(
                    {file, row, fields,
                     "duplicate key " + KeyText(key) + " (first in row " + std::to_string(it->second) + ")"});
        }
    }

    template <class T, class Record>
    void Write(const std::vector<Record>& rows)
    {
        const std::string& name = T::FileName();
        ConfigWriter index, data;
        if constexpr (T::Kind == TableKind::OneRow)
        {
            index.WriteSize(1);
            data.WriteSize(1);
            WriteRecord(data, rows[0]);
        }
        else
        {
            index.WriteSize(static_cast<std::int32_t>(rows.size()));
            for (const auto& row : rows)
            {
                if constexpr (T::Kind == TableKind::Map)
                    CompilerDetail::WriteKey(index, row.*T::KeyMember);
                else if constexpr (T::Kind == TableKind::TwoKey)
                {
                    CompilerDetail::WriteKey(index, row.*T::Key1Member);
                    CompilerDetail::WriteKey(index, row.*T::Key2Member);
                }
                else
                {
                    CompilerDetail::WriteKey(index, row.*T::TypeMember);
                    CompilerDetail::WriteKey(index, row.*T::IdMember);
                }
                index.WriteInt(data.Size());
                WriteRecord(data, row);
            }
        }
        m_Files.Index[name] = index.Take();
        m_Files.Data[name] = data.Take();
    }

    CompileState& m_State;
    const std::map<std::string, std::string>& m_Sources;
    bool m_AllowMissing;
    std::vector<BuildProblem>& m_Problems;
    TableFiles& m_Files;
};

}  // namespace CompilerDetail

// Compiles the source of the table of a class. For the tables of the registry it is compiled once,
// in the table's builder source file (OSTRAND_CONFIG_TABLE_BUILD_CODE), and declared here for every
// other file; tables of tests are compiled where they are used.
template <class T>
void CompileTable(CompileState& state)
{
    CompilerDetail::SourceCompiler(state).Table<T>();
}

#define OSTRAND_CONFIG_EXTERN_COMPILE_TABLE(ns, table) \
    extern template void CompileTable<ns::table>(CompileState&);
OSTRAND_CONFIG_TABLES(OSTRAND_CONFIG_EXTERN_COMPILE_TABLE)
#undef OSTRAND_CONFIG_EXTERN_COMPILE_TABLE

template <class List>
class TableCompiler;

// Compiles the sources of the tables of a list; TableBuilder runs it over every table of the
// registry, tests over tables of their own.
template <class... Tables>
class TableCompiler<TypeList<Tables...>>
{
public:
    explicit TableCompiler(CompileState& state) : m_State(state) {}

    // The tables of the list only.
    void Compile() { (CompileTable<Tables>(m_State), ...); }

    // The tables of the list, then the checks across them.
    void Run()
    {
        Compile();
        FinishCompile(m_State);
    }

private:
    CompileState& m_State;
};

}  // namespace Cfg

// The builder's code of a table of the registry, in its builder source file
// (config/<namespace>/Cfg<Name>Build.cpp, beside the table's checks).
#define OSTRAND_CONFIG_TABLE_BUILD_CODE(ns, table) \
    template void Cfg::CompileTable<Cfg::ns::table>(Cfg::CompileState&);
