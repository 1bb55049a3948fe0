#pragma once

#include <string>

#include "core/startup/SceneSingleton.h"

namespace Ostrand::Base
{

// The start-up settings of the first scene; every part reads them through Instance().
class GlobalSetting final : public SceneSingleton<GlobalSetting>
{
    OSTRAND_COMPONENT(GlobalSetting)

public:
    // Where the content server listens unless the scene says otherwise.
    static constexpr const char* DefaultCDN = "http://127.0.0.1:8080";

    // Developer build: the game goes to its developer state instead of the login.
    bool IsDevMode = false;
    // Root address of the content server the asset package is updated from.
    std::string CDN = DefaultCDN;
    std::string PackageName = "MainPackage";
    // The built-in text asset holding the application version, and the version file's name on the
    // content server.
    std::string VersionFileName = "Version";
    // Filled by Boot from the built-in version text.
    std::string AppVersion;
};

}  // namespace Ostrand::Base
