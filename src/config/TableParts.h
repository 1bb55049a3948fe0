#pragma once

#include "config/ConfigFormatError.h"
#include "config/Table.h"
#include "config/TableRegistry.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Cfg
{

// The code made for every table, their construction and the builder's checks and writers, is
// compiled in parts of the registry, each in a file of its own (config/parts/), so that no file
// carries the code of all tables and the parts compile side by side.
inline constexpr std::size_t TablePartCount = 8;

struct TablesBuild
{
    std::vector<std::unique_ptr<Table>>& Tables;
    TableRegistry& Registry;
    const BufferLoader& IndexLoader;
    const BufferLoader& DataLoader;
};

// A construction error of one table, as a format error that names the table.
template <class F>
void NamingTable(const std::string& fileName, F&& step)
{
    try
    {
        step();
    }
    catch (const ConfigFormatError& e)
    {
        throw ConfigFormatError(fileName + ": " + (*e.what() ? e.what() : "short read"));
    }
    catch (const std::invalid_argument& e)
    {
        throw ConfigFormatError(fileName + ": " + e.what());
    }
}

struct CompileState;

// Defined in TablePartsImpl.h, made once per part in config/parts/TablePart<n>.cpp.
template <std::size_t Part>
void BuildTablesPart(TablesBuild& build);
template <std::size_t Part>
void CompileTablesPart(CompileState& state);

// Runs f.template operator()<Part>() for every part, in order.
template <class F>
void ForEachTablePart(F&& f)
{
    [&]<std::size_t... Part>(std::index_sequence<Part...>)
    {
        (f.template operator()<Part>(), ...);
    }
    (std::make_index_sequence<TablePartCount>{});
}

}  // namespace Cfg
