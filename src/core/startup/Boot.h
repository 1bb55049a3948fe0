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
    // The open-id web service's endpoint; empty: no service.
    std::string OpenIdService;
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

    const BootEnvironment& Environment() const { return m_Environment; }
    Platform::HttpClient& Http() const { return *m_Http; }
    Platform::DeviceStore& Store() const { return *m_Store; }
    Platform::AssetPackageSystem& Assets() const { return *m_Assets; }
    Platform::WindowStack& Windows() const { return *m_Windows; }
    Game::INetTransport& NetTransport() const { return *m_NetTransport; }
    // This device's identifier, made once and kept in the device store.
    std::string DeviceUniqueIdentifier();
    // Replaces the identifier with a new one, kept from now on: the old one names an account the
    // server no longer lets this device into, and logging in under it again would be refused.
    std::string RenewDeviceUniqueIdentifier();
    // The hot update, kept for the whole run; none before the first frame.
    const std::shared_ptr<PatchOperation>& Patch() const { return m_Patch; }

private:
    void Shutdown();
    static std::string NewDeviceUniqueIdentifier();
    // After the store moved a damaged file aside: the device id and credential it still yields.
    void RecoverDeviceAccount();

    BootEnvironment m_Environment;
    std::unique_ptr<Platform::HttpClient> m_Http;
    std::unique_ptr<Platform::DeviceStore> m_Store;
    std::unique_ptr<Platform::AssetPackageSystem> m_Assets;
    std::unique_ptr<Platform::WindowStack> m_Windows;
    std::unique_ptr<Game::INetTransport> m_NetTransport;
    std::shared_ptr<PatchOperation> m_Patch;
    std::string m_DeviceUId;
    int m_LogHook = 0;
    bool m_ShutDown = false;
};

}  // namespace Ostrand::Boot
