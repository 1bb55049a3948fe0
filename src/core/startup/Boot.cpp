/*
 * Brings the program up in two steps and takes it down in one. Awake claims the single live slot,
 * applies process-wide settings and makes the HTTP client and the asset system; Start builds on
 * both, opening the device store, creating the singletons, hooking the log, setting up the windows
 * and starting the hot update. A failure in either step asks the application to quit, and Start
 * checks for that before it does anything. Shutdown saves first, then stops the routines, destroys
 * the singletons and finally releases the services they were given.
 */
#include "core/startup/Boot.h"

#include <cassert>
#include <clocale>
#include <locale>

#include "core/data/DataSaver.h"
#include "core/data/LocalDataMgr.h"
#include "core/patch/PatchOperation.h"
#include "core/patch/PatchWindow.h"
#include "core/startup/GlobalSetting.h"
#include "core/startup/Milestones.h"
#include "sdk/AnalyticsSink.h"
#include "sdk/OpenIdSdkMgr.h"
#include "net/HttpNetTransport.h"
#include "platform/Application.h"
#include "platform/DeviceStore.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Guid.h"
#include "platform/HttpClient.h"
#include "platform/Random.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/LayoutJson.h"
#include "platform/ui/WindowStack.h"

namespace Ostrand::Boot
{

using namespace Platform;
using Base::GlobalSetting;

namespace
{

// Set by Awake and cleared by Shutdown. Start and Shutdown do nothing on a component that is not
// the one held here.
Boot* CurrentBoot = nullptr;
bool ReportingException = false;

Engine& RunningEngine()
{
    Engine* engine = Engine::Current();
    assert(engine != nullptr && "Boot runs inside the engine");
    return *engine;
}

// Asks the application to quit and then returns, so the caller has to leave its own path; after a
// failure in Awake, Start notices the request through IsQuitRequested.
void FailStart(const std::string& reason)
{
    Log::Error("Boot: " + reason);
    Application::Quit(Boot::StartFailedExitCode);
}

}  // namespace

Boot::Boot(BootEnvironment environment) : m_Environment(std::move(environment))
{
    RequestUpdates();
}

// Copies only the configuration. The services are held by unique_ptr and cannot be copied, and the
// device id, the log hook and the shut-down flag begin fresh, so a clone never releases what the
// original owns.
Boot::Boot(const Boot& other) : Behaviour(other), PlayMode(other.PlayMode), m_Environment(other.m_Environment)
{
    RequestUpdates();
}

Boot::~Boot()
{
    Shutdown();
}

Boot* Boot::Current()
{
    return CurrentBoot;
}

void Boot::Awake()
{
    // A rejected component never takes the slot, so its own OnDestroy and destructor later pass
    // through Shutdown without touching the live one's services.
    if (CurrentBoot != nullptr && CurrentBoot != this)
    {
        Log::Error("Boot: a second start-up component is ignored");
        SetEnabled(false);
        return;
    }
    CurrentBoot = this;

    // Every number and date text of the game uses the invariant "." decimal point, whatever the
    // device's language.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");

    Application::SetTargetFrameRate(60);
    Application::SetRunInBackground(true);
    Application::SetMultiTouchEnabled(false);
    TweenEngine::Current().SetCapacity(500, 50);
    Log::Info("应用设置初始化");

    Engine& engine = RunningEngine();
    m_Http = std::make_unique<HttpClient>(engine.Operations());
    m_Assets = std::make_unique<AssetPackageSystem>(engine.Operations(), *m_Http, engine.Clock(),
                                                    m_Environment.Assets);

    GlobalSetting* setting = GlobalSetting::Instance();
    if (setting == nullptr)
    {
        FailStart("the first scene holds no GlobalSetting");
    }
    else if (auto version = m_Assets->LoadBuiltinBytes(setting->VersionFileName))
    {
        setting->AppVersion = *version;
        Platform::Application::SetVersion(*version);
    }
    else
    {
        FailStart("the built-in version text \"" + setting->VersionFileName + "\" is missing");
    }

    Log::SetFilter(LogType::Warning);
}

void Boot::Start()
{
    // Besides stopping a rejected component, this keeps a run whose scene holds no GlobalSetting
    // from reaching the dereference of its instance further down.
    if (CurrentBoot != this || Application::IsQuitRequested())
    {
        return;
    }
    Engine& engine = RunningEngine();
    // The engine already holds the singleton registry, the event bus and the pools' hosts.
    m_Store = std::make_unique<DeviceStore>(m_Environment.DataDirectory, engine.Clock());
    m_Store->CountWritesIn(engine.Operations().SharedStoreWrites());
    // Done before the singletons are created, so that they meet a store which already holds the
    // recovered credential and device id.
    RecoverDeviceAccount();
    SingletonRegistry& registry = engine.Singletons();
    // The manager receives a plain pointer and does not own the store, so m_Store has to outlive
    // it; Shutdown destroys the singletons before it resets the store.
    registry.CreateSingleton<Game::LocalDataMgr>(0, Game::LocalDataMgr::Setup{m_Store.get()});
    Game::SdkMgr::SdkFactory sdkFactory =
        m_Environment.SdkFactory
            ? m_Environment.SdkFactory
            : Game::SdkMgr::DefaultSdkFactory(
                  (m_Environment.DataDirectory / Game::AnalyticsSink::DefaultFileName).string());
    registry.CreateSingleton<Game::SdkMgr>(0, sdkFactory);
    registry.CreateSingleton<Game::OpenIdSdkMgr>(
        0, Game::OpenIdSdkMgr::Options{m_Environment.OpenIdService, m_Http.get()});

    // Must follow the creation of SdkMgr, since Send drops a milestone when there is no SdkMgr.
    Game::Milestones::Send(1000);
    // The returned id is kept for RemoveHook; 0 in m_LogHook means that no hook is installed.
    m_LogHook = Log::AddHook(&ApplicationOnLogMessageReceived);

    m_Windows = std::make_unique<WindowStack>(engine);
    GameObject* canvas = GameObject::FindWithTag("MainCanvas");
    if (canvas == nullptr || !m_Windows->Initialize(*canvas))
    {
        FailStart("the scene holds no \"MainCanvas\" with \"Desktop\" and \"DesktopCache\"");
        return;
    }

    m_NetTransport = std::make_unique<Game::HttpNetTransport>(*m_Http);
    PatchWindow::RegisterLayoutKind();
    // Templates are layout JSON. One that cannot be built is logged with its path and yields null
    // to whoever asked for it, without ending the run.
    m_Assets->SetInstantiateHook(
        [](const TemplateAsset& asset, Transform* parent) -> GameObject*
        {
            std::string error;
            GameObject* object = LayoutJson::Instantiate(asset.Bytes(), parent, &error);
            if (object == nullptr)
            {
                Log::Error("The template " + asset.Path() + " cannot be made: " + error);
            }
            return object;
        });

    GlobalSetting& setting = *GlobalSetting::Instance();
    // AppVersion was filled in by Awake. PlayMode is first read here and not in Awake, so the code
    // that adds the component can still set it after creation.
    m_Patch = std::make_shared<PatchOperation>(setting.VersionFileName, setting.AppVersion,
                                               setting.PackageName, BuildPipeline, PlayMode);
    m_Assets->StartOperation(m_Patch);
}

void Boot::OnDestroy()
{
    Shutdown();
}

std::string Boot::DeviceUniqueIdentifier()
{
    // An id already in memory is returned without asking the store. Before Start there is no
    // store, so the result is empty and nothing is generated that could not be kept.
    if (!m_DeviceUId.empty() || !m_Store)
    {
        return m_DeviceUId;
    }
    m_DeviceUId = m_Store->GetString(DeviceUIdKey);
    if (m_DeviceUId.empty())
    {
        m_DeviceUId = NewDeviceUniqueIdentifier();
        m_Store->SetString(DeviceUIdKey, m_DeviceUId);
    }
    return m_DeviceUId;
}

void Boot::RecoverDeviceAccount()
{
    const std::filesystem::path& aside = m_Store->MovedAside();
    if (aside.empty())
    {
        return;
    }
    // The record comes back from the server: what the account needs of the damaged file is the
    // credential (and the device id) that log in to it. The device id alone is of no use, since the
    // server lets no one into an account without its credential: the device then starts anew.
    const DeviceStore::Salvaged found = DeviceStore::Salvage(aside, DeviceUIdKey);
    if (!found.Credential.empty())
    {
        // The id and the credential are each filled in only where the store has none, so a value
        // the store already holds is never overwritten by one from the damaged file.
        if (!found.Value.empty() && m_Store->GetString(DeviceUIdKey).empty())
        {
            m_Store->SetString(DeviceUIdKey, found.Value);
        }
        if (m_Store->GetCredential().empty())
        {
            m_Store->SetCredential(found.Credential);
        }
        Log::Warning("Boot: the credential" + std::string(found.Value.empty() ? "" : " and the device id") +
                     " read back from " + aside.filename().string() +
                     "; logging in to the same account and taking the server's record");
    }
    else
    {
        Log::Error("Boot: no credential reads back from " + aside.filename().string() + " (" + found.Problem +
                   "); this device's account cannot be logged in to again");
    }
}

std::string Boot::RenewDeviceUniqueIdentifier()
{
    // Without a store the new id could not be kept, so the current one stays in use.
    if (!m_Store)
    {
        return m_DeviceUId;
    }
    std::string renewed = NewDeviceUniqueIdentifier();
    // The renewed id must differ from the refused one, so an equal draw is thrown away and made
    // again.
    while (renewed == m_DeviceUId)
    {
        renewed = NewDeviceUniqueIdentifier();
    }
    m_DeviceUId = std::move(renewed);
    m_Store->SetString(DeviceUIdKey, m_DeviceUId);
    Log::Warning("Boot: this device logs in under a new device id from now on");
    return m_DeviceUId;
}

std::string Boot::NewDeviceUniqueIdentifier()
{
    // A stream of its own, so the identifier does not shift the game's draws.
    const IClock& clock = RunningEngine().Clock();
    static std::uint64_t made = 0;
    // The seed mixes two clock readings with a count of the calls made in this process.
    // Multiplying the count by an odd constant gives a different value for each call, so two calls
    // at identical readings, as in the loop of RenewDeviceUniqueIdentifier, still get different
    // seeds.
    Random random(static_cast<std::uint64_t>(clock.UtcNow() * 1000.0) ^
                  static_cast<std::uint64_t>(clock.Realtime() * 1e9) ^ (++made * 0x9E3779B97F4A7C15ull));
    return Guid::NewText(random);
}

// Reached from both OnDestroy and the destructor; the flag and the slot check turn the second call
// into a no-op.
void Boot::Shutdown()
{
    if (m_ShutDown || CurrentBoot != this)
    {
        return;
    }
    m_ShutDown = true;
    // The application quits: everything is saved before the services go.
    if (Game::LocalDataMgr* local = Game::LocalDataMgr::Instance())
    {
        local->Saver().OnApplicationQuit();
    }
    if (Engine* engine = Engine::Current())
    {
        // The routines run on the registry's routine host and end with it, before the singletons
        // they use are gone.
        engine->Routines().StopAll();
        engine->Singletons().DestroyAll();
    }
    // The hook stays until the singletons are gone, so an exception logged during their teardown
    // still reaches the handler.
    if (m_LogHook != 0)
    {
        Log::RemoveHook(m_LogHook);
        m_LogHook = 0;
    }
    // The transport and the asset system were both made with the HTTP client, so it goes last.
    m_Patch.reset();
    m_NetTransport.reset();
    m_Windows.reset();
    m_Assets.reset();
    m_Store.reset();
    m_Http.reset();
    CurrentBoot = nullptr;
}

void Boot::ApplicationOnLogMessageReceived(std::string_view log, std::string_view stacktrace, LogType type)
{
    // The flag drops an exception entry that the sending below logs in turn, which would otherwise
    // call this handler again without end.
    if (type != LogType::Exception || ReportingException)
    {
        return;
    }
    // A failure while reporting must neither escape the log nor report itself again.
    ReportingException = true;
    try
    {
        Game::Milestones::SendException(log, stacktrace);
    }
    catch (...)
    {
    }
    // Also reached after a caught failure, so one report that fails does not silence the later
    // ones.
    ReportingException = false;
}

}  // namespace Ostrand::Boot
