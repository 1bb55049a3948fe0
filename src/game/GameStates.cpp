/*
 * Takes the application from the patch window to the main page, or to a developer battle.
 * FsmInitialize creates the singletons the later states rely on, then picks FsmLogin or
 * FsmDevMode; login leads to FsmLoading and that to FsmMainPage. Each state's OnEnter hands the
 * longer work to a coroutine through StartRoutine, and in the normal flow that coroutine changes
 * the state once its work is done. Prompts to the player are events whose confirm callback
 * completes a CompletionSource the coroutine waits on.
 */
#include "game/GameStates.h"

#include <cassert>
#include <charconv>
#include <utility>

#include "config/TableMgr.h"
#include "config/Tables.h"
#include "config/battle/CfgMainStage.h"
#include "config/battle/CfgScene.h"
#include "config/global/CfgCommon.h"
#include "config/purchase/CfgShopItem.h"
#include "core/assets/AssetMgr.h"
#include "core/assets/UniSoundHelper.h"
#include "game/DataMgr.h"
#include "core/data/LocalDataKeys.h"
#include "core/data/LocalDataMgr.h"
#include "core/data/PropsDeltaRecordMgr.h"
#include "core/events/UIControlEvents.h"
#include "game/GameMgr.h"
#include "game/GameEventSource.h"
#include "game/GameServices.h"
#include "battle/BattleMgr.h"
#include "battle/view/AssetBattleViews.h"
#include "battle/BattleSceneMgr.h"
#include "battle/view/SkillViewSource.h"
#include "game/BattleInputAdapter.h"
#include "liveops/AssignmentBoomMgr.h"
#include "liveops/AssignmentDailyMgr.h"
#include "liveops/AssignmentDayMineMgr.h"
#include "liveops/AssignmentMgr.h"
#include "liveops/GoodsMgr.h"
#include "liveops/PassCardMgr.h"
#include "minigames/GameMarketMgr.h"
#include "ui/shell/UIDevMode.h"
#include "ui/shell/UIFloat.h"
#include "ui/shell/UILoading.h"
#include "ui/shell/UIMain.h"
#include "ui/hero/UIMainCombine.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/UIOpenShow.h"
#include "ui/shell/UIResBar.h"
#include "ui/shell/UITips.h"
#include "core/guide/GuideMgr.h"
#include "core/l10n/L10nHelper.h"
#include "core/popup/WindowPopupMgr.h"
#include "core/reddot/RedDotMgr.h"
#include "core/startup/Boot.h"
#include "core/startup/GlobalSetting.h"
#include "core/startup/Milestones.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/TimeHelper.h"
#include "sdk/AdjustEventHelp.h"
#include "sdk/SdkEventHelp.h"
#include "sdk/SdkMgr.h"
#include "net/NetMgr.h"
#include "net/TimeMgr.h"
#include "platform/AssetHandle.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/Engine.h"
#include "platform/ExceptionLog.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/audio/AudioMixer.h"
#include "platform/ui/WindowStack.h"

