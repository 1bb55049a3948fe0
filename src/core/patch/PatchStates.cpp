/*
 * Carries out the steps of the hot update, each state handing over to the next through
 * ChangeState, either directly in OnEnter or from a routine that first awaits an operation.
 * Results travel on the machine's blackboard: HostServerURL, PatchWindow, PackageVersion and
 * Downloader are written by one state and read by a later one, so they must be stored before the
 * change of state. A failed check or request sends an event and leaves the machine where it is,
 * until a user event handled by PatchOperation enters a state again. The last state starts the
 * loading of the tables and the game in a routine that outlives the machine.
 */
#include "core/patch/PatchStates.h"

#include <array>
#include <cassert>
#include <cctype>
#include <charconv>
#include <optional>

#include "config/AssetPackageTableSource.h"
#include "config/TableMgr.h"
#include "core/l10n/L10nHelper.h"
#include "core/patch/PatchEventDefine.h"
#include "core/patch/PatchServices.h"
#include "core/startup/GameStarter.h"
#include "core/startup/GlobalSetting.h"
#include "core/startup/Milestones.h"
#include "platform/Application.h"
#include "platform/AssetDecryption.h"
#include "platform/AssetHandle.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageOperations.h"
#include "platform/AssetPackageSystem.h"
#include "platform/Engine.h"
#include "platform/ExceptionLog.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/PackageDownloader.h"
#include "platform/ui/WindowStack.h"

using namespace Ostrand::Platform;
using Ostrand::Base::GlobalSetting;
using Ostrand::Boot::PatchEventDefine;
using PatchState = Ostrand::Boot::PatchEventDefine::PatchStatesChange::PatchState;

namespace
{

const GlobalSetting& Setting()
{
    const GlobalSetting* setting = GlobalSetting::Instance();
    assert(setting != nullptr && "Boot starts the hot update only with GlobalSetting in the scene");
    return *setting;
}

}  // namespace

// The routines are member coroutines that use `this` after each wait, so one must not resume once
// its node is gone. The engine may already have been torn down, in which case there is no host
// left to ask.
PatchStateNode::~PatchStateNode()
{
    if (Engine* engine = Engine::Current())
    {
        engine->Routines().Stop(m_Routine);
    }
}

// Stopping the earlier routine matters when a state is entered again: two routines of one state
// would both send events and change the state. Leaving a state does not stop its routine; only a
// new start or the node's destruction does.
void PatchStateNode::StartRoutine(Routine routine)
{
    Engine* engine = Engine::Current();
    assert(engine != nullptr && "the hot update runs inside the engine");
    engine->Routines().Stop(m_Routine);
    m_Routine = engine->Routines().Start(std::move(routine));
}

std::string PatchStateNode::Text(const char* key) const
{
    const std::string* value = Machine().GetBlackboard<std::string>(key);
    return value ? *value : std::string();
}

AssetPackage& PatchStateNode::Package() const
{
    return AssetPackageSystem::Current()->CreatePackage(Text("PackageName"));
}

// The result starts with a slash because OnEnter appends it straight to the CDN root.
std::string FsmPatchPrepare::PlatformFolder()
{
    switch (Application::Platform())
    {
        case RuntimePlatform::Android:
            return "/CDN/Android";
        case RuntimePlatform::IPhonePlayer:
            return "/CDN/IOS";
        case RuntimePlatform::WebGLPlayer:
            return "/CDN/WebGL";
        default:
            return "/CDN/PC";
    }
}

void FsmPatchPrepare::OnEnter()
{
    const std::string host = Setting().CDN + PlatformFolder();
    Log::Info("GetHostServerURL=" + host);
    // Must be stored before the change of state below, since FsmCheckAppVersion builds its address
    // from it and FsmInitialize its remote services.
    Machine().SetBlackboardValue("HostServerURL", host);

    ObjectRef<GameObject> window;
    AssetPackageSystem* system = AssetPackageSystem::Current();
    WindowStack* stack = WindowStack::Current();
    if (auto asset = system->LoadBuiltinTemplate("PatchWindow"); asset && system->GetInstantiateHook())
    {
        // Without a window stack or desktop the window is created with no parent.
        Transform* desktop = stack && stack->Desktop() ? &stack->Desktop()->GetTransform() : nullptr;
        window = system->GetInstantiateHook()(*asset, desktop);
    }
    if (!window)
    {
        Log::Error("The hot-update window \"PatchWindow\" cannot be made; the update runs without it");
    }
    // Stored even when empty; FsmPatchDone hands the reference on to GameStarter either way.
    Machine().SetBlackboardValue("PatchWindow", window);
    Machine().ChangeState<FsmCheckAppVersion>();
}

