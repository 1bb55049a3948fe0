#pragma once

#include "platform/AssetDecryption.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Ostrand::Platform
{

// How a package finds its files.
enum class PlayMode
{
    Simulated = 0,  // development run: the built-in package as it is
    Offline = 1,    // everything from the application itself
    Host = 2,       // built-in files plus a content server
    Web = 3,        // as host, with the web platform's own built-in query
};

// Whether a file is shipped inside the application.
class IBuiltinQueryServices
{
public:
    virtual ~IBuiltinQueryServices() = default;
    virtual bool Query(const std::string& packageName, const std::string& fileName,
                       std::uint32_t fileCRC) = 0;
};

// Where a remote package file lives: the main address and the one tried after a failure.
class IRemoteServices
{
public:
    virtual ~IRemoteServices() = default;
    virtual std::string GetRemoteMainURL(const std::string& fileName) = 0;
    virtual std::string GetRemoteFallbackURL(const std::string& fileName) = 0;
};

struct InitializeParameters
{
    PlayMode Mode = PlayMode::Offline;
    std::shared_ptr<IDecryptionServices> DecryptionServices;      // none: every file is plain
    std::shared_ptr<IBuiltinQueryServices> BuiltinQueryServices;  // none: the built-in manifest decides
    std::shared_ptr<IRemoteServices> RemoteServices;              // host and web modes only
    // The shipped package directory; empty takes "<built-in root>/<package name>".
    std::filesystem::path BuiltinDirectory;
};

}  // namespace Ostrand::Platform
