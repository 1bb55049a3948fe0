#pragma once

#include "config/Tables.h"

#include <set>
#include <string>

namespace Ostrand::Tools
{

// Every asset path the game may load: each text of every row of every table that starts with
// "Assets/" (fields, nested records, lists and maps alike), the paths the tables' own operations
// make, and the paths the game's code names itself.
std::set<std::string> NamedAssetPaths(Cfg::Tables& tables);

}  // namespace Ostrand::Tools
