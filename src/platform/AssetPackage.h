#pragma once

#include "platform/Asset.h"
#include "platform/AssetServices.h"
#include "platform/PackageManifest.h"

#include <cstdint>
#include <filesystem>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Ostrand::Platform
{

class AssetHandle;
class AssetPackageSystem;
class AsyncOperationBase;
class PackageDownloader;
class RequestPackageVersionOperation;

struct AssetInfo
{
    std::string AssetPath;
    std::vector<std::string> Tags;
    std::uint64_t Size = 0;
};

// A package of assets found by name: a directory shipped with the application (its manifest lists
// every file with tags, size and CRC-32) and, in host and web mode, newer versions of it on a content
// server whose files are downloaded into the cache directory. Assets are addressed by their full path
// ("Assets/Res/..."); every file is checked against the manifest's size and CRC-32 when it is read.
class AssetPackage : public std::enable_shared_from_this<AssetPackage>
{
public:
    AssetPackage(AssetPackageSystem& system, std::string name);
    AssetPackage(const AssetPackage&) = delete;
    AssetPackage& operator=(const AssetPackage&) = delete;

    const std::string& PackageName() const { return m_Name; }
    bool IsInitialized() const { return m_Active.has_value(); }
    PlayMode Mode() const { return m_Parameters.Mode; }
    // The version of the manifest in use; empty before initialisation.
    std::string GetPackageVersion() const;

    // Reads the manifest of the play mode: in host and web mode the one saved by the last manifest
    // update, else the shipped one.
    std::shared_ptr<AsyncOperationBase> InitializeAsync(InitializeParameters parameters);
    // The newest version on the content server; offline modes answer with the version in use.
    std::shared_ptr<RequestPackageVersionOperation> RequestPackageVersionAsync(bool appendTimeTicks = true,
                                                                               double timeout = 60);
    // Fetches the manifest of `packageVersion` and uses it; `savePackageVersion` keeps it for later runs.
    std::shared_ptr<AsyncOperationBase> UpdatePackageManifestAsync(const std::string& packageVersion,
                                                                   bool savePackageVersion = true,
                                                                   double timeout = 60);
    // Every file of the manifest in use that is neither shipped nor in the cache. Started by BeginDownload.
    std::shared_ptr<PackageDownloader> CreateResourceDownloader(int downloadingMaxNumber, int failedTryAgain,
                                                                double timeout = 60);
    // Deletes cached files that the manifest in use does not list.
    std::shared_ptr<AsyncOperationBase> ClearUnusedCacheFilesAsync();

    // Forgets the loaded assets no handle holds any more, so the next load reads them afresh.
    // Returns how many went.
    int UnloadUnusedAssets();
    // Loaded assets still known to the package, held or not.
    std::size_t LoadedAssetCount() const { return m_Loaded.size(); }

    std::vector<AssetInfo> GetAssetInfos(const std::string& tag) const;
    bool CheckLocationValid(const std::string& path) const;

    // Loads on the operation system; a missing, refused or damaged file fails the handle with a logged error.
    std::shared_ptr<AssetHandle> LoadAssetAsync(const std::string& path, AssetKind kind);
    template <class T>
    std::shared_ptr<AssetHandle> LoadAssetAsync(const std::string& path)
    {
        return LoadAssetAsync(path, T::StaticKind);
    }

    AssetPackageSystem& System() const { return m_System; }
    const std::filesystem::path& BuiltinDirectory() const { return m_BuiltinDir; }
    const std::filesystem::path& CacheDirectory() const { return m_CacheDir; }

    // The steps behind the operations, done on the main thread.
    bool Initialize(const InitializeParameters& parameters, std::string* error);
    std::shared_ptr<Asset> ReadAsset(const std::string& path, AssetKind kind, std::string* error);
    bool AdoptManifest(const std::string& text, const std::string& version, bool save, std::string* error);
    std::vector<PackageFileEntry> FilesToDownload() const;
    // Verifies a downloaded file against the manifest and moves it into the cache.
    bool StoreDownloaded(const PackageFileEntry& entry, const std::string& bytes, std::string* error);
    bool ClearUnusedCacheFiles(int* removed, std::string* error);
    std::string RemoteUrl(const std::string& fileName, bool fallback) const;
    bool IsRemote() const
    {
        return m_Parameters.Mode == PlayMode::Host || m_Parameters.Mode == PlayMode::Web;
    }

private:
    struct Index
    {
        PackageManifest Manifest;
        std::unordered_map<std::string, std::size_t> ByPath;
        explicit Index(PackageManifest manifest);
        const PackageFileEntry* Find(const std::string& path) const;
    };

    // Where the bytes of a listed file are read from, or nothing when they must be downloaded first.
    std::optional<std::filesystem::path> LocalFile(const PackageFileEntry& entry) const;
    bool IsCachedIntact(const PackageFileEntry& entry) const;

    AssetPackageSystem& m_System;
    std::string m_Name;
    InitializeParameters m_Parameters;
    std::filesystem::path m_BuiltinDir;
    std::filesystem::path m_CacheDir;
    std::optional<Index> m_Builtin;
    std::optional<Index> m_Active;
    // Loaded assets shared by every handle of the same path and kind while any holds them.
    // Ordered by path then kind; looked up by a path view, so a load copies no path to ask.
    struct LoadedOrder
    {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const
        {
            using View = std::pair<std::string_view, AssetKind>;
            return View(a.first, a.second) < View(b.first, b.second);
        }
    };
    std::map<std::pair<std::string, AssetKind>, std::weak_ptr<Asset>, LoadedOrder> m_Loaded;
    // The latest assets read, held a while after their handles go: a view let go and made again
    // for the next wave reads nothing from disk.
    static constexpr std::size_t RecentAssets = 32;
    std::array<std::shared_ptr<Asset>, RecentAssets> m_Recent;
    std::size_t m_RecentNext = 0;
};

}  // namespace Ostrand::Platform
