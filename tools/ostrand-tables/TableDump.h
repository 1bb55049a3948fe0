#pragma once

#include "config/Tables.h"

#include <optional>
#include <string>

namespace Ostrand::Tools
{

// A table as the game's reader reads it: one line per row in index order, each stored field as
// Name=value in file order. Nullopt when no table has the file name.
std::optional<std::string> DumpTable(Cfg::Tables& tables, const std::string& fileName);

}  // namespace Ostrand::Tools
