#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/SdkMgr.h"
#include "platform/AssetPackageSystem.h"
#include "platform/Component.h"
#include "platform/Log.h"

namespace Ostrand::Platform
{
class DeviceStore;
class HttpClient;
class WindowStack;
}  // namespace Ostrand::Platform

namespace Ostrand::Game
{
class INetTransport;
}

namespace Ostrand::Boot
{

class PatchOperation;

// What the program that makes the first scene gives Boot: where the run keeps its files and how
// it reaches the outside world.
struct BootEnvironment
{
    // The device store and the analytics log.
    std::filesystem::path DataDirectory;
    // The shipped packages, the built-in resources and the download cache.
    Platform::AssetSystemSettings Assets;
    // The game server's address; empty takes the common settings' official address.
    std::string GameServer;
    // The IP-region web service asked once for a new player; empty: no lookup.
    std::string RegionServiceUrl;
    // Makes the platform SDK; none takes the desktop SDK writing analytics under the data directory.
    Game::SdkMgr::SdkFactory SdkFactory;
};

// The start-up component of the first scene: process settings on creation; on its first frame the
// framework services, the three early singletons, the exception hook and the hot update.
class Boot final : public Platform::Behaviour
{
public:
    // The asset build pipeline named to the hot update (used only by editor simulation).
    static constexpr const char* BuildPipeline = "ScriptableBuildPipeline";
    // Exit code of a run that could not start: a required built-in resource or object is missing.
    static constexpr int StartFailedExitCode = 2;
    static constexpr const char* DeviceUIdKey = "DeviceUniqueIdentifier";

    explicit Boot(BootEnvironment environment);
    Boot(const Boot& other);
    ~Boot() override;
    std::unique_ptr<Platform::Component> CloneComponent() const override
    {
        return std::make_unique<Boot>(*this);
    }

    // The asset package system's play mode: 0 editor simulation, 1 offline, 2 host, 3 web.
    int PlayMode = 1;

    // The live start-up component, or none.
    static Boot* Current();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Reports an exception log entry to analytics once SdkMgr exists; ignores every other entry.
    static void ApplicationOnLogMessageReceived(std::string_view log, std::string_view stacktrace,
                                                Platform::LogType type);

    const BootEnvironment& Environment() const { return environment; }
    Platform::HttpClient& Http() const { return *http; }
    Platform::DeviceStore& Store() const { return *store; }
    Platform::AssetPackageSystem& Assets() const { return *assets; }
    Platform::WindowStack& Windows() const { return *windows; }
    Game::INetTransport& NetTransport() const { return *netTransport; }
    // This device's identifier, made once and kept in the device store.
    std::string DeviceUniqueIdentifier();
    // The hot update, kept for the whole run; none before the first frame.
    const std::shared_ptr<PatchOperation>& Patch() const { return patch; }

private:
    void Shutdown();

    BootEnvironment environment;
    std::unique_ptr<Platform::HttpClient> http;
    std::unique_ptr<Platform::DeviceStore> store;
    std::unique_ptr<Platform::AssetPackageSystem> assets;
    std::unique_ptr<Platform::WindowStack> windows;
    std::unique_ptr<Game::INetTransport> netTransport;
    std::shared_ptr<PatchOperation> patch;
    std::string deviceUId;
    int logHook = 0;
    bool shutDown = false;
};

}  // namespace Ostrand::Boot
