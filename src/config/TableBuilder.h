#pragma once

#include "config/TableFiles.h"

#include <map>
#include <string>
#include <vector>

namespace Cfg
{

// One fault of a design-data source, with where it is: the source file, the row (1 for the first
// row, 0 for the file as a whole) and the field path.
struct BuildProblem
{
    std::string File;
    int Row = 0;
    std::string Field;
    std::string Message;

    // "global_tbprops.json: row 3: field Num: malformed big integer \"1.5\""
    std::string Text() const;
};

// Compiles the JSON sources of the tables into their index and data files, checking what the
// reader does not: repeated keys, a map key that is not the record's first field, a one-row
// table without exactly one row, unknown fields and enum names, malformed big integers, a key
// repeated inside a map field, references to rows that do not exist (an id of 0 refers to
// nothing and is allowed), and what each table checks of its own rows (TableChecks.h).
//
// A source is {"rows": [ {field: value, ...}, ... ]} with the rows in index order.
class TableBuilder
{
public:
    // The JSON text of one table's source, by the table's file name ("global_tbprops").
    void AddSource(const std::string& fileName, std::string text);

    // Builds every table of the registry. Without allowMissing, a table without a source is a
    // problem; with it, such a table is built empty (a one-row table with a default record), which
    // is how small test fixtures are made. Returns false when there are problems.
    bool Build(bool allowMissing = false);

    const std::vector<BuildProblem>& Problems() const { return m_Problems; }
    // Every problem, one per line.
    std::string ProblemText() const;
    const TableFiles& Files() const { return m_Files; }
    TableFiles TakeFiles() { return std::move(m_Files); }

private:
    std::map<std::string, std::string> m_Sources;
    std::vector<BuildProblem> m_Problems;
    TableFiles m_Files;
};

}  // namespace Cfg
