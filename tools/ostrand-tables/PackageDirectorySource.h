#pragma once

#include "config/TableFileSource.h"
#include "config/TableMgr.h"
#include "platform/PackageManifest.h"
#include "platform/SingletonRegistry.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Ostrand::Tools
{

// The table files of a package directory, read straight from disk through its manifest; each file
// is checked against the manifest's size and CRC-32. Loads finish at once.
class PackageDirectorySource final : public Cfg::ITableFileSource
{
public:
    // Nullopt (with `error` set) when the manifest cannot be read.
    static std::optional<PackageDirectorySource> Open(const std::filesystem::path& directory,
                                                      std::string* error);

    std::vector<std::string> AssetPathsWithTag(const std::string& tag) override;
    std::shared_ptr<Cfg::TableFileLoad> LoadBytes(const std::string& assetPath) override;

private:
    PackageDirectorySource(std::filesystem::path directory, Platform::PackageManifest manifest)
        : m_Directory(std::move(directory)), m_Manifest(std::move(manifest))
    {
    }

    std::filesystem::path m_Directory;
    Platform::PackageManifest m_Manifest;
};

// A TableMgr, created in `singletons`, with every table of the package directory loaded; null (with
// `error` set) when the manifest cannot be read. A faulty table file raises ConfigFormatError.
inline Cfg::TableMgr* LoadPackageTables(const std::filesystem::path& directory,
                                        Platform::SingletonRegistry& singletons, std::string* error)
{
    auto source = PackageDirectorySource::Open(directory, error);
    if (!source)
        return nullptr;
    auto* tables = singletons.CreateSingleton<Cfg::TableMgr>(
        0, std::shared_ptr<Cfg::ITableFileSource>(std::make_shared<PackageDirectorySource>(std::move(*source))));
    auto loading = tables->LoadAllTables();  // the files of a directory load at once
    loading.Result();
    return tables;
}

}  // namespace Ostrand::Tools
