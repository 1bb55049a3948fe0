#include "platform/Asset.h"

namespace Ostrand::Platform
{

Asset::Asset(AssetKind kind, std::string path, std::string bytes)
    : m_Kind(kind), m_Path(std::move(path)), m_Bytes(std::move(bytes))
{
    auto slash = m_Path.find_last_of('/');
    auto start = slash == std::string::npos ? 0 : slash + 1;
    auto dot = m_Path.find_last_of('.');
    m_Name = m_Path.substr(start, dot == std::string::npos || dot < start ? std::string::npos : dot - start);
}

}  // namespace Ostrand::Platform
