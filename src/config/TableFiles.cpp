/*
 * Makes loaders that look up a file by name in the index or data map and return a buffer over its
 * bytes.
 */
#include "config/TableFiles.h"

#include "config/ConfigFormatError.h"

namespace Cfg
{

namespace
{

BufferLoader LoaderOver(const std::map<std::string, std::vector<std::byte>>& files, const char* kind)
{
    // The map is captured by reference, so files put in later are found too.
    return [&files, kind](const std::string& name)
    {
        auto it = files.find(name);
        if (it == files.end())
            throw ConfigFormatError(std::string("no ") + kind + " file " + name);
        return ConfigBuffer(it->second);
    };
}

}  // namespace

BufferLoader TableFiles::IndexLoader() const
{
    return LoaderOver(Index, "index");
}

BufferLoader TableFiles::DataLoader() const
{
    return LoaderOver(Data, "data");
}

}  // namespace Cfg
