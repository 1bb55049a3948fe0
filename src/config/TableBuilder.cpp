#include "config/TableBuilder.h"

#include "config/AllTables.h"
#include "config/TableCompiler.h"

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
    sources[fileName] = std::move(text);
}

std::string TableBuilder::ProblemText() const
{
    std::string text;
    for (const auto& p : problems)
        text += p.Text() + "\n";
    return text;
}

bool TableBuilder::Build(bool allowMissing)
{
    problems.clear();
    files = {};
    TableCompiler<AllTables>(sources, allowMissing, problems, files).Run();
    if (!problems.empty())
        files = {};
    return problems.empty();
}

}  // namespace Cfg
