/*
 * Builds the download addresses of package files and answers whether a file is shipped inside the
 * application. GameQueryServices reads the built-in manifest on its first query, has
 * BuildinFileManifest::FromJson check it, and keeps the result in a nested map that later queries
 * search.
 */
#include "core/patch/PatchServices.h"

#include "platform/AssetPackageSystem.h"
#include "platform/Json.h"
#include "platform/Log.h"

using namespace Ostrand::Platform;

RemoteServices::RemoteServices(std::string defaultHostServer, std::string fallbackHostServer,
                               std::string version, std::string packageName)
    : m_DefaultHostServer(std::move(defaultHostServer)),
      m_FallbackHostServer(std::move(fallbackHostServer)),
      m_Version(std::move(version)),
      m_PackageName(std::move(packageName))
{
}

std::string RemoteServices::GetRemoteMainURL(const std::string& fileName)
{
    return Address(m_DefaultHostServer, fileName);
}

std::string RemoteServices::GetRemoteFallbackURL(const std::string& fileName)
{
    return Address(m_FallbackHostServer, fileName);
}

std::string RemoteServices::Address(const std::string& host, const std::string& fileName) const
{
    // No slash is added around BuiltinFolderPath, so any separators there come from that constant.
    // Host "h", version "1.2.0", package "Main" and file "a.bin" give "h/1.2.0", the constant,
    // then "Main/a.bin".
    return host + "/" + m_Version + AssetPackageSystem::BuiltinFolderPath + m_PackageName + "/" + fileName;
}

// Each failure writes `error`, so it must point to a string; success leaves it untouched. An empty
// list is valid and gives an empty manifest.
std::optional<BuildinFileManifest> BuildinFileManifest::FromJson(const std::string& text, std::string* error)
{
    std::string parseError;
    const auto json = Json::Parse(text, &parseError);
    if (!json)
    {
        *error = "not JSON: " + parseError;
        return std::nullopt;
    }
    const auto* list = Json::Find(*json, {"BuildinFiles"});
    if (list == nullptr || !list->is_array())
    {
        *error = "no list \"BuildinFiles\"";
        return std::nullopt;
    }
    BuildinFileManifest manifest;
    for (const auto& item : *list)
    {
        Element element;
        auto packageName = Json::FindString(item, {"PackageName"});
        auto fileName = Json::FindString(item, {"FileName"});
        auto crc = Json::FindString(item, {"FileCRC32"});
        // One incomplete entry rejects the whole list, so a caller never gets a partly filled
        // manifest.
        if (!packageName || !fileName || !crc)
        {
            *error = "an entry lacks the texts PackageName, FileName and FileCRC32";
            return std::nullopt;
        }
        manifest.BuildinFiles.push_back({std::move(*packageName), std::move(*fileName), std::move(*crc)});
    }
    return manifest;
}

bool GameQueryServices::Query(const std::string& packageName, const std::string& fileName,
                              std::uint32_t fileCRC)
{
    if (!m_Loaded)
    {
        Load();
    }
    const auto package = m_Files.find(packageName);
    if (package == m_Files.end())
    {
        return false;
    }
    const auto file = package->second.find(fileName);
    if (file == package->second.end())
    {
        return false;
    }
    // The manifest's CRC is compared as decimal text: 255 matches "255" but not "ff" or "0255".
    return !CompareFileCRC || file->second == std::to_string(fileCRC);
}

void GameQueryServices::Load()
{
    // Set before anything can fail, so the manifest is tried once; after a failure the map stays
    // empty and each query answers false.
    m_Loaded = true;
    AssetPackageSystem* system = AssetPackageSystem::Current();
    if (system == nullptr)
    {
        return;
    }
    const auto text = system->LoadBuiltinBytes(ManifestResource);
    if (!text)
    {
        return;
    }
    std::string error;
    const auto manifest = BuildinFileManifest::FromJson(*text, &error);
    if (!manifest)
    {
        Log::Error(std::string("The built-in file manifest cannot be read: ") + error);
        return;
    }
    for (const auto& element : manifest->BuildinFiles)
    {
        // If a package lists the same file twice, the later entry's CRC replaces the earlier one.
        m_Files[element.PackageName][element.FileName] = element.FileCRC32;
    }
}
