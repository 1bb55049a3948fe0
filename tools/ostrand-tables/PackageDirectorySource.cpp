/*
 * Serves table files from a package directory, with the manifest deciding what exists. Open loads
 * the manifest once; after that, AssetPathsWithTag answers from memory and LoadBytes reads and
 * checks one file per call. A failed load is still a returned object, one that has an error text
 * and no bytes.
 */
#include "PackageDirectorySource.h"

#include "platform/Crc32.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace Ostrand::Tools
{

namespace
{

// A load whose outcome is known when it is made, so a caller that polls IsDone never waits.
class FinishedLoad final : public Cfg::TableFileLoad
{
public:
    FinishedLoad(std::optional<std::vector<std::byte>> bytes, std::string error)
        : m_Bytes(std::move(bytes)), m_Error(std::move(error))
    {
    }
    bool IsDone() const override { return true; }
    // The span points into this object and is valid only while the load lives. An empty file gives
    // an empty span, a failed load nullopt.
    std::optional<std::span<const std::byte>> Bytes() const override
    {
        if (!m_Bytes)
            return std::nullopt;
        return std::span<const std::byte>(*m_Bytes);
    }
    std::string Error() const override { return m_Error; }

private:
    std::optional<std::vector<std::byte>> m_Bytes;
    std::string m_Error;
};

std::shared_ptr<Cfg::TableFileLoad> Failed(std::string why)
{
    return std::make_shared<FinishedLoad>(std::nullopt, std::move(why));
}

}  // namespace

std::optional<PackageDirectorySource> PackageDirectorySource::Open(const std::filesystem::path& directory,
                                                                   std::string* error)
{
    auto manifest = Platform::PackageManifest::Load(directory, error);
    if (!manifest)
        return std::nullopt;
    return PackageDirectorySource(directory, std::move(*manifest));
}

std::vector<std::string> PackageDirectorySource::AssetPathsWithTag(const std::string& tag)
{
    std::vector<std::string> paths;
    for (const auto& file : m_Manifest.Files)
        if (std::find(file.Tags.begin(), file.Tags.end(), tag) != file.Tags.end())
            paths.push_back(file.Path);
    return paths;
}

std::shared_ptr<Cfg::TableFileLoad> PackageDirectorySource::LoadBytes(const std::string& assetPath)
{
    const auto* entry = m_Manifest.Find(assetPath);
    // Both tests come before the path is joined to the directory, so an unlisted name never
    // reaches the disk.
    if (!entry || !Platform::IsSafeAssetPath(assetPath))
        return Failed("not in the package");
    std::ifstream in(m_Directory / assetPath, std::ios::binary);
    if (!in)
        return Failed("cannot read " + (m_Directory / assetPath).string());
    std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return Failed("cannot read " + (m_Directory / assetPath).string());
    // The cheap size comparison runs first; the checksum is computed only when the sizes agree.
    if (raw.size() != entry->Size || Platform::Crc32(raw.data(), raw.size()) != entry->CRC32)
        return Failed("size or CRC-32 differs from the manifest");
    std::vector<std::byte> bytes(raw.size());
    std::transform(raw.begin(), raw.end(), bytes.begin(), [](char c) { return static_cast<std::byte>(c); });
    return std::make_shared<FinishedLoad>(std::move(bytes), std::string());
}

}  // namespace Ostrand::Tools
