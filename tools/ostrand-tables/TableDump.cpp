/*
 * Looks a table up by the file name derived from its key and returns the text DumpRows writes for
 * it.
 */
#include "TableDump.h"

namespace Ostrand::Tools
{

std::optional<std::string> DumpTable(Cfg::Tables& tables, const std::string& fileName)
{
    for (const auto& table : tables.All())
    {
        if (Cfg::TableFileName(table->Key()) == fileName)
        {
            std::string out;
            table->DumpRows(out);
            return out;
        }
    }
    return std::nullopt;
}

}  // namespace Ostrand::Tools
