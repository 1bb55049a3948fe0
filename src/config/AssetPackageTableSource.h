#pragma once

#include "config/TableFileSource.h"

#include <memory>

namespace Ostrand::Platform
{
class AssetPackage;
}

namespace Cfg
{

// The table files of an asset package: its assets by tag, each loaded as a text asset whose
// handle keeps the bytes loaded for as long as the load lives.
class AssetPackageTableSource final : public ITableFileSource
{
public:
    explicit AssetPackageTableSource(Ostrand::Platform::AssetPackage& package) : m_Package(package) {}

    std::vector<std::string> AssetPathsWithTag(const std::string& tag) override;
    std::shared_ptr<TableFileLoad> LoadBytes(const std::string& assetPath) override;

private:
    Ostrand::Platform::AssetPackage& m_Package;
};

}  // namespace Cfg