// Compares numbers, not text: "1.10.0" is newer than "1.9.3" because 10 > 9 decides at the second
// place. Equal versions give false.
std::optional<bool> FsmCheckAppVersion::IsNewer(const std::string& current, const std::string& latest)
{
    auto parts = [](const std::string& text) -> std::optional<std::array<int, 3>>
    {
        std::array<int, 3> numbers{};
        std::size_t begin = 0;
        for (int i = 0; i < 3; ++i)
        {
            std::size_t end = text.find('.', begin);
            if (end == std::string::npos)
            {
                if (i < 2)
                {
                    return std::nullopt;
                }
                end = text.size();
            }
            // A number may carry white space around it, as a version file's line end.
            std::string_view part(text.data() + begin, end - begin);
            // std::isspace is undefined for negative values, hence the cast to unsigned char.
            // Trimming turns "3\r\n" into "3", which std::from_chars needs because it skips no
            // white space.
            while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front())))
            {
                part.remove_prefix(1);
            }
            while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back())))
            {
                part.remove_suffix(1);
            }
            const char* last = part.data() + part.size();
            auto [ptr, ec] = std::from_chars(part.data(), last, numbers[i]);
            // Refuses an empty part, a number too large for int, and trailing characters as in
            // "3b", where parsing stops before `last`.
            if (part.empty() || ec != std::errc() || ptr != last)
            {
                return std::nullopt;
            }
            begin = end + 1;
        }
        return numbers;
    };
    const auto a = parts(current);
    const auto b = parts(latest);
    if (!a || !b)
    {
        return std::nullopt;
    }
    // std::array compares element by element from the front, so the first differing number
    // decides.
    return *b > *a;
}

// Modes 0 and 1, which FsmInitialize maps to simulated and offline play, skip the request. A
// missing PlayMode counts as 1, the same default as in FsmInitialize.
void FsmCheckAppVersion::OnEnter()
{
    const int playMode = [&]
    {
        const int* mode = Machine().GetBlackboard<int>("PlayMode");
        return mode ? *mode : 1;
    }();
    if (playMode == 0 || playMode == 1)
    {
        Machine().ChangeState<FsmInitialize>();
        return;
    }
    // For AppVersion "1.2.0" and file name "ver" the address is the host root followed by
    // "/1.2.0/ver.txt". The version folder comes from GlobalSetting, whereas FsmInitialize passes
    // the blackboard's AppVersion to its remote services.
    const std::string url =
        Text("HostServerURL") + "/" + Setting().AppVersion + "/" + Text("AppVersionFileName") + ".txt";
    StartRoutine(CheckVersion(url, Setting().AppVersion));
}

// Both texts are taken by value so that they live in the coroutine frame; OnEnter has returned
// long before the reply arrives.
Routine FsmCheckAppVersion::CheckVersion(std::string url, std::string appVersion)
{
    std::shared_ptr<HttpOperation> request = AssetPackageSystem::Current()->Http().Get(url);
    co_await request;
    if (request->Status() != EOperationStatus::Succeed)
    {
        Log::Warning("Check Version Failed!");
        PatchEventDefine::CheckVersionFailed::SendEventMessage();
        co_return;
    }
    const std::string latest = request->Response().Text();
    // The text has been copied into `latest`, so the request can be released here instead of at
    // the end of the routine.
    request.reset();
    Log::Info("AppVersion:" + appVersion + " LatestVersion:" + latest);
    const std::optional<bool> newer = IsNewer(appVersion, latest);
    if (!newer)
    {
        // A reply that is no version counts as a failed check rather than as current.
        Log::Warning("Check Version Failed!");
        PatchEventDefine::CheckVersionFailed::SendEventMessage();
    }
    else if (*newer)
    {
        // With 1.2.0 running, a reply of "1.3.0" ends here with no change of state; "1.2.0" or
        // "1.1.9" goes on to FsmInitialize.
        PatchEventDefine::MustUpdateApplication::SendEventMessage();
    }
    else
    {
        Machine().ChangeState<FsmInitialize>();
    }
}

void FsmInitialize::OnEnter()
{
    PatchEventDefine::PatchStatesChange::SendEventMessage(PatchState::Init, "初始化资源包！");
    StartRoutine(InitPackage());
}

