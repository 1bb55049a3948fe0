/*
 * Splits AllTables into slices and, for one slice, builds its tables into a TablesBuild or
 * compiles them into a CompileState; the macro instantiates both for one part number.
 */
#pragma once

// Included only by the part files of config/parts/: the code of the tables of one part.
#include "config/AllTables.h"
#include "config/TableCompiler.h"
#include "config/TableParts.h"

namespace Cfg
{

// Multiplying before dividing leaves no gap or overlap between parts: 10 tables in 4 parts give
// the bounds 0-2, 2-5, 5-7 and 7-10.
template <std::size_t Part>
using TablePart = Slice<AllTables, Part * ListSize<AllTables>::Value / TablePartCount,
                        (Part + 1) * ListSize<AllTables>::Value / TablePartCount>;

template <std::size_t Part>
void BuildTablesPart(TablesBuild& build)
{
    [&]<class... T>(TypeList<T...>)
    {
        (NamingTable(T::FileName(),
                     [&]
                     {
                         // The registry keeps a plain pointer; moving the unique_ptr afterwards
                         // leaves the table itself where it is.
                         auto table = std::make_unique<T>(build.IndexLoader(T::FileName()), build.DataLoader);
                         build.Registry.Add(*table);
                         build.Tables.push_back(std::move(table));
                     }),
         ...);
    }(TablePart<Part>{});
}

template <std::size_t Part>
void CompileTablesPart(CompileState& state)
{
    TableCompiler<TablePart<Part>>(state).Compile();
}

}  // namespace Cfg

// Use once per part number: a program may hold only one explicit instantiation of each.
#define OSTRAND_CONFIG_TABLE_PART(n)                          \
    template void Cfg::BuildTablesPart<n>(Cfg::TablesBuild&); \
    template void Cfg::CompileTablesPart<n>(Cfg::CompileState&);
