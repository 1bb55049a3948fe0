#include "platform/Asset.h"

namespace Ostrand::Platform
{

Asset::Asset(AssetKind kind, std::string path, std::string bytes)
    : kind_(kind), path_(std::move(path)), bytes_(std::move(bytes))
{
    auto slash = path_.find_last_of('/');
    auto start = slash == std::string::npos ? 0 : slash + 1;
    auto dot = path_.find_last_of('.');
    name_ = path_.substr(start, dot == std::string::npos || dot < start ? std::string::npos : dot - start);
}

}  // namespace Ostrand::Platform
