#pragma once

#include "config/TableFiles.h"

#include <filesystem>
#include <string>

namespace Ostrand::Tools
{

// Writes the table files into a package directory (index files under
// "Assets/Res/TableDataIndexs/", data files under "Assets/Res/TableDatas/") and lists each in the
// package manifest with the tag "Tables". The package is named "DefaultPackage"; the other files of
// an existing manifest and its version stay. False, with `error` set, when a file cannot be written
// or the existing manifest is unreadable.
bool WriteTablePackage(const Cfg::TableFiles& files, const std::filesystem::path& directory,
                       std::string& error);

}  // namespace Ostrand::Tools
