#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/AssetServices.h"

// The services the hot update hands to the asset package system.

// Where a package file lies on the content server: "<host>/<version>/<package>/<file>".
class RemoteServices final : public Ostrand::Platform::IRemoteServices
{
public:
    RemoteServices(std::string defaultHostServer, std::string fallbackHostServer, std::string version,
                   std::string packageName);

    std::string GetRemoteMainURL(const std::string& fileName) override;
    std::string GetRemoteFallbackURL(const std::string& fileName) override;

private:
    std::string Address(const std::string& host, const std::string& fileName) const;

    std::string m_DefaultHostServer;
    std::string m_FallbackHostServer;
    std::string m_Version;
    std::string m_PackageName;
};

// The list of files shipped inside the application, the built-in resource "BuildinFileManifest":
// {"BuildinFiles": [{"PackageName": ..., "FileName": ..., "FileCRC32": ...}, ...]}.
struct BuildinFileManifest
{
    struct Element
    {
        std::string PackageName;
        std::string FileName;
        std::string FileCRC32;
    };
    std::vector<Element> BuildinFiles;

    // Nullopt, with `error`, when the text is not such a list.
    static std::optional<BuildinFileManifest> FromJson(const std::string& text, std::string* error);
};

// Whether a file is shipped inside the application: listed in the built-in manifest under its
// package (and, when CompareFileCRC is set, with the same CRC-32). Without the manifest resource no
// file counts as shipped.
class GameQueryServices final : public Ostrand::Platform::IBuiltinQueryServices
{
public:
    inline static bool CompareFileCRC = false;
    static constexpr const char* ManifestResource = "BuildinFileManifest";

    bool Query(const std::string& packageName, const std::string& fileName, std::uint32_t fileCRC) override;

private:
    void Load();

    bool m_Loaded = false;
    // package name -> file name -> CRC-32 text
    std::map<std::string, std::map<std::string, std::string>> m_Files;
};

// The web platform's query: nothing is kept in its own file cache.
class WechatQueryServices final : public Ostrand::Platform::IBuiltinQueryServices
{
public:
    bool Query(const std::string&, const std::string&, std::uint32_t) override { return false; }
};
