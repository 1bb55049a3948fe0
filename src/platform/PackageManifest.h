#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Ostrand::Platform
{

// One file of an asset package: its asset path ("Assets/Res/..."), tags, size and CRC-32.
struct PackageFileEntry
{
    std::string Path;
    std::vector<std::string> Tags;
    std::uint64_t Size = 0;
    std::uint32_t CRC32 = 0;
};

// The manifest of a package directory. On disk: "<package dir>/manifest.json", with every
// asset file at "<package dir>/<asset path>", and the package version alone in
// "<package dir>/version.txt" so a client can ask for the newest version cheaply.
struct PackageManifest
{
    static constexpr const char* FileName = "manifest.json";
    static constexpr const char* VersionFileName = "version.txt";

    std::string PackageName;
    std::string PackageVersion;
    std::vector<PackageFileEntry> Files;  // sorted by Path when written

    const PackageFileEntry* Find(const std::string& path) const;

    // Adds or replaces the entry for `path`, reading size and CRC from the file in `packageDir`.
    // Returns false (and leaves the manifest unchanged) when the file cannot be read.
    bool AddFile(const std::filesystem::path& packageDir, const std::string& path,
                 std::vector<std::string> tags);

    std::string ToJson() const;
    // Nullopt (with `error` set) on malformed text; never throws.
    static std::optional<PackageManifest> FromJson(const std::string& text, std::string* error = nullptr);

    static std::optional<PackageManifest> Load(const std::filesystem::path& packageDir,
                                               std::string* error = nullptr);
    // Writes the manifest, then the version file, each through a temporary file and a rename, so a
    // reader never sees half a file.
    bool Save(const std::filesystem::path& packageDir, std::string* error = nullptr) const;
};

// A package-relative asset path is safe when it is relative, non-empty and never leaves the root.
bool IsSafeAssetPath(const std::string& path);

}  // namespace Ostrand::Platform
