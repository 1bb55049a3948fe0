#include "TableDump.h"

#include "config/AllTables.h"
#include "config/RecordText.h"

namespace Ostrand::Tools
{

namespace
{

template <class R>
void AppendRow(std::string& out, const R& row)
{
    Cfg::RecordText text(out, Cfg::RecordText::Style::Dump);
    text.Fields(row);
    out += '\n';
}

template <class T>
bool DumpIf(Cfg::Tables& tables, const std::string& fileName, std::string& out)
{
    if (T::FileName() != fileName)
        return false;
    T& table = *tables.Registry().Find<T>();
    if constexpr (T::Kind == Cfg::TableKind::OneRow)
        AppendRow(out, table.Data());
    else
        for (const auto* row : table.DataList())
            AppendRow(out, *row);
    return true;
}

}  // namespace

std::optional<std::string> DumpTable(Cfg::Tables& tables, const std::string& fileName)
{
    std::string out;
    const bool found = [&]<class... T>(Cfg::TypeList<T...>)
    { return (DumpIf<T>(tables, fileName, out) || ...); }(Cfg::AllTables{});
    if (!found)
        return std::nullopt;
    return out;
}

}  // namespace Ostrand::Tools
