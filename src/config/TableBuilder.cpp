/*
 * Runs a build in two stages: CompileTable handles each type in AllTables, then FinishCompile
 * checks what needs all of them, namely unknown source names, references between rows and the
 * tables' own checks. Source faults are collected in a list instead of ending the build, so one
 * run can report many. Files are kept only when that list is empty.
 */
#include "config/TableBuilder.h"

#include "config/TableCompiler.h"

#include <nlohmann/json.hpp>

namespace Cfg
{

std::string BuildProblem::Text() const
{
    std::string text = File;
    if (Row > 0)
        text += ": row " + std::to_string(Row);
    if (!Field.empty())
        text += ": field " + Field;
    return text + ": " + Message;
}

void TableBuilder::AddSource(const std::string& fileName, std::string text)
{
    m_Sources[fileName] = std::move(text);
}

std::string TableBuilder::ProblemText() const
{
    std::string text;
    for (const auto& p : m_Problems)
        text += p.Text() + "\n";
    return text;
}

bool CompilerDetail::ImportRows(
    const std::string& file, const std::string& text, std::vector<BuildProblem>& problems,
    const std::function<void(const nlohmann::json& row, std::size_t count)>& import)
{
    nlohmann::json root;
    try
    {
        root = nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::exception& e)
    {
        problems.push_back({file, 0, "", std::string("not valid JSON: ") + e.what()});
        return false;
    }
    // The order of the tests matters: operator[] throws on a root that is no object, and would
    // insert a null for a missing key.
    if (!root.is_object() || !root.contains("rows") || !root["rows"].is_array() || root.size() != 1)
    {
        problems.push_back({file, 0, "", "expected an object holding only a \"rows\" array"});
        return false;
    }
    bool ok = true;
    const auto& list = root["rows"];
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        // Catching per row lets the remaining rows be imported and reported too; index 2 is shown
        // as row 3.
        try
        {
            import(list[i], list.size());
        }
        catch (const SourceError& e)
        {
            problems.push_back({file, static_cast<int>(i) + 1, e.Field(), e.what()});
            ok = false;
        }
    }
    return ok;
}

void FinishCompile(CompileState& state)
{
    for (const auto& [name, text] : state.Sources)
        if (!state.Known.contains(name))
            state.Problems.push_back({name + ".json", 0, "", "no table has this name"});
    // References wait until here because a row may name a table that was compiled after its own.
    for (const auto& row : state.Refs)
    {
        for (const auto& use : row.Uses)
        {
            if (use.Id == 0)
                continue;  // 0 refers to nothing
            if (!state.Rows.HasRow(use.TableKey, use.Id))
                state.Problems.push_back(
                    {row.File, row.Row, use.Field,
                     "no row " + std::to_string(use.Id) + " in " + TableFileName(use.TableKey)});
        }
    }
    // One known table without a source is enough to make this false, which tells the checks not to
    // expect a complete data set.
    bool fullSet = true;
    for (const auto& name : state.Known)
        fullSet = fullSet && state.Sources.contains(name);
    state.Rows.RunChecks(state.Problems, fullSet);
}

bool TableBuilder::Build(bool allowMissing)
{
    // Results of an earlier Build are dropped while the sources stay, so sources can be added and
    // built again.
    m_Problems.clear();
    m_Files = {};
    CompileState state{m_Sources, allowMissing, m_Problems, m_Files, {}, {}, {}};
    [&]<class... T>(TypeList<T...>) { (CompileTable<T>(state), ...); }(AllTables{});
    FinishCompile(state);
    if (!m_Problems.empty())
        m_Files = {};
    return m_Problems.empty();
}

}  // namespace Cfg
