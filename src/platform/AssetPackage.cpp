/*
 * Finds, verifies, loads and caches the files of one named package. Initialize must succeed first:
 * it picks the manifest in use, m_Active, which lookups, downloads and cache clearing then go by.
 * The Async methods only wrap a step in an operation and start it on the system; that operation
 * later calls back into Initialize, ReadAsset, AdoptManifest or ClearUnusedCacheFiles. In host and
 * web mode a file comes from the shipped directory if it matches the manifest, else from the cache
 * that StoreDownloaded fills. Adopting a new manifest drops the assets remembered under the old
 * one.
 */
#include "platform/AssetPackage.h"

#include "platform/AssetHandle.h"
#include "platform/AssetPackageOperations.h"
#include "platform/AssetPackageSystem.h"
#include "platform/Crc32.h"
#include "platform/PackageDownloader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

namespace Ostrand::Platform
{
namespace
{

bool ReadFile(const std::filesystem::path& file, std::string& out)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Pads to eight digits, so 0x1A2B becomes "00001A2B" and both sums in a mismatch message line up.
std::string Hex(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08X", value);
    return text;
}

// `error` must not be null. The size is compared first, which spares the CRC for a truncated file
// and gives a clearer message.
bool CheckBytes(const PackageFileEntry& entry, const std::string& bytes, std::string* error)
{
    if (bytes.size() != entry.Size)
    {
        *error = "size mismatch of " + entry.Path + ": expected " + std::to_string(entry.Size) +
                 " bytes, found " + std::to_string(bytes.size());
        return false;
    }
    auto crc = Crc32(bytes.data(), bytes.size());
    if (crc != entry.CRC32)
    {
        *error = "CRC32 mismatch of " + entry.Path + ": expected " + Hex(entry.CRC32) + ", found " + Hex(crc);
        return false;
    }
    return true;
}

std::shared_ptr<Asset> MakeAsset(AssetKind kind, const std::string& path, std::string bytes)
{
    switch (kind)
    {
        case AssetKind::Text:
            return std::make_shared<TextAsset>(path, std::move(bytes));
        case AssetKind::Sprite:
            return std::make_shared<SpriteAsset>(path, std::move(bytes));
        case AssetKind::AudioClip:
            return std::make_shared<AudioClipAsset>(path, std::move(bytes));
        case AssetKind::ObjectTemplate:
            return std::make_shared<TemplateAsset>(path, std::move(bytes));
    }
    return nullptr;
}

}  // namespace

// ByPath holds positions rather than pointers, so an Index can be copied, as Initialize does from
// m_Builtin to m_Active, and the copy looks up its own entries.
AssetPackage::Index::Index(PackageManifest manifest) : Manifest(std::move(manifest))
{
    for (std::size_t i = 0; i < Manifest.Files.size(); ++i)
    {
        ByPath[Manifest.Files[i].Path] = i;  // a repeated path keeps the later entry
    }
}

// The pointer leads into this Index's manifest and is void once m_Active is replaced.
const PackageFileEntry* AssetPackage::Index::Find(const std::string& path) const
{
    auto it = ByPath.find(path);
    return it == ByPath.end() ? nullptr : &Manifest.Files[it->second];
}

AssetPackage::AssetPackage(AssetPackageSystem& system, std::string name)
    : m_System(system), m_Name(std::move(name))
{
}

std::string AssetPackage::GetPackageVersion() const
{
    return m_Active ? m_Active->Manifest.PackageVersion : "";
}

std::shared_ptr<AsyncOperationBase> AssetPackage::InitializeAsync(InitializeParameters value)
{
    // shared_from_this needs the package to be owned by a shared_ptr already; the same holds for
    // the other methods that create operations.
    auto op = std::make_shared<InitializePackageOperation>(shared_from_this(), std::move(value));
    m_System.StartOperation(op);
    return op;
}

std::shared_ptr<RequestPackageVersionOperation> AssetPackage::RequestPackageVersionAsync(bool appendTimeTicks,
                                                                                         double timeout)
{
    auto op = std::make_shared<RequestPackageVersionOperation>(shared_from_this(), appendTimeTicks, timeout);
    m_System.StartOperation(op);
    return op;
}

std::shared_ptr<AsyncOperationBase> AssetPackage::UpdatePackageManifestAsync(
    const std::string& packageVersion, bool savePackageVersion, double timeout)
{
    auto op = std::make_shared<UpdatePackageManifestOperation>(shared_from_this(), packageVersion,
                                                               savePackageVersion, timeout);
    m_System.StartOperation(op);
    return op;
}

std::shared_ptr<PackageDownloader> AssetPackage::CreateResourceDownloader(int downloadingMaxNumber,
                                                                          int failedTryAgain, double timeout)
{
    // The list is worked out now, on the caller's thread, and includes reading cached files in
    // full to verify them. Unlike the operations above, the downloader is not started here.
    return std::make_shared<PackageDownloader>(shared_from_this(), FilesToDownload(), downloadingMaxNumber,
                                               failedTryAgain, timeout);
}

std::shared_ptr<AsyncOperationBase> AssetPackage::ClearUnusedCacheFilesAsync()
{
    auto op = std::make_shared<ClearUnusedCacheFilesOperation>(shared_from_this());
    m_System.StartOperation(op);
    return op;
}

std::shared_ptr<AssetHandle> AssetPackage::LoadAssetAsync(const std::string& path, AssetKind kind)
{
    auto handle = std::make_shared<AssetHandle>(shared_from_this(), path, kind);
    m_System.StartOperation(handle);
    return handle;
}

// Fails if a manifest is already in use. A failed attempt leaves m_Active empty, so it can be
// repeated with other parameters.
bool AssetPackage::Initialize(const InitializeParameters& value, std::string* error)
{
    if (m_Active)
    {
        *error = "package " + m_Name + " is already initialised";
        return false;
    }
    // Stored before anything else because IsRemote and the directory choice below read the mode
    // and paths from it.
    m_Parameters = value;
    m_BuiltinDir = m_Parameters.BuiltinDirectory.empty() ? m_System.GetSettings().BuiltinRoot / m_Name
                                                         : m_Parameters.BuiltinDirectory;
    m_CacheDir = m_System.GetSettings().CacheRoot / m_Name;

    auto load = [&](const std::filesystem::path& dir, std::string* why) -> std::optional<Index>
    {
        auto manifest = PackageManifest::Load(dir, why);
        if (!manifest)
        {
            return std::nullopt;
        }
        // A manifest of another package would make lookups resolve to the wrong files, so it
        // counts as a failed load.
        if (manifest->PackageName != m_Name)
        {
            *why = "the manifest in " + dir.string() + " is of package " + manifest->PackageName + ", not " +
                   m_Name;
            return std::nullopt;
        }
        return Index(std::move(*manifest));
    };
    std::string builtinError;
    // A missing shipped manifest is fatal only in the offline modes; in host and web mode the
    // error is kept in case the cache has none either.
    m_Builtin = load(m_BuiltinDir, &builtinError);
    if (!IsRemote())
    {
        if (!m_Builtin)
        {
            *error = builtinError;
            return false;
        }
        m_Active = m_Builtin;
        return true;
    }
    if (!m_Parameters.RemoteServices)
    {
        *error = "package " + m_Name + " needs remote services in host and web mode";
        return false;
    }
    std::string cacheError;
    // Having no saved manifest is normal on a first run, so it is tested for and leaves cacheError
    // empty.
    if (std::filesystem::exists(m_CacheDir / PackageManifest::FileName))
    {
        m_Active = load(m_CacheDir, &cacheError);
    }
    if (!m_Active)
    {
        // An unreadable saved manifest also ends up here: the shipped one takes over and the cache
        // error is dropped.
        m_Active = m_Builtin;
    }
    if (!m_Active)
    {
        *error = cacheError.empty() ? builtinError : cacheError;
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> AssetPackage::LocalFile(const PackageFileEntry& entry) const
{
    if (!IsRemote())
    {
        // Offline there is no other source, so the path is returned unchecked and a missing file
        // shows up as a read error in ReadAsset.
        return m_BuiltinDir / entry.Path;
    }
    if (m_Builtin)
    {
        // The manifest in use may be newer than the shipped one. If it lists a file with CRC 0x20
        // and the shipped entry says 0x10, the shipped copy is outdated and the cache is tried
        // instead. A query service, when given, can still turn down a match.
        const auto* shipped = m_Builtin->Find(entry.Path);
        if (shipped && shipped->Size == entry.Size && shipped->CRC32 == entry.CRC32 &&
            (!m_Parameters.BuiltinQueryServices ||
             m_Parameters.BuiltinQueryServices->Query(m_Name, entry.Path, entry.CRC32)))
        {
            return m_BuiltinDir / entry.Path;
        }
    }
    std::error_code ec;
    auto cached = m_CacheDir / entry.Path;
    // Only the size is compared here, to keep lookups cheap; ReadAsset checks the CRC when it
    // reads the bytes, and FilesToDownload through IsCachedIntact.
    if (std::filesystem::is_regular_file(cached, ec) &&
        std::filesystem::file_size(cached, ec) == entry.Size && !ec)
    {
        return cached;
    }
    return std::nullopt;
}

bool AssetPackage::IsCachedIntact(const PackageFileEntry& entry) const
{
    std::string bytes;
    std::string error;
    // The mismatch text is thrown away, because a damaged cached file is simply downloaded again.
    return ReadFile(m_CacheDir / entry.Path, bytes) && CheckBytes(entry, bytes, &error);
}

// `error` must not be null. The order matters: path check, shared copy, manifest entry, local
// file, integrity, then descrambling.
std::shared_ptr<Asset> AssetPackage::ReadAsset(const std::string& path, AssetKind kind, std::string* error)
{
    if (!m_Active)
    {
        *error = "package " + m_Name + " is not initialised";
        return nullptr;
    }
    // Comes before the path is used for a lookup or joined to a directory.
    if (!IsSafeAssetPath(path))
    {
        *error = "refused asset path outside the package: " + path;
        return nullptr;
    }
    if (auto it = m_Loaded.find(std::pair<std::string_view, AssetKind>(path, kind)); it != m_Loaded.end())
    {
        // An expired entry falls through to a fresh read, and the assignment to m_Loaded further
        // down replaces it.
        if (auto cached = it->second.lock())
        {
            return cached;
        }
    }
    const auto* entry = m_Active->Find(path);
    if (!entry)
    {
        *error = "asset not found in package " + m_Name + ": " + path;
        return nullptr;
    }
    auto file = LocalFile(*entry);
    if (!file)
    {
        *error = "asset of package " + m_Name + " has not been downloaded: " + path;
        return nullptr;
    }
    std::string bytes;
    if (!ReadFile(*file, bytes))
    {
        *error = "cannot read " + file->string();
        return nullptr;
    }
    // The manifest's size and CRC describe the file as stored, so they are checked before
    // descrambling.
    if (!CheckBytes(*entry, bytes, error))
    {
        return nullptr;
    }
    DecryptFileInfo info{m_Name, path, *file, entry->CRC32};
    if (m_Parameters.DecryptionServices && m_Parameters.DecryptionServices->IsScrambled(info))
    {
        auto stream = m_Parameters.DecryptionServices->Open(info, error);
        if (!stream)
        {
            return nullptr;
        }
        // ReadToEnd appends, so the scrambled bytes must go first or they would precede the
        // decoded ones.
        bytes.clear();
        if (!stream->ReadToEnd(bytes, error))
        {
            return nullptr;
        }
    }
    auto asset = MakeAsset(kind, path, std::move(bytes));
    m_Loaded[{path, kind}] = asset;
    // m_Loaded holds weak references only, so this ring is what keeps an asset alive without a
    // handle. Slots are reused in turn: after slot 31 comes (31 + 1) % 32 = 0, which drops the
    // oldest read. A hit in m_Loaded does not renew an asset's place.
    m_Recent[m_RecentNext] = asset;
    m_RecentNext = (m_RecentNext + 1) % RecentAssets;
    return asset;
}

// The manifest in use stays as it was unless every check, and the save if asked for, succeeds.
bool AssetPackage::AdoptManifest(const std::string& text, const std::string& version, bool save,
                                 std::string* error)
{
    auto manifest = PackageManifest::FromJson(text, error);
    if (!manifest)
    {
        return false;
    }
    // The text must be for the version that was requested, so a reply for another version is
    // refused.
    if (manifest->PackageName != m_Name || manifest->PackageVersion != version)
    {
        *error = "the remote manifest is of " + manifest->PackageName + " " + manifest->PackageVersion +
                 ", not of " + m_Name + " " + version;
        return false;
    }
    if (save && !manifest->Save(m_CacheDir, error))
    {
        return false;
    }
    // Destroys the old Index, so entry pointers taken from it must not be used afterwards.
    m_Active.emplace(std::move(*manifest));
    // The same path may now mean different bytes, so later loads must read again; handles that
    // hold old assets keep them.
    m_Loaded.clear();
    m_Recent.fill(nullptr);
    return true;
}

std::vector<PackageFileEntry> AssetPackage::FilesToDownload() const
{
    std::vector<PackageFileEntry> files;
    if (!m_Active || !IsRemote())
    {
        return files;
    }
    // Walks ByPath rather than Files, so a path listed twice is considered once, with its later
    // entry.
    for (const auto& [path, index] : m_Active->ByPath)
    {
        const auto& entry = m_Active->Manifest.Files[index];
        auto local = LocalFile(entry);
        // A cached file with the right size may still be damaged; fetch it again.
        if (!local || (*local == m_CacheDir / entry.Path && !IsCachedIntact(entry)))
        {
            files.push_back(entry);
        }
    }
    // ByPath has no fixed order, so sorting makes the download order the same from run to run.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.Path < b.Path; });
    return files;
}

bool AssetPackage::StoreDownloaded(const PackageFileEntry& entry, const std::string& bytes,
                                   std::string* error)
{
    if (!CheckBytes(entry, bytes, error))
    {
        return false;
    }
    // Written beside the target under a temporary name and then renamed, so a write cut short
    // never leaves a partial file under the final name. A leftover ".download" file is removed by
    // ClearUnusedCacheFiles if the manifest does not list it.
    auto target = m_CacheDir / entry.Path;
    auto temp = target;
    temp += ".download";
    std::error_code ec;
    // A failure here is not tested, because opening the file below then fails and is reported.
    std::filesystem::create_directories(target.parent_path(), ec);
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out)
        {
            *error = "cannot write " + temp.string();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec)
    {
        *error = "cannot store " + target.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool AssetPackage::ClearUnusedCacheFiles(int* removed, std::string* error)
{
    *removed = 0;
    std::error_code ec;
    if (!m_Active || !IsRemote() || !std::filesystem::is_directory(m_CacheDir, ec))
    {
        return true;
    }
    // Files are collected first and deleted afterwards, so the walk is not disturbed and a listing
    // that fails part way deletes nothing.
    std::vector<std::filesystem::path> doomed;
    std::set<std::filesystem::path, std::greater<>> dirs;
    for (auto it = std::filesystem::recursive_directory_iterator(m_CacheDir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    {
        // Forward slashes on any platform, to match the paths used as manifest keys.
        auto relative = it->path().lexically_relative(m_CacheDir).generic_string();
        // A link to a directory is treated as a file, so only the link is deleted and not what it
        // points to.
        if (it->is_directory(ec) && !it->is_symlink(ec))
        {
            dirs.insert(it->path());
            continue;
        }
        if (relative == PackageManifest::FileName || relative == PackageManifest::VersionFileName ||
            m_Active->Find(relative))
        {
            continue;
        }
        doomed.push_back(it->path());
    }
    if (ec)
    {
        *error = "cannot list " + m_CacheDir.string() + ": " + ec.message();
        return false;
    }
    bool ok = true;
    for (const auto& file : doomed)
    {
        // False without an error code means the file was already gone, which is neither counted
        // nor a failure. After a real failure the rest are still tried, and `error` keeps the last
        // one.
        if (std::filesystem::remove(file, ec))
        {
            ++*removed;
        }
        else if (ec)
        {
            *error = "cannot delete " + file.string() + ": " + ec.message();
            ok = false;
        }
    }
    // Descending order puts "a/b/c" before "a/b" before "a", so a parent emptied by removing its
    // children goes in the same pass.
    for (const auto& dir : dirs)  // deepest first
    {
        if (std::filesystem::is_empty(dir, ec))
        {
            std::filesystem::remove(dir, ec);
        }
    }
    return ok;
}

std::string AssetPackage::RemoteUrl(const std::string& fileName, bool fallback) const
{
    if (!m_Parameters.RemoteServices)
    {
        return {};
    }
    return fallback ? m_Parameters.RemoteServices->GetRemoteFallbackURL(fileName)
                    : m_Parameters.RemoteServices->GetRemoteMainURL(fileName);
}

int AssetPackage::UnloadUnusedAssets()
{
    // Must come first: assets held only by the ring would not count as expired and would stay.
    m_Recent.fill(nullptr);
    return static_cast<int>(std::erase_if(m_Loaded, [](const auto& entry) { return entry.second.expired(); }));
}

std::vector<AssetInfo> AssetPackage::GetAssetInfos(const std::string& tag) const
{
    std::vector<AssetInfo> infos;
    if (!m_Active)
    {
        return infos;
    }
    for (const auto& f : m_Active->Manifest.Files)
    {
        // The address comparison skips an earlier entry whose path is repeated later, so a path is
        // reported once and with the entry that loads use.
        if (std::find(f.Tags.begin(), f.Tags.end(), tag) != f.Tags.end() && m_Active->Find(f.Path) == &f)
        {
            infos.push_back({f.Path, f.Tags, f.Size});
        }
    }
    return infos;
}

bool AssetPackage::CheckLocationValid(const std::string& path) const
{
    return m_Active && IsSafeAssetPath(path) && m_Active->Find(path);
}

}  // namespace Ostrand::Platform
