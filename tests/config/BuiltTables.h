#pragma once

// Fixtures of the schema's tables: sources compiled by the table builder, loaded as the game loads
// them. Rows of tables that a test only needs to exist are written straight from records, so the
// fixture does not depend on the sources of those tables.
#include "config/ConfigWriter.h"
#include "config/RecordJson.h"
#include "config/RecordWriter.h"
#include "config/TableBuilder.h"
#include "config/Tables.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestCfg
{

// Expected file bytes, written as numbers and characters.
inline std::vector<std::byte> FileBytes(std::initializer_list<int> values)
{
    std::vector<std::byte> out;
    for (int v : values)
        out.push_back(static_cast<std::byte>(v));
    return out;
}

// The files of every table from the given sources; tables without a source are empty. Throws
// with the builder's problems when the sources are refused.
inline Cfg::TableFiles BuildFiles(const std::map<std::string, std::string>& sources)
{
    Cfg::TableBuilder builder;
    for (const auto& [name, text] : sources)
        builder.AddSource(name, text);
    if (!builder.Build(true))
        throw std::runtime_error(builder.ProblemText());
    return builder.TakeFiles();
}

// The source text of a table with these rows.
inline std::string Source(const std::vector<nlohmann::json>& rows)
{
    return nlohmann::json{{"rows", nlohmann::json(rows)}}.dump();
}

// The problems the builder finds in the sources, one text each.
inline std::vector<std::string> BuildProblems(const std::map<std::string, std::string>& sources)
{
    Cfg::TableBuilder builder;
    for (const auto& [name, text] : sources)
        builder.AddSource(name, text);
    builder.Build(true);
    std::vector<std::string> texts;
    for (const auto& problem : builder.Problems())
        texts.push_back(problem.Text());
    return texts;
}

// Replaces a map or one-row table's files by these rows, written as they stand.
template <class T>
void WriteTable(Cfg::TableFiles& files, const std::vector<typename T::RecordType>& rows)
{
    Cfg::ConfigWriter index, data;
    if constexpr (T::Kind == Cfg::TableKind::OneRow)
    {
        index.WriteSize(1);
        data.WriteSize(static_cast<std::int32_t>(rows.size()));
        for (const auto& row : rows)
            Cfg::WriteRecord(data, row);
    }
    else
    {
        static_assert(T::Kind == Cfg::TableKind::Map);
        index.WriteSize(static_cast<std::int32_t>(rows.size()));
        for (const auto& row : rows)
        {
            index.WriteInt(static_cast<std::int32_t>(row.*T::KeyMember));
            index.WriteInt(data.Size());
            Cfg::WriteRecord(data, row);
        }
    }
    files.Index[T::FileName()] = index.Take();
    files.Data[T::FileName()] = data.Take();
}

// A record from its JSON source form, without the builder's checks.
template <class R>
R FromJson(const nlohmann::json& source)
{
    R record;
    Cfg::RecordJsonImport::Import(source, record);
    return record;
}

// A row of a map table that holds nothing but its key.
template <class T>
typename T::RecordType KeyOnly(typename T::KeyType key)
{
    typename T::RecordType row;
    row.*T::KeyMember = key;
    return row;
}

// Every table, loaded from the files.
struct LoadedTables
{
    Cfg::TableFiles Files;
    std::unique_ptr<Cfg::Tables> Loaded;

    explicit LoadedTables(Cfg::TableFiles files)
        : Files(std::move(files)),
          Loaded(std::make_unique<Cfg::Tables>(Files.IndexLoader(), Files.DataLoader()))
    {
    }
    Cfg::Tables* operator->() const { return Loaded.get(); }
};

// A fixture file next to the tests.
inline nlohmann::json ReadFixture(const std::string& name)
{
    std::ifstream in(std::string(OSTRAND_TEST_SOURCE_DIR) + "/data/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

}  // namespace TestCfg