// Turns the play mode into the package's parameters and awaits the initialisation. Simulated play
// gets no extra services, offline play only decryption, and the remaining modes also the built-in
// file query and the remote addresses.
Routine FsmInitialize::InitPackage()
{
    AssetPackage& package = Package();
    const int* mode = Machine().GetBlackboard<int>("PlayMode");
    InitializeParameters parameters;
    switch (mode ? *mode : 1)
    {
        case 0:
            parameters.Mode = PlayMode::Simulated;
            break;
        case 1:
            parameters.Mode = PlayMode::Offline;
            parameters.DecryptionServices = std::make_shared<FileStreamDecryption>();
            break;
        default:
        {
            const std::string host = Text("HostServerURL");
            // `mode` cannot be null here, because a missing value selects case 1 above. 3 means
            // web, and any other value that reaches this branch means host.
            parameters.Mode = *mode == 3 ? PlayMode::Web : PlayMode::Host;
            parameters.DecryptionServices = std::make_shared<FileStreamDecryption>();
            // The web platform's own cache query answers no for every file, so only the built-in list
            // decides what is shipped.
            parameters.BuiltinQueryServices = std::make_shared<GameQueryServices>();
            // The same host is passed as main and fallback, so both address methods of
            // RemoteServices give the same result.
            parameters.RemoteServices =
                std::make_shared<RemoteServices>(host, host, Text("AppVersion"), Text("PackageName"));
            break;
        }
    }
    auto operation = package.InitializeAsync(std::move(parameters));
    co_await operation;
    if (operation->Status() == EOperationStatus::Succeed)
    {
        Log::Info("Init resource package version : " + package.GetPackageVersion());
        Machine().ChangeState<FsmUpdateVersion>();
    }
    else
    {
        Log::Warning(operation->Error());
        PatchEventDefine::InitializeFailed::SendEventMessage(operation->Error());
    }
}

void FsmUpdateVersion::OnEnter()
{
    PatchEventDefine::PatchStatesChange::SendEventMessage(PatchState::GetLatestVer, "获取最新的资源版本 !");
    StartRoutine(UpdateVersion());
}

Routine FsmUpdateVersion::UpdateVersion()
{
    auto operation = Package().RequestPackageVersionAsync(true, 60);
    co_await operation;
    if (operation->Status() == EOperationStatus::Succeed)
    {
        Log::Info("远端资源包最新版本为: " + operation->PackageVersion());
        // FsmUpdateManifest reads this to know which manifest to request, so it is stored before
        // the change of state.
        Machine().SetBlackboardValue("PackageVersion", operation->PackageVersion());
        Machine().ChangeState<FsmUpdateManifest>();
    }
    else
    {
        Log::Warning(operation->Error());
        PatchEventDefine::PackageVersionUpdateFailed::SendEventMessage();
    }
}

void FsmUpdateManifest::OnEnter()
{
    PatchEventDefine::PatchStatesChange::SendEventMessage(PatchState::UpdateManifest, "更新资源清单！");
    StartRoutine(UpdateManifest());
}

Routine FsmUpdateManifest::UpdateManifest()
{
    auto operation = Package().UpdatePackageManifestAsync(Text("PackageVersion"), true, 60);
    co_await operation;
    if (operation->Status() == EOperationStatus::Succeed)
    {
        Machine().ChangeState<FsmCreateDownloader>();
    }
    else
    {
        Log::Warning(operation->Error());
        PatchEventDefine::PatchManifestUpdateFailed::SendEventMessage();
    }
}

void FsmCreateDownloader::OnEnter()
{
    PatchEventDefine::PatchStatesChange::SendEventMessage(PatchState::UpdateInit, "创建补丁下载器！");
    StartRoutine(CreateDownloader());
}

Routine FsmCreateDownloader::CreateDownloader()
{
    // Entering the state again during this wait stops the waiting routine, so only the newer one
    // goes on to make a downloader.
    co_await Delay(0.5);
    std::shared_ptr<PackageDownloader> downloader = Package().CreateResourceDownloader(10, 3, 60);
    // Stored before the event below, as a listener may answer it with the user event that enters
    // FsmDownloadFiles, which looks up exactly this shared_ptr type.
    Machine().SetBlackboardValue("Downloader", downloader);
    if (downloader->TotalDownloadCount() == 0)
    {
        Log::Info("Not found any download files !");
        // With nothing to download, the update goes straight to the end and skips the cache
        // clearing as well.
        Machine().ChangeState<FsmPatchDone>();
    }
    else
    {
        Log::Info(Format::Composite("Found total {0} files that need download ！",
                                    downloader->TotalDownloadCount()));
        // No change of state follows: the machine waits here for a user event.
        PatchEventDefine::FoundUpdateFiles::SendEventMessage(downloader->TotalDownloadCount(),
                                                             downloader->TotalDownloadBytes());
    }
}

void FsmDownloadFiles::OnEnter()
{
    PatchEventDefine::PatchStatesChange::SendEventMessage(PatchState::UpdateRes, "开始下载补丁文件！");
    StartRoutine(BeginDownload());
}

