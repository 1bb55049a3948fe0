#pragma once

#include "config/Table.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace Cfg
{

// The index and data files of tables, by file name, held in memory.
struct TableFiles
{
    std::map<std::string, std::vector<std::byte>> Index;
    std::map<std::string, std::vector<std::byte>> Data;

    // Buffers over the held bytes; a name without a file raises ConfigFormatError. The loaders
    // point into this object, which must outlive them and every table built with them.
    BufferLoader IndexLoader() const;
    BufferLoader DataLoader() const;
};

}  // namespace Cfg