namespace Ostrand::Game
{

using namespace Platform;

namespace
{


// Returns a reference so that callers need no null test; this holds only while the states run
// inside the engine.
Engine& RunningEngine()
{
    Engine* engine = Engine::Current();
    assert(engine != nullptr && "the game states run inside the engine");
    return *engine;
}

WindowStack& Windows()
{
    WindowStack* stack = WindowStack::Current();
    assert(stack != nullptr && "Boot made the window stack");
    return *stack;
}

// Usable only after the tables are loaded, which has to happen before this state machine runs.
Cfg::Tables& Tables()
{
    Cfg::TableMgr* tables = Cfg::TableMgr::Instance();
    assert(tables != nullptr && tables->GetTables() != nullptr && "the hot update loaded the tables");
    return *tables->GetTables();
}

// The battle scene's root, made from its template; none (logged) when the template cannot load.
Task<GameObject*> MakeBattleRoot()
{
    AssetPackage* package = AssetPackageSystem::Current()->DefaultPackage();
    if (package == nullptr)
    {
        Log::Error("No default package to load the battle from");
        co_return nullptr;
    }
    std::shared_ptr<AssetHandle> handle = package->LoadAssetAsync<TemplateAsset>(BattlePrefabPath);
    co_await handle;
    // The instance has to be made before the handle is released, since the handle is the way to
    // the loaded template.
    GameObject* root = handle->InstantiateSync(nullptr);
    handle->Release();
    co_return root;
}

// The battle reads the player through the data manager.
void InstallBattleInput()
{
    // Both callers run this before they create BattleMgr, so the environment is already in place
    // when the battle is made.
    Battle::BattleMgr::Environment environment;
    environment.Input = std::make_shared<BattleInputAdapter>();
    Battle::BattleMgr::SetEnvironment(std::move(environment));
}

// Window user data is made outside the coroutines: a braced list inside one trips the compiler.
UserData LoadingUserData()
{
    // The bar runs from 0 to 1 in 20 seconds under the top tip 0, without a bottom tip.
    return UserData{0.0f, 1.0f, 20.0f, 0};
}

UserData OneDatum(std::any value)
{
    // The vector ends up with exactly one element, so the window finds its datum at index 0.
    std::vector<std::any> values;
    values.push_back(std::move(value));
    return UserData(std::move(values));
}

// Loads the mixer; once it has loaded, the sound module gets it with the four groups.
std::shared_ptr<AssetHandle> LoadSoundGroups()
{
    AssetPackage* package = AssetPackageSystem::Current()->DefaultPackage();
    if (package == nullptr)
    {
        return nullptr;
    }
    std::shared_ptr<AssetHandle> mixer = package->LoadAssetAsync<TextAsset>(MixerPath);
    // The load is not awaited, so start-up goes on while the mixer loads. If it fails, neither the
    // groups nor the clip loader are installed.
    mixer->AddCompleted(
        [](AsyncOperationBase& operation)
        {
            if (operation.Status() == EOperationStatus::Succeed)
            {
                AudioMixer::Current().Initialize(
                    MixerPath, {{"Bgm", 1}, {"UI", 10}, {"BattleNormal", 10}, {"BattleStress", 10}});
                UniSoundHelper::InstallClipLoader(AudioMixer::Current());
            }
        });
    return mixer;
}

// Waits for a confirm dialog with an empty title and no close button to be confirmed.
Task<void> ConfirmDialog(std::string tips)
{
    // The callback holds its own copy of the completion source, which shares its result with the
    // one awaited here; this is how the confirm resumes the coroutine.
    CompletionSource<> confirmed;
    ShowComfirmTipsEvent::SendEventMessage(
        "", std::move(tips), [confirmed]() mutable { confirmed.TrySetResult(); }, false, false);
    co_await confirmed;
}

// After a refused login: no credential and a new device id, so the next login makes a new account.
void StartNewAccount()
{
    if (LocalDataMgr* local = LocalDataMgr::Instance())
    {
        // The key and the last argument have to match those in PlatformLogin and
        // GameServices::NetSetup, which save and read the credential.
        local->SetString(Constants::AuthKey, std::string(), true);
    }
    if (Boot::Boot* boot = Boot::Boot::Current())
    {
        boot->RenewDeviceUniqueIdentifier();
    }
    Log::Warning("Login: the refused account is left; logging in as a new player");
}

}  // namespace

// Stops the coroutines this state started, because they use its members and must not resume after
// it is gone. Without an engine there is nothing left to stop.
GameStateNode::~GameStateNode()
{
    if (Engine* engine = Engine::Current())
    {
        for (RoutineHandle handle : m_Routines)
        {
            engine->Routines().Stop(handle);
        }
    }
}

// The handle is kept even after the routine has finished; the destructor goes through all of them.
void GameStateNode::StartRoutine(Routine routine)
{
    m_Routines.push_back(RunningEngine().Routines().Start(std::move(routine)));
}

void FsmInitialize::OnEnter()
{
    Milestones::Send(2000);
    StartRoutine(Initialize());
}

void FsmInitialize::Prepared()
{
    // GameMgr::Run left the patch window on the blackboard. Initialize has already opened the
    // loading window by now, so the screen is not left empty when the patch window goes.
    if (const auto* window = Machine().GetBlackboard<ObjectRef<GameObject>>("PatchWindow"))
    {
        GameObject::Destroy(window->Get());
    }

    m_MixerHandle = LoadSoundGroups();

    Engine& engine = RunningEngine();
    SingletonRegistry& registry = engine.Singletons();
    // The later states reach these managers through Instance() and expect them to be there, so all
    // of them are created before the state changes below. BattleMgr is not among them: it needs
    // the battle root, so FsmMainPage and FsmDevMode create it themselves.
    registry.CreateSingleton<DataMgr>(0, GameServices::DataSetup());
    registry.CreateSingleton<NetMgr>(0, GameServices::NetSetup());
    registry.CreateSingleton<AssetMgr>(0);
    // The creation parameter travels as a std::any, which is read back by exact type, so the
    // clock's address is cast to the interface pointer first.
    registry.CreateSingleton<TimeMgr>(0, static_cast<const IClock*>(&engine.Clock()));
    registry.CreateSingleton<SdkEventHelp>(0)->SetSource(std::make_shared<GameEventSource>());
    registry.CreateSingleton<AdjustEventHelp>(0, GameServices::AdjustSetup());
    registry.CreateSingleton<AssignmentMgr>(0);
    registry.CreateSingleton<AssignmentDailyMgr>(0);
    registry.CreateSingleton<AssignmentBoomMgr>(0);
    registry.CreateSingleton<RedDotMgr>(0);
    registry.CreateSingleton<SystemUnLockMgr>(0);
    registry.CreateSingleton<GuideMgr>(0);
    registry.CreateSingleton<WindowPopupMgr>(0);
    registry.CreateSingleton<GoodsMgr>(0);
    registry.CreateSingleton<PassCardMgr>(0);
    registry.CreateSingleton<GameMarket::GameMarketMgr>(0);
    registry.CreateSingleton<PropsDeltaRecordMgr>(0);
    registry.CreateSingleton<AssignmentDayMineMgr>(0);

    SdkMgr& sdk = *SdkMgr::Instance();
    // All SKUs are added before DealyCall; shop rows with an empty SKU are skipped.
    for (const Cfg::Purchase::CfgShopItem* row : Tables().TbShopItem().DataList())
    {
        if (std::string sku = row->Sku; !sku.empty())
        {
            sdk.AddSku(sku);
        }
    }
    sdk.DealyCall();

    if (Base::GlobalSetting::Instance()->IsDevMode)
    {
        Machine().ChangeState<FsmDevMode>();
    }
    else
    {
        Machine().ChangeState<FsmLogin>();
    }
}

Routine FsmInitialize::Initialize()
{
    // Both windows are open before Prepared moves on to the login, whose dialogs are shown through
    // the tips window.
    co_await Windows().OpenWindowAsync<UI::UILoading>(LoadingUserData());
    co_await Windows().OpenWindowAsync<UI::UITips>();
    Prepared();
}

void FsmLogin::OnEnter()
{
    Log::Info("开始登录");
    Milestones::Send(3000);
    StartRoutine(Login());
}

// No value means the server is open and login may go on. Any text, even an empty one, means
// CheckServer shows it and then asks the server again.
std::optional<std::string> FsmLogin::ServerStateTips(const ProtoBuf::S2CServerState* reply)
{
    // No reply at all is handled like a closed server, with a text of its own.
    if (reply == nullptr)
    {
        return L10nHelper::GetLanguage(20103);
    }
    switch (reply->state())
    {
        case ProtoBuf::ServerState_Opening:
            return std::nullopt;
        case ProtoBuf::ServerState_OldVersion:
            return L10nHelper::GetLanguage(20105);
        case ProtoBuf::ServerState_NotOpen:
        {
            std::string openTime = reply->params_size() > 0 ? reply->params(0) : std::string();
            std::int64_t seconds = 0;
            const char* last = openTime.data() + openTime.size();
            auto [end, ec] = std::from_chars(openTime.data(), last, seconds);
            // An opening time that is no number is shown as the server sent it.
            if (!openTime.empty() && ec == std::errc() && end == last)
            {
                // For example, 7 March at 9:05:02 becomes "03-07 09:05:02", which is then put into
                // the text 20104.
                const DateTime local = TimeHelper::GetDateTime(seconds);
                openTime = Format::Composite("{0:00}-{1:00} {2:00}:{3:00}:{4:00}", local.Month(), local.Day(),
                                             local.Hour(), local.Minute(), local.Second());
            }
            return Format::Composite(L10nHelper::GetLanguage(20104), openTime);
        }
        default:
            // A state not listed above still holds the player back, with an empty dialog text;
            // returning no value here would let the login go on.
            return std::string();
    }
}

Routine FsmLogin::Login()
{
    // The order matters: the server has to be open first, and the platform login may store the
    // credential before LoginNet runs.
    co_await CheckServer();
    co_await PlatformLogin();
    // Allows one new account per run of this routine. The first refusal sets it and tries again; a
    // second refusal skips that branch and ends in the ordinary retry dialog.
    bool startedOver = false;
    while (true)
    {
        // The handlers only record what happened, because co_await is not allowed inside a catch
        // block; the dialogs are awaited after it.
        std::string failure;
        bool refused = false;
        try
        {
            co_await DataMgr::Instance()->LoginNet();
        }
        catch (const LoginRefusedError& error)
        {
            failure = error.what();
            refused = true;
        }
        catch (...)
        {
            failure = CurrentExceptionText();
        }
        if (failure.empty())
        {
            break;
        }
        // A login refused even as a new account is not about the credential: a new one would not help.
        if (refused && !startedOver)
        {
            // Trying the same login again would be refused again: once the player agrees, this
            // device forgets the credential and starts a new account under a new device id.
            Log::Error("Login refused: " + failure + "; a new account is made once the player confirms");
            CompletionSource<> agreed;
            ShowComfirmTipsEvent::SendEventMessage(
                DataMgr::LoginRefusedTitleId, DataMgr::LoginRefusedTipsId,
                [agreed]() mutable { agreed.TrySetResult(); }, false, false);
            co_await agreed;
            StartNewAccount();
            startedOver = true;
            continue;
        }
        // The player stays on the loading screen and may only try again.
        Log::Error("Login failed: " + failure);
        // Unlike the refusal dialog, this one passes true for MaskIsConfirm. After the confirm the
        // loop logs in again with the same credential and device id.
        CompletionSource<> confirmed;
        ShowComfirmTipsEvent::SendEventMessage(
            DataMgr::NetFailedTitleId, DataMgr::NetFailedTipsId,
            [confirmed]() mutable { confirmed.TrySetResult(); }, true, false);
        co_await confirmed;
    }
    // The record may be missing even after a successful login; the log then shows 0.
    const AccountData* record = DataMgr::Instance()->Data();
    Log::Info("登录成功: " + std::to_string(record ? record->UId : 0));
    Milestones::Send(3001);
    Machine().ChangeState<FsmLoading>();
}

// Returns only once the server reports that it is open. There is no timer: each new request waits
// until the player has confirmed the dialog.
Task<void> FsmLogin::CheckServer()
{
    while (true)
    {
        std::shared_ptr<ProtoBuf::S2CServerState> reply = co_await NetMgr::Instance()->RequestServerState();
        std::optional<std::string> tips = ServerStateTips(reply.get());
        if (!tips)
        {
            co_return;
        }
        co_await ConfirmDialog(std::move(*tips));
    }
}

Task<void> FsmLogin::PlatformLogin()
{
    using Answer = std::pair<bool, std::vector<std::string>>;
    while (true)
    {
        // Each try needs a new completion source, because one that already has its result would
        // not wait again. Only the first of the two callbacks to arrive counts.
        CompletionSource<Answer> answered;
        SdkMgr::Instance()->tqSdkLogin(
            [answered](const std::vector<std::string>& values) mutable {
                answered.TrySetResult({true, values});
            },
            [answered](const std::vector<std::string>& values) mutable {
                answered.TrySetResult({false, values});
            });
        Answer answer = co_await answered;
        // The first value is the credential after a success and the dialog text after a failure;
        // an empty list gives an empty string for both.
        const std::string first = answer.second.empty() ? std::string() : answer.second.front();
        if (answer.first)
        {
            // A success without a credential leaves the stored one as it is.
            if (!first.empty())
            {
                LocalDataMgr::Instance()->SetString(Constants::AuthKey, first, true);
            }
            co_return;
        }
        co_await ConfirmDialog(first);
    }
}

void FsmLoading::OnEnter()
{
    UILoadingUpdateTipsEvent::SendEventMessage(-1, 1, 10, nullptr, 20002, -1);
    StartRoutine(Loading());
}

Routine FsmLoading::Loading()
{
    Milestones::Send(6000);
    // The asset manager has to be ready before the loading window closes and the main page opens
    // its windows.
    co_await AssetMgr::Instance()->Init();
    UILoadingUpdateTipsEvent::SendEventMessage(-1, 1, 0.1f, nullptr, -1, -1);
    // Keeps the loading window open for the same 0.1 that was sent in the message above; change
    // the two together.
    co_await DelayScaled(0.1);
    Windows().CloseWindow<UI::UILoading>();
    Milestones::Send(6001);
    Machine().ChangeState<FsmMainPage>();
}

void FsmMainPage::OnEnter()
{
    // Cleared before Prepare starts, which sets it only when the opening show is played.
    isOpenShow = false;
    GuideMgr::Instance()->Init();
    StartRoutine(Prepare());
}

// Prepares the battle and the main windows while the opening show, if there is one, is still
// playing. The two can finish in either order, and whichever is second calls MainStart: if the
// show ends first, m_ShowOver is set and this routine starts the game; if the windows are ready
// first, OpenShowOver does.
Routine FsmMainPage::Prepare()
{
    const DataMgr* data = DataMgr::Instance();
    const bool isNew = data->LoginData && data->LoginData->isnew();
    // The show needs the table switch, a new account and no stored mark. OpenShowOver writes that
    // mark, so a show that was broken off can play again.
    if (Tables().TbCommon().Data().OpenShowEnable && isNew &&
        LocalDataMgr::Instance()->GetInt(Constants::OpenShowed, 0, false) != 1)
    {
        isOpenShow = true;
        Milestones::Send(4000);
        // Waits only until the window is open, not until the show ends; the callback reports the
        // end.
        co_await Windows().OpenWindowAsync<UI::UIOpenShow>(
            OneDatum(std::function<void()>([this] { OpenShowOver(); })));
    }

    GameObject* battleRoot = co_await MakeBattleRoot();
    InstallBattleInput();
    // The views are bound right after creation, before MainStart enters the stage that needs them.
    auto* mainBattle = RunningEngine().Singletons().CreateSingleton<Battle::BattleMgr>(0, battleRoot);
    if (mainBattle != nullptr)
    {
        Battle::AssetBattleViews::Bind(*mainBattle);
        Battle::SkillViewSource::Install(*mainBattle);
    }

    // Each window is awaited before the next is opened, so they always open in this order.
    co_await Windows().OpenWindowAsync<UI::UIResBar>();
    co_await Windows().OpenWindowAsync<UI::UIFloat>();
    co_await Windows().OpenWindowAsync<UI::UIMain>();
    co_await Windows().OpenWindowAsync<UI::UIMainCombine>();
    co_await Windows().OpenWindowAsync<UI::UIMainTab>();

    // Set only after the battle and the windows above are done, because from here on OpenShowOver
    // may call MainStart directly.
    m_Prepared = true;
    if (!isOpenShow || m_ShowOver)
    {
        MainStart();
    }
}

void FsmMainPage::OpenShowOver()
{
    Milestones::Send(4001);
    // Stored before the game starts, so the show counts as seen even if preparing has not finished
    // yet.
    LocalDataMgr::Instance()->SetInt(Constants::OpenShowed, 1, false);
    m_ShowOver = true;
    if (m_Prepared)
    {
        MainStart();
    }
}

void FsmMainPage::MainStart()
{
    // Keeps the stage entry, the music and the popups from running twice, whichever path gets
    // here.
    if (m_MainStarted)
    {
        return;
    }
    m_MainStarted = true;
    Battle::BattleMgr::Instance()->EnterCurrentMainStage();
    UIMainCutAnimEvent::SendEventMessage(UIMainCutAnimEvent::CutAnimType::FadeShow, true, nullptr,
                                        std::vector<std::any>{});
    SounndPlayEvent::SendEventMessage(Cfg::SoundType::BGMMain, 256, true, nullptr);
    // Init ran when the state was entered, but guides are switched on only now, after the stage is
    // entered and the windows are open. The popups are tried after that.
    GuideMgr::Instance()->SwitchRunning(true);
    WindowPopupMgr::Instance()->TryPushPopupWindows();
    Milestones::Send(100000);
}

void FsmDevMode::OnEnter()
{
    Log::Warning("This is Dev Mode!");
    StartRoutine(Enter());
}

// Goes straight to a battle scene without login, loading state or main page.
Routine FsmDevMode::Enter()
{
    GameObject* battleRoot = co_await MakeBattleRoot();
    InstallBattleInput();
    auto* battle = RunningEngine().Singletons().CreateSingleton<Battle::BattleMgr>(0, battleRoot);
    if (battle != nullptr)
    {
        Battle::AssetBattleViews::Bind(*battle);
    }
    // The scene is found through the SceneId of main stage 1. If the stage, its scene or the
    // battle is missing, the error is logged and the developer window opens all the same.
    const Cfg::Battle::CfgMainStage* stage = Tables().TbMainStage().GetOrDefault(1);
    const Cfg::Battle::CfgScene* scene = stage ? Tables().TbScene().GetOrDefault(stage->SceneId) : nullptr;
    if (scene != nullptr && battle != nullptr)
    {
        battle->Scene().Init(*scene);
    }
    else
    {
        Log::Error("The developer battle needs main stage 1 and its scene in the tables");
    }
    co_await Windows().OpenWindowAsync<UI::UIDevMode>();
    // The loading window from FsmInitialize is closed last, so it stays up until the developer
    // window is open; in the normal flow FsmLoading closes it.
    Windows().CloseWindow<UI::UILoading>();
}

}  // namespace Ostrand::Game
