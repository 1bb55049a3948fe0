#pragma once

#include "config/TableFileSource.h"
#include "platform/PackageManifest.h"

#include <filesystem>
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
        : directory(std::move(directory)), manifest(std::move(manifest))
    {
    }

    std::filesystem::path directory;
    Platform::PackageManifest manifest;
};

}  // namespace Ostrand::Tools