Routine FsmDownloadFiles::BeginDownload()
{
    const auto* held = Machine().GetBlackboard<std::shared_ptr<PackageDownloader>>("Downloader");
    if (held == nullptr || !*held)
    {
        co_return;
    }
    // A copy of the pointer keeps the downloader alive across the wait, even if
    // FsmCreateDownloader replaces the blackboard entry meanwhile.
    std::shared_ptr<PackageDownloader> downloader = *held;
    // The callbacks are set before BeginDownload so that no early report is missed. They capture
    // nothing, so they do not depend on this node still existing.
    downloader->OnDownloadError = [](const std::string& fileName, const std::string& error)
    { PatchEventDefine::WebFileDownloadFailed::SendEventMessage(fileName, error); };
    downloader->OnDownloadProgress =
        [](int totalCount, int currentCount, std::int64_t totalBytes, std::int64_t currentBytes)
    {
        PatchEventDefine::DownloadProgressUpdate::SendEventMessage(totalCount, currentCount, totalBytes,
                                                                   currentBytes);
    };
    downloader->BeginDownload();
    co_await downloader;
    // A failed download changes no state here; the error callback is what reports it.
    if (downloader->Status() == EOperationStatus::Succeed)
    {
        Machine().ChangeState<FsmDownloadOver>();
    }
}

// Passes straight on; it is reached only after a successful download.
void FsmDownloadOver::OnEnter()
{
    Machine().ChangeState<FsmClearCache>();
}

void FsmClearCache::OnEnter()
{
    PatchEventDefine::PatchStatesChange::SendEventMessage(PatchState::ClearCache, "清理未使用的缓存文件！");
    StartRoutine(ClearCache());
}

Routine FsmClearCache::ClearCache()
{
    auto operation = Package().ClearUnusedCacheFilesAsync();
    co_await operation;
    // The outcome of the clearing is not looked at, so stale files left in the cache do not keep
    // the game from starting.
    Machine().ChangeState<FsmPatchDone>();
}

namespace
{

// Runs on after the hot update has finished, so it holds nothing of its state.
Routine LoadTablesAndStartGame(std::string packageName, ObjectRef<GameObject> patchWindow)
{
    // Both parameters are values in the coroutine frame, which lets this routine go on after the
    // blackboard they came from is gone.
    Ostrand::Game::Milestones::Send(1010);
    Engine& engine = *Engine::Current();
    AssetPackage* package = AssetPackageSystem::Current()->GetPackage(packageName);
    auto source = std::make_shared<Cfg::AssetPackageTableSource>(*package);
    Cfg::TableMgr* tableMgr =
        engine.Singletons().CreateSingleton<Cfg::TableMgr>(0, std::shared_ptr<Cfg::ITableFileSource>(source));
    // Collects the text of an exception so that both kinds of failure share one exit below: a load
    // that threw, and one that returned without producing tables.
    std::string failure;
    try
    {
        co_await tableMgr->LoadAllTables();
    }
    catch (...)
    {
        failure = CurrentExceptionText();
    }
    if (!failure.empty() || tableMgr->GetTables() == nullptr)
    {
        // Without its design data the game cannot start; the run ends with the reason.
        Log::Exception("Table loading failed: " + (failure.empty() ? std::string("no tables") : failure));
        Application::Quit(FsmPatchDone::TablesFailedExitCode);
        co_return;
    }
    Ostrand::Game::Milestones::Send(1011);
    // Runs only once the tables are loaded, and before GameStarter exists, so the starter comes up
    // with the texts installed.
    Ostrand::Game::L10nHelper::InstallConfigTexts();
    GameObject& starter = GameObject::Create("GameStarter");
    // The reference may be empty when the window could not be made.
    starter.AddComponent<Ostrand::Game::GameStarter>().PatchWindow = patchWindow;
}

}  // namespace

void FsmPatchDone::OnEnter()
{
    PatchEventDefine::PatchStatesChange::SendEventMessage(PatchState::Over, "开始游戏！");
    AssetPackage& package = Package();
    // Set before the routine below starts, so the default package is in place by the time tables
    // load and the game begins.
    AssetPackageSystem::Current()->SetDefaultPackage(package);
    // Points into the blackboard, which belongs to the machine; the routine is therefore given a
    // copy of the reference, not this pointer.
    const auto* window = Machine().GetBlackboard<ObjectRef<GameObject>>("PatchWindow");
    // Started outside this state's own routine slot: it outlives the hot update.
    Engine::Current()->Routines().Start(
        LoadTablesAndStartGame(package.PackageName(), window ? *window : ObjectRef<GameObject>()));
}
