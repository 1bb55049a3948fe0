/*
 * Runs one battle at a time from a shared record of stage, wave and loadout. Init takes that
 * record, rebuilds units, skills, relics, enemies and clock, and turns the logic on; each frame
 * LogicUpdate then cuts the scaled time into steps for SystemsUpdate. Results come back through
 * OnStageWaveClear and OnStageFailed, which report to the player input, send events and, where a
 * new battle is due, reach Init again after a screen cut. Calls that arrive late are checked
 * against the identity of the record and a liveness token. SetEnvironment has to run before the
 * manager is constructed, and OnCreate before any stage is entered.
 */
#include "battle/BattleMgr.h"

#include <cmath>

#include "battle/BattleSceneMgr.h"
#include "config/LoadedRows.h"
#include "config/battle/CfgEnemyModel.h"
#include "config/battle/CfgGemStage.h"
#include "config/battle/CfgGoldStage.h"
#include "config/battle/CfgLeader.h"
#include "config/battle/CfgMainStage.h"
#include "config/battle/CfgRelicStage.h"
#include "config/battle/CfgScene.h"
#include "config/battle/CfgTraitStage.h"
#include "config/global/CfgCommon.h"
#include "core/assets/AssetMgr.h"
#include "core/data/DataMgrCore.h"
#include "core/data/LocalDataKeys.h"
#include "core/events/BattleControlEvents.h"
#include "core/events/BattleEvents.h"
#include "core/events/GrowthEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/startup/GlobalSetting.h"
#include "core/util/AutoSfxPlayer.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/ICamera.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/WindowStack.h"
#include "sdk/SdkEventHelp.h"

namespace Ostrand::Battle
{

using Cfg::StageType;
using Cfg::StatsType;
using Platform::BigInteger;
using Platform::Log;

namespace
{

using Cfg::Global::Common;

// Null while the table is not loaded as well as when it has no such row, so callers test one
// pointer for both cases.
const Cfg::Battle::CfgMainStage* MainStageRow(int stageId)
{
    auto* table = Cfg::Battle::TbMainStage::Instance();
    return table != nullptr ? table->GetOrDefault(stageId) : nullptr;
}

const Cfg::Battle::CfgGemStage* GemStageRow(int stageId)
{
    auto* table = Cfg::Battle::TbGemStage::Instance();
    return table != nullptr ? table->GetOrDefault(stageId) : nullptr;
}

const Cfg::Battle::CfgGoldStage* GoldStageRow(int stageId)
{
    auto* table = Cfg::Battle::TbGoldStage::Instance();
    return table != nullptr ? table->GetOrDefault(stageId) : nullptr;
}

// Relic stages share a single configuration instead of having a row per stage id; the pointer is
// to the table's own data.
const Cfg::Battle::CfgRelicStage* RelicStage()
{
    const auto* table = Cfg::Battle::TbRelicStage::Instance();
    return table != nullptr ? &table->Data() : nullptr;
}

const Cfg::Battle::CfgTraitStage* TraitStage()
{
    const auto* table = Cfg::Battle::TbTraitStage::Instance();
    return table != nullptr ? &table->Data() : nullptr;
}

bool IsDungeon(StageType type)
{
    return type != StageType::Main;
}

void SendGlobalTips(int textId)
{
    Game::ShowCommonTipsEvent::SendEventMessage(textId);
}

// Built on first use and kept afterwards, so what SetEnvironment stores also serves later managers
// until it is set again. The constructor picks its random streams from it, which is why it has to
// be filled first.
BattleMgr::Environment& NextEnvironment()
{
    static BattleMgr::Environment environment;
    return environment;
}

// Puts the battle on the stage position; the caller sets the clock after.
void MoveTo(BattleData& data, const BattleInput::StagePosition& next)
{
    data.CurStageId = next.StageId;
    data.CurStageWaveIndex = next.WaveIndex;
    data.InLoop = next.InLoop;
}

}  // namespace

void BattleMgr::SetEnvironment(Environment environment)
{
    NextEnvironment() = std::move(environment);
}

BattleMgr::BattleMgr() : m_Env(NextEnvironment())
{
    // Both streams are seeded from the game's own seeded source unless the caller gives its own.
    m_OwnLogic.Seed(Platform::Random::Global().NextUInt64());
    // The logic seed is drawn first and the presentation seed second, both even when the caller
    // supplies its own streams. A seeded global source therefore advances by the same amount in
    // either case.
    m_OwnPresentation.Seed(Platform::Random::Global().NextUInt64());
    if (m_Env.LogicRandom != nullptr)
    {
        m_LogicRandom = m_Env.LogicRandom;
    }
    // Dialogs, dialog gaps and gold icons draw from this stream, so what is shown does not shift
    // the sequence that the battle logic draws from.
    if (m_Env.PresentationRandom != nullptr)
    {
        m_PresentationRandom = m_Env.PresentationRandom;
    }
}

BattleMgr::~BattleMgr()
{
    // The listeners capture this manager, so they have to go before its members do. OnDestroy does
    // the same work; repeating it here covers a manager that is destroyed without that call.
    m_Listeners.RemoveAll();
    CancelLateCalls();
}

void BattleMgr::CancelLateCalls()
{
    // Dropping the token expires the weak copies held by delayed calls and cut callbacks, and
    // makes DelayedRealTimeCall refuse new ones. The engine's own calls are then cancelled by
    // handle as well.
    m_Alive.reset();
    if (Platform::Engine* engine = Platform::Engine::Current())
    {
        for (Platform::DelayedCallHandle handle : m_RealTimeCalls)
        {
            engine->Delayed().Cancel(handle);
        }
    }
    m_RealTimeCalls.clear();
}

void BattleMgr::OnCreate(const std::any& createParam)
{
    // The pointer form of any_cast gives null instead of throwing when the parameter holds another
    // type. The battle then has no root object and the view managers receive null parents.
    if (const auto* root = std::any_cast<Platform::GameObject*>(&createParam))
    {
        m_BattleGo = *root;
    }
    // Has to come before the code below, which takes children by index without checking that they
    // exist.
    EnsureLayout();
    // Effect sound cues follow the battle's speed while a battle exists.
    Game::AutoSfxPlayer::SetBattleTimeScaleQuery(
        []() -> std::optional<float>
        {
            // Looks the battle up at each query instead of capturing it, so the query can outlive
            // this manager and answers no value once there is no battle.
            const BattleMgr* battle = Instance();
            return battle != nullptr ? std::optional<float>(battle->LogicTimeScale) : std::nullopt;
        });
    const Cfg::Global::CfgCommon* common = Common();
    // Made before CreateViewManagers and AdpatScreenWidth, since the former uses the scene manager
    // without a null check.
    m_Scene = std::make_unique<BattleSceneMgr>(*m_PresentationRandom);
    CreateViewManagers(common);
    AdpatScreenWidth(common != nullptr ? common->SceneWidth : 0);
    if (m_Env.Input)
    {
        // Without an input m_Units stays null, and Init and both Enter methods return early
        // because of it. Units come first here because skills are bound to them, and relics to
        // both units and skills.
        m_Units = std::make_unique<BattleUnitMgr>(*this, *m_Env.Input, *m_LogicRandom);
        if (Platform::GameObject* root = m_BattleGo.Get())
        {
            // Second child of the root, then second child of that: the unit root laid out by
            // EnsureLayout, whose first two children take units and bullets.
            Platform::Transform& units = root->GetTransform().GetChild(1).GetChild(1);
            m_Units->UnitParent = &units.GetChild(0);
            m_Units->BulletsParent = &units.GetChild(1);
        }
        m_Units->SetViewContext(m_PresentationRandom);
        m_Skills.Bind(*this, *m_Units, *m_Env.Input);
        m_Relics.Bind(*m_Units, m_Skills, *m_Env.Input, *m_LogicRandom);
    }
    else
    {
        Log::Error("The battle has no input over the player record: it stays idle");
    }
    // Both timers count up and are due above zero, so a positive gap here makes each side due on
    // the first step. The waits after that are the negative values DialogUpdate sets.
    const float gap = common != nullptr ? common->DialogGap.FloatValue(*m_PresentationRandom) : 1.0f;
    ownSideDialogTimer = gap;
    otherSideDialogTimer = gap;
    RegisterEvents();
}

void BattleMgr::OnUpdate()
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine != nullptr)
    {
        // Uses unscaled time because the battle applies its own speed, LogicTimeScale, in
        // LogicUpdate; an engine time scale would otherwise multiply with it.
        LogicUpdate(static_cast<float>(engine->GetTime().UnscaledDeltaTime()));
    }
}

void BattleMgr::OnDestroy()
{
    m_Listeners.RemoveAll();
    CancelLateCalls();
    // Relics go first, then skills, then units: the reverse of the order in which they were bound
    // to each other. Init clears them in the same order.
    m_Relics.Clear();
    m_Skills.Clear();
    if (m_Units)
    {
        m_Units->Clear();
    }
}

void BattleMgr::EnsureLayout()
{
    // The scene template gives the camera (child 0) and the battle space (child 1) with the scene root
    // and the unit root under it, and three unit layers under the unit root. Missing parts are made.
    Platform::GameObject* root = m_BattleGo.Get();
    if (root == nullptr)
    {
        return;
    }
    auto child = [](Platform::Transform& parent, std::size_t index, const char* name) -> Platform::Transform&
    {
        // Children are matched by index, not by name, and the name is used just for those made
        // here. Asking an empty parent for index 1 would make two children of the same name, so
        // the calls below go up from 0.
        while (parent.ChildCount() <= index)
        {
            Platform::GameObject::Create(name, &parent);
        }
        return parent.GetChild(index);
    };
    Platform::Transform& top = root->GetTransform();
    child(top, 0, "Camera");
    Platform::Transform& space = child(top, 1, "Space");
    child(space, 0, "Scene");
    Platform::Transform& units = child(space, 1, "Units");
    child(units, 0, "UnitParent");
    child(units, 1, "BulletsParent");
    child(units, 2, "Skills");
}

// Walks to the third layer under the unit root and checks the child counts on the way. Null means
// there is no root or the layout is not complete, so callers have to cope with having no parent.
Platform::Transform* BattleMgr::SkillParent() const
{
    Platform::GameObject* root = m_BattleGo.Get();
    if (root == nullptr || root->GetTransform().ChildCount() < 2)
    {
        return nullptr;
    }
    Platform::Transform& space = root->GetTransform().GetChild(1);
    if (space.ChildCount() < 2 || space.GetChild(1).ChildCount() < 3)
    {
        return nullptr;
    }
    return &space.GetChild(1).GetChild(2);
}

void BattleMgr::CreateViewManagers(const Cfg::Global::CfgCommon* common)
{
    // These stay null without a root object, and the camera and scene managers are still created
    // with them.
    Platform::Transform* cameraHandle = nullptr;
    Platform::Transform* space = nullptr;
    Platform::Transform* sceneRoot = nullptr;
    if (Platform::GameObject* root = m_BattleGo.Get())
    {
        Platform::Transform& top = root->GetTransform();
        cameraHandle = &top.GetChild(0);
        space = &top.GetChild(1);
        sceneRoot = &space->GetChild(0);
    }
    const Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    // Without configuration the camera gets its built-in initial speed, and without player data it
    // gets no shake.
    m_Camera.Create(cameraHandle, common != nullptr ? common->CameraSpeed : BattleCameraMgr::InitSpeed,
                    data != nullptr && data->IsShake());
    m_Scene->Create(space, sceneRoot);
}

void BattleMgr::AdpatScreenWidth(int sceneWidth)
{
    SceneWidth = sceneWidth;
    if (m_Scene)
    {
        m_Scene->SetSceneWidth(sceneWidth);
    }
    if (Platform::GameObject* root = m_BattleGo.Get(); root != nullptr && root->GetTransform().ChildCount() > 1)
    {
        Platform::Transform& space = root->GetTransform().GetChild(1);
        if (space.ChildCount() > 1)
        {
            const Cfg::Global::CfgCommon* common = Common();
            const float leaderX = common != nullptr ? common->LeaderPos.x : 0.0f;
            const float leaderY = common != nullptr ? common->LeaderPos.y : 0.0f;
            // Turns pixels into world units at 100 to the unit: dividing the width by 200 gives
            // half the width, and the leader offset is added to it. A width of 1080 with an offset
            // of -200 puts the unit root at 5.4 - 2 = 3.4.
            space.GetChild(1).SetLocalPosition(
                {static_cast<float>(sceneWidth) / 200.0f + leaderX / 100.0f, leaderY / 100.0f, 0.0f});
        }
    }
    m_Camera.AdpatSceneWidth(sceneWidth);
}

void BattleMgr::RegisterEvents()
{
    m_Listeners.Add<ChallengeBossEvent>([this](ChallengeBossEvent&) { ReChallengeBoss(); });
    m_Listeners.Add<BattleSpeedChangeEvent>(
        [this](BattleSpeedChangeEvent& e)
        {
            const Cfg::Global::CfgCommon* common = Common();
            // A speed-up without configuration to give its ratio runs at normal speed. The units'
            // views are told the same scale so that they keep pace with the logic.
            LogicTimeScale = e.IsSpeedUp && common != nullptr ? common->SpeedUpRatio : 1.0f;
            if (m_Units)
            {
                m_Units->SetViewTimeScale(LogicTimeScale);
            }
        });
    // This flag is the outside switch, while logicUpdating is the battle's own state. LogicUpdate
    // needs both, so resuming here does not restart a battle that has stopped itself.
    m_Listeners.Add<BattleRunSwitchEvent>([this](BattleRunSwitchEvent& e) { battleRunning = e.Running; });
    m_Listeners.Add<EnterDungeonEvent>(
        [this](EnterDungeonEvent& e)
        {
            // The new battle is built before the fade-in is sent, so the screen opens on the new
            // stage and not on the old one.
            EnterDungeon(e.StageType, e.StageId);
            SendCut(Cut::FadeShow, nullptr);
        });
    m_Listeners.Add<QuitDungeonEvent>(
        [this](QuitDungeonEvent&)
        {
            // The quit events sent by DungeonWon and OnStageFailed also arrive here, and this is
            // how a finished dungeon returns to the main stage.
            EnterCurrentMainStage();
            SendCut(Cut::FadeShow, nullptr);
        });
    m_Listeners.Add<Game::UsingLeaderChangeEvent>(
        [this](Game::UsingLeaderChangeEvent&)
        {
            EnterCurrentMainStage();
            SendCut(Cut::FadeShow, nullptr);
        });
    m_Listeners.Add<BattleContinueBoss>([this](BattleContinueBoss& e)
                                        { OnSelectContinueBoss(e.IsContinue, e.IsMain, e.BossHp); });
    m_Listeners.Add<EcoModeSwitchEvent>(
        [this](EcoModeSwitchEvent& e)
        {
            EcoModeEnable = e.Enable;
            logicFrameRate = e.Enable ? 15 : 60;
            // m_CameraEnabled remembers what the camera event last asked for, so leaving eco mode
            // does not switch on a camera that was turned off for another reason.
            m_Camera.Enabled = !e.Enable && m_CameraEnabled;
        });
    m_Listeners.Add<BattleCameraSwitchEvent>(
        [this](BattleCameraSwitchEvent& e)
        {
            m_CameraEnabled = e.Enable;
            m_Camera.Enabled = e.Enable;
        });
}

int BattleMgr::TimeLimitBonus() const
{
    if (!m_Env.Input)
    {
        return 0;
    }
    // The stat is held in ten-thousandths of a second and the division drops the fraction: 50000
    // gives 5 extra seconds, 9999 gives none.
    return m_Env.Input->GetFinalStatsValue(StatsType::BattleTimeLimit).ToInt32() / 10000;
}

int BattleMgr::BossLimitTime() const
{
    const Cfg::Global::CfgCommon* common = Common();
    return (common != nullptr ? common->BossLimitTime : 0) + TimeLimitBonus();
}

int BattleMgr::GetDungeonLimitTime(StageType stageType) const
{
    int limit = 0;
    const Cfg::Global::CfgCommon* common = Common();
    switch (stageType)
    {
        case StageType::Gem:
        case StageType::Coin:
            limit = common != nullptr ? common->DungeonLimitTime : 0;
            break;
        case StageType::Relic:
            limit = RelicStage() != nullptr ? RelicStage()->LimitTime : 0;
            break;
        case StageType::Trait:
            limit = TraitStage() != nullptr ? TraitStage()->LimitTime : 0;
            break;
        default:
            break;
    }
    // A type without a limit, or missing configuration, leaves the bonus alone. If the sum is
    // below 1, Init starts no timer and the dungeon has no time limit.
    return limit + TimeLimitBonus();
}

std::shared_ptr<BattleData> BattleMgr::NewDataFromRecord(StageType stageType, int stageId, int waveIndex,
                                                         bool inLoop, int countDownTime)
{
    auto data = std::make_shared<BattleData>();
    data->CurStageType = stageType;
    data->CurStageId = stageId;
    data->CurStageWaveIndex = waveIndex;
    data->InLoop = inLoop;
    data->CountDownTime = countDownTime;
    // Needs an input; both callers check for one first.
    BattleInput::Loadout loadout = m_Env.Input->CurrentLoadout();
    data->UsingLeaderId = loadout.LeaderId;
    // The record's own list is shared, not copied, so later changes to it are seen by this battle.
    // A null list leaves the zero-filled one that BattleData starts with.
    if (loadout.PetIds != nullptr)
    {
        data->UsingPetIds = loadout.PetIds;
    }
    if (loadout.SkillIds != nullptr)
    {
        data->UsingSkills = loadout.SkillIds;
    }
    if (loadout.RelicIds != nullptr)
    {
        data->UsingRelics = loadout.RelicIds;
    }
    data->UsingWeaponId = loadout.WeaponId;
    data->UsingShieldId = loadout.ArmorId;
    return data;
}

void BattleMgr::EnterCurrentMainStage()
{
    // Counted before the checks, so an entry that is refused for lack of input or units counts
    // too.
    ++m_MainStageEntries;
    if (!m_Env.Input || !m_Units)
    {
        return;
    }
    const BattleInput::StagePosition position = m_Env.Input->MainStagePosition();
    const Cfg::Battle::CfgMainStage* row = MainStageRow(position.StageId);
    int countDown = -1;
    // The wave whose index equals WaveCount is the boss, and it is timed just outside loop mode.
    // With WaveCount 5, index 5 gets the boss limit; index 4, or index 5 in a loop, keeps -1 and
    // so has no timer.
    if (row != nullptr && !position.InLoop && position.WaveIndex == row->WaveCount)
    {
        countDown = BossLimitTime();
    }
    Init(NewDataFromRecord(StageType::Main, position.StageId, position.WaveIndex, position.InLoop, countDown));
}

void BattleMgr::EnterDungeon(StageType stageType, int stageId)
{
    if (!m_Env.Input || !m_Units)
    {
        return;
    }
    Init(NewDataFromRecord(stageType, stageId, 0, false, GetDungeonLimitTime(stageType)));
}

void BattleMgr::Init(std::shared_ptr<BattleData> data)
{
    if (!data || !m_Units)
    {
        return;
    }
    // Goes up even when the same record is started again, which lets OnStageFailed tell the new
    // run from one that has already failed.
    ++m_Generation;
    wavePosIndex = 0;
    Data = std::move(data);
    totalDamage = 0;
    Log::Info("InitBattle:" + Data->ToJson());
    // Everything bound to the old units is cleared before the units themselves, and the leader and
    // pets exist again before skills and relics are set up on them.
    m_Relics.Clear();
    m_Skills.Clear();
    m_Units->Clear();
    m_Units->CreateLeader(Data->UsingLeaderId);
    m_Units->CreatePets(Data->UsingPetIds);
    m_Skills.Init(Data->UsingSkills, Data->UsingLeaderId);
    m_Skills.InitEquipmentSkill(Data->UsingWeaponId, Data->UsingShieldId, false);
    m_Relics.Init(Data->UsingRelics);
    // Both 0 and -1 mean no time limit. Otherwise the timer triggers each second to send the
    // clock, and its end calls OnStageTimeOut. Resetting it matters, as a timer from the previous
    // battle would go on counting.
    if (Data->CountDownTime >= 1)
    {
        stageTimer = Platform::Timer::Repeating(0.0f, 1.0f, static_cast<float>(Data->CountDownTime));
    }
    else
    {
        stageTimer.reset();
    }
    // Stays 0 when no row is found. If the scene table has no row for the id either, the scene
    // manager is not initialised again below.
    int sceneId = 0;
    switch (Data->CurStageType)
    {
        case StageType::Main:
            if (const auto* row = MainStageRow(Data->CurStageId))
            {
                sceneId = row->SceneId;
            }
            break;
        case StageType::Gem:
            if (const auto* row = GemStageRow(Data->CurStageId))
            {
                sceneId = row->SceneId;
            }
            break;
        case StageType::Coin:
            if (const auto* row = GoldStageRow(Data->CurStageId))
            {
                sceneId = row->SceneId;
            }
            break;
        case StageType::Relic:
            if (const auto* relic = RelicStage(); relic != nullptr && !relic->SceneIds.empty())
            {
                const auto count = static_cast<int>(relic->SceneIds.size());
                // Wraps any stage id into the list, negative ones included: with 3 scenes, id 7
                // gives 1 and id -1 gives (-1 + 3) % 3 = 2. A plain remainder would give -1 and
                // index outside the list.
                sceneId = relic->SceneIds[static_cast<std::size_t>(((Data->CurStageId % count) + count) % count)];
            }
            break;
        case StageType::Trait:
            if (const auto* trait = TraitStage())
            {
                sceneId = trait->SceneId;
            }
            break;
    }
    // Relies on wavePosIndex being 0 and the units being cleared, both done above.
    CreateStageEnemies();
    SendStartInfo();
    if (Data->CurStageType == StageType::Main)
    {
        if (Game::AssetMgr* assets = Game::AssetMgr::Instance())
        {
            // Main stages ask ahead for the scenes on both sides, so stage 12 requests 13 and 11.
            assets->ReleaseLastMainStageAsset(Data->CurStageId);
            assets->PrecacheStageSceneAssets(StageType::Main, Data->CurStageId + 1);
            assets->PrecacheStageSceneAssets(StageType::Main, Data->CurStageId - 1);
        }
    }
    auto* scenes = Cfg::Battle::TbScene::Instance();
    if (const Cfg::Battle::CfgScene* scene = scenes != nullptr ? scenes->GetOrDefault(sceneId) : nullptr)
    {
        m_Scene->Init(*scene);
    }
    m_Camera.Init();
    // Left until the battle is complete, because this turns the logic on; the start event follows
    // so that its listeners find a finished battle.
    LogicUpdateInit();
    StageStartEvent::SendEventMessage(Data->CurStageType, Data->CurStageId);
}

void BattleMgr::LogicUpdateInit()
{
    // Init can be reached from inside a step. Both clocks are then 0 when control returns to
    // Frame, which adds one step length to NextTime; PassTime is now below it, so the old frame
    // runs no further steps.
    logicClock.Reset();
    // The step length is worked out here and not when the rate changes, so a switch of eco mode
    // reaches it with the next Init.
    logicFrameDuration = 1.0f / static_cast<float>(logicFrameRate);
    logicUpdating = true;
}

void BattleMgr::CreateStageEnemies()
{
    // Position of the wave on the road. It is separate from CurStageWaveIndex, which is the
    // progress in the stage and does not change when the road is moved back.
    const int p = wavePosIndex;
    switch (Data->CurStageType)
    {
        case StageType::Main:
        {
            const auto* row = MainStageRow(Data->CurStageId);
            if (row == nullptr)
            {
                Log::Error(Platform::Format::Composite("TbMainStage has no stage {0}: no enemies", Data->CurStageId));
                return;
            }
            // The boss stands at the start of the road, and returning here leaves wavePosIndex at
            // 0, so RebaseRoad has no waves to move by.
            if (!Data->InLoop && Data->CurStageWaveIndex == row->WaveCount)
            {
                // BossHp is nonzero when OnSelectContinueBoss has stored the HP left from an
                // earlier try; clearing a wave or failing the stage sets it back to 0.
                m_Units->CreateMainStageBoss(*row, Data->BossHp);
                return;
            }
            // The current wave and the one after it are requested together, with the flag marking
            // the one ahead. The first call asks for positions 0 and 1, the next for 1 and 2, so
            // each wave ahead becomes the current one a call later.
            m_Units->CreateMainStageWaveEnemies(false, *row, p);
            m_Units->CreateMainStageWaveEnemies(true, *row, p + 1);
            break;
        }
        case StageType::Gem:
            if (const auto* row = GemStageRow(Data->CurStageId))
            {
                m_Units->CreateGemWave(false, *row, p);
                m_Units->CreateGemWave(true, *row, p + 1);
            }
            break;
        case StageType::Coin:
            if (const auto* row = GoldStageRow(Data->CurStageId))
            {
                m_Units->CreateGoldBoss(*row);
            }
            return;
        case StageType::Relic:
            if (const auto* relic = RelicStage())
            {
                m_Units->CreateRelicWave(false, *relic, Data->CurStageId, p);
                m_Units->CreateRelicWave(true, *relic, Data->CurStageId, p + 1);
            }
            break;
        case StageType::Trait:
            if (const auto* trait = TraitStage())
            {
                m_Units->CreateTraitBoss(*trait, Data->CurStageWaveIndex);
            }
            break;
    }
    // Reached by the stage types that advance along the road and by Trait; the main boss and Coin
    // return before it.
    wavePosIndex += 1;
}

void BattleMgr::SendStartInfo()
{
    // The layout of the message depends on the type: Trait sends its wave index where the others
    // send the stage id, and Coin and Trait end with a float. For Coin that float is the boss's HP
    // share, so 1 is a full bar.
    const BattleData& d = *Data;
    switch (d.CurStageType)
    {
        case StageType::Main:
            UpdateStageInfoEvent::SendEventMessage(d.CurStageType, d.CurStageId, d.CurStageWaveIndex, d.InLoop,
                                                   d.CountDownTime);
            break;
        case StageType::Gem:
        case StageType::Relic:
            UpdateStageInfoEvent::SendEventMessage(d.CurStageType, d.CurStageId, d.CurStageWaveIndex,
                                                   d.CountDownTime);
            break;
        case StageType::Coin:
            UpdateStageInfoEvent::SendEventMessage(d.CurStageType, d.CurStageId, d.CountDownTime, 1.0f);
            break;
        case StageType::Trait:
            UpdateStageInfoEvent::SendEventMessage(d.CurStageType, d.CurStageWaveIndex, d.CountDownTime, -2.0f);
            break;
    }
}

// Answers -2 without a timer or a battle. Otherwise it rounds to the nearest second, halves to
// even in the default rounding mode: of 30 seconds, 0.5 elapsed gives 30 and 1.5 elapsed gives 28.
int BattleMgr::Remaining() const
{
    if (!stageTimer || !Data)
    {
        return -2;
    }
    return static_cast<int>(
        std::nearbyint(static_cast<float>(Data->CountDownTime) - stageTimer->Elapsed()));
}

int BattleMgr::RemainingOrNone() const
{
    return Remaining();
}

// Sent on each timer trigger in the layouts of SendStartInfo, with the time left in place of the
// full limit. Coin and Trait send -1 where OnUnitDeltaHp sends the boss's HP share.
void BattleMgr::SendClockInfo()
{
    const BattleData& d = *Data;
    const int remaining = Remaining();
    switch (d.CurStageType)
    {
        case StageType::Main:
            UpdateStageInfoEvent::SendEventMessage(d.CurStageType, d.CurStageId, d.CurStageWaveIndex, d.InLoop,
                                                   remaining);
            break;
        case StageType::Gem:
        case StageType::Relic:
            UpdateStageInfoEvent::SendEventMessage(d.CurStageType, d.CurStageId, d.CurStageWaveIndex, remaining);
            break;
        case StageType::Coin:
            UpdateStageInfoEvent::SendEventMessage(d.CurStageType, d.CurStageId, remaining, -1.0f);
            break;
        case StageType::Trait:
            UpdateStageInfoEvent::SendEventMessage(d.CurStageType, d.CurStageWaveIndex, remaining, -1.0f);
            break;
    }
}

void BattleMgr::LogicUpdate(float deltaTime)
{
    if (!battleRunning || !logicUpdating)
    {
        return;
    }
    const float scaled = LogicTimeScale * deltaTime;
    // A frame longer than the step length makes the step as long as the frame, so a slow device
    // runs fewer, longer steps instead of falling behind. The comparison uses unscaled time, so a
    // speed-up adds steps and does not lengthen them: at scale 2 and 1/60 s frames, a settled
    // battle runs two steps of 1/60 s per frame.
    logicClock.Frame(scaled, std::max(logicFrameDuration, deltaTime),
                     [this](float step)
                     {
                         SystemsUpdate(step);
                         // Read again after each step, since the step itself may have paused,
                         // failed or ended the battle; the rest of the frame's steps are then
                         // dropped.
                         return battleRunning && logicUpdating;
                     });
    GCUpdate(scaled);
}

void BattleMgr::SystemsUpdate(float step)
{
    ++m_Steps;
    // Runs before anything moves, so the whole step works with one set of road positions.
    RebaseRoad();
    m_Units->Update(step);
    m_Skills.Update(step);
    m_Relics.Update(step);
    CheckBattleResult(step);
    // Fetched after the updates, because they may have led to a new Init, which clears the old
    // units; a pointer taken earlier could dangle.
    Unit* leader = m_Units->GetLeader();
    // Without a leader the camera is given its own position and so stays where it is. The scene
    // follows the camera, so it is updated after it.
    m_Camera.UpdateCameraPos(leader != nullptr ? static_cast<int>(leader->PosX()) : m_Camera.PosX, step);
    m_Scene->UpdateSceneByPos(m_Camera.PosX, false);
    m_Units->UpdateViews(step);
    DialogUpdate(step);
}

void BattleMgr::RebaseRoad()
{
    // Loop mode never builds a new battle, so the road would grow for as long as the player farms:
    // SPosX (hundredths in 32 bits) overflows within hours at the cut-scene speed, and the float
    // positions of bullets, coins and layers lose their fractions long before. Everything on the road
    // moves back together by whole waves, so the waves still to come keep their places; an even
    // number of them moves by an even number of position units, so distances and the halves-to-even
    // rounding of positions stay as they were (float points only round more finely nearer the
    // start). Dungeons have a fixed road and a clock, and are left alone.
    Unit* leader = m_Units->GetLeader();
    // SPosX is in hundredths, so it is divided by 100 before it is compared with a road position.
    if (leader == nullptr || leader->SPosX / 100 < m_Env.RoadRebaseAt || Data->CurStageType != StageType::Main)
    {
        return;
    }
    const Cfg::Battle::CfgMainStage* row = MainStageRow(Data->CurStageId);
    if (row == nullptr || row->WaveGap <= 0)
    {
        return;
    }
    // Never past the waves made so far: a boss wave, made at the road's start, moves nothing.
    int waves = std::min(leader->SPosX / 100 / row->WaveGap, wavePosIndex);
    waves -= waves % 2;
    if (waves <= 0)
    {
        return;
    }
    // With a gap of 700, a leader at 3500 and wavePosIndex 6, five waves fit, rounded down to
    // four: everything moves back by 2800 and wavePosIndex becomes 2. All the calls below need the
    // same distance, since a system left out would end up 2800 away from the rest.
    const int deltaPosX = waves * row->WaveGap;
    wavePosIndex -= waves;
    m_Units->RebaseRoad(deltaPosX);
    m_Skills.RebaseRoad(deltaPosX);
    m_Camera.RebaseRoad(deltaPosX);
    m_Scene->RebaseRoad(deltaPosX);
    ++m_RoadRebases;
}

void BattleMgr::GCUpdate(float t)
{
    // Counts scaled time, so a speed-up also makes the clean-up come round sooner in real time.
    gcTimer += t;
    if (gcTimer > gcDuration)
    {
        gcTimer = 0.0f;
        Log::Info("GC Collect...");
        // Only what nothing holds goes: open windows are never in the closed cache, and assets a
        // live object or a pool in use holds stay. Memory is freed as it is let go, so there is no
        // collector to run after.
        if (Platform::WindowStack* windows = Platform::WindowStack::Current())
        {
            // Goes first, so that assets held by nothing but the discarded windows can count as
            // unused in the unloads below.
            windows->DiscardCachedWindows();
        }
        const Base::GlobalSetting* setting = Base::GlobalSetting::Instance();
        Platform::AssetPackageSystem* packages = Platform::AssetPackageSystem::Current();
        if (setting != nullptr && packages != nullptr)
        {
            if (Platform::AssetPackage* package = packages->GetPackage(setting->PackageName))
            {
                package->UnloadUnusedAssets();
            }
        }
        if (Game::AssetMgr* assets = Game::AssetMgr::Instance())
        {
            assets->UnloadUnusedAssets();
        }
    }
}

void BattleMgr::DialogUpdate(float step)
{
    ownSideDialogTimer += step;
    otherSideDialogTimer += step;
    const Cfg::Global::CfgCommon* common = Common();
    // The timers climb from a negative wait towards zero. A gap of 8 sets -8, and the next line is
    // due once more than 8 seconds of steps have been added. A fresh gap is drawn each time,
    // separately for each side.
    if (ownSideDialogTimer > 0.0f)
    {
        ownSideDialogTimer = common != nullptr ? -common->DialogGap.FloatValue(*m_PresentationRandom) : -1.0f;
        // One draw picks who speaks for the own side: up to 49 it is the leader, above that a pet.
        const int r = m_PresentationRandom->Range(0, 100);
        if (r <= 49)
        {
            m_Units->PlayLeaderDialog();
        }
        else
        {
            m_Units->PlayPetDialog();
        }
    }
    if (otherSideDialogTimer > 0.0f)
    {
        otherSideDialogTimer = common != nullptr ? -common->DialogGap.FloatValue(*m_PresentationRandom) : -1.0f;
        m_Units->PlayEnemyDialog();
    }
}

void BattleMgr::CheckBattleResult(float deltaTime)
{
    if (Data->CurStageType == StageType::Main)
    {
        if (Unit* leader = m_Units->GetLeader(); leader != nullptr && leader->IsDead())
        {
            // Shows the tip and nothing more; the failure that this method itself raises is the
            // time-out below.
            SendGlobalTips(402004);
        }
    }
    if (!stageTimer)
    {
        return;
    }
    const bool triggered = stageTimer->Update(deltaTime);
    // Both answers are taken before any message goes out, because a listener or the time-out may
    // replace or reset stageTimer. The clock is sent first, so the last second is shown before the
    // stage fails.
    const bool over = stageTimer->IsOver();
    if (triggered)
    {
        SendClockInfo();
    }
    if (over)
    {
        OnStageTimeOut();
    }
}

void BattleMgr::OnStageTimeOut()
{
    logicUpdating = false;
    SendGlobalTips(402003);
    OnStageFailed();
}

float BattleMgr::BossProgress(const Unit& enemy) const
{
    const BigInteger maxHp = enemy.GetStats(StatsType::HP);
    if (maxHp <= 0)
    {
        // Also keeps the division below from dividing by zero.
        return 0.0f;
    }
    BigInteger hp = enemy.CurHp > 0 ? enemy.CurHp : BigInteger();
    // The share is worked out in big integers to four places and converted afterwards, so HP far
    // beyond float precision still gives a usable value. With 1234567 of 10000000 left, the
    // division gives 1234 and the result is 0.1234. Multiplying first matters: the plain quotient
    // would be 0 for anything below full HP.
    return static_cast<float>((hp * 10000 / maxHp).ToInt64()) / 10000.0f;
}

void BattleMgr::OnUnitDeltaHp(Unit* attacker, Unit* sufferer, const BigInteger& deltaHp)
{
    (void)attacker;
    // The cast is null for the leader, for pets and for a null sufferer, so just the HP changes of
    // enemies go on.
    if (dynamic_cast<Enemy*>(sufferer) == nullptr || !Data)
    {
        return;
    }
    if (Data->CurStageType == StageType::Coin)
    {
        UpdateStageInfoEvent::SendEventMessage(StageType::Coin, Data->CurStageId, RemainingOrNone(),
                                               BossProgress(*sufferer));
    }
    else if (Data->CurStageType == StageType::Trait)
    {
        UpdateStageInfoEvent::SendEventMessage(StageType::Trait, Data->CurStageWaveIndex, RemainingOrNone(),
                                               BossProgress(*sufferer));
    }
    // A loss comes in as a negative delta, so subtracting it raises the total: -250 adds 250,
    // while healing takes away. OnStageFailed hands the total over as the result of a Trait stage.
    totalDamage -= deltaHp;
}

void BattleMgr::OnEnemyDead(Enemy* enemy)
{
    ++m_Kills;
    StageEnemyDead::SendEventMessage(Data->CurStageType);
    // Kills in a dungeon are counted and announced but pay no gold here; the dungeon's result
    // brings its drops.
    if (Data->CurStageType != StageType::Main)
    {
        return;
    }
    const auto* row = MainStageRow(Data->CurStageId);
    if (row == nullptr)
    {
        return;
    }
    // The stat is a rate in ten-thousandths: a drop of 200 at 15000 pays 300. Multiplying before
    // dividing keeps the fraction of the rate.
    const BigInteger gold = row->CoinDrop * m_Env.Input->GetFinalStatsValue(StatsType::CG) / 10000;
    m_Env.Input->AddGold(gold);
    // The number of flying icons is for show and is drawn from the presentation stream; the amount
    // paid does not depend on it.
    const int icons = m_PresentationRandom->Range(2, 4);
    // Without an enemy the icons start from a default point, and the gold has been paid all the
    // same.
    const Platform::Vector2 screen =
        enemy != nullptr ? Platform::WorldToScreenPoint(m_Camera.Camera.Get(), m_Units->UnitWorldPoint(*enemy))
                         : Platform::Vector2{};
    Game::FloatItemEvent::SendEventMessage(Cfg::PropsType::Gold, 0, screen, icons, gold, false);
}

void BattleMgr::SendCut(Cut type, std::function<void()> onOver)
{
    // The cast carries the number across, so the values of Cut have to match those of CutAnimType.
    Game::UIMainCutAnimEvent::SendEventMessage(static_cast<Game::UIMainCutAnimEvent::CutAnimType>(type), true,
                                               std::move(onOver), std::vector<std::any>{});
}

template <class Enter>
std::function<void()> BattleMgr::ForThisBattle(Enter enter)
{
    // The main screen runs it after its animation, by which time this battle may be gone.
    std::shared_ptr<BattleData> self = Data;
    // The callback also holds the record itself. That keeps its address from being reused while
    // the cut plays, so comparing pointers cannot mistake a later record for this one. Starting
    // the same record again does not make the callback stale.
    std::weak_ptr<char> alive = m_Alive;
    return [this, alive, self = std::move(self), enter = std::move(enter)]
    {
        // The token is tested first, because reading Data goes through this manager, which may no
        // longer exist.
        if (alive.expired() || Data != self)
        {
            return;
        }
        enter(self);
    };
}

void BattleMgr::SendChallengeBossCut(std::function<void()> onOver)
{
    // A style stays 0 when a row is missing, and the cut is sent regardless: the next battle
    // starts from its callback, so leaving it out would stop the game on this stage.
    int leaderStyle = 0;
    int bossStyle = 0;
    if (auto* leaders = Cfg::Battle::TbLeader::Instance())
    {
        if (const auto* leader = leaders->GetOrDefault(Data->UsingLeaderId))
        {
            leaderStyle = leader->UnitStyleId;
        }
    }
    if (const auto* row = MainStageRow(Data->CurStageId))
    {
        if (auto* models = Cfg::Battle::TbEnemyModel::Instance())
        {
            if (const auto* model = models->GetOrDefault(row->BossModel))
            {
                bossStyle = model->UnitStyle;
            }
        }
    }
    Game::UIMainCutAnimEvent::SendEventMessage(Game::UIMainCutAnimEvent::CutAnimType::ChallengeBoss, true,
                                               std::move(onOver), std::vector<std::any>{leaderStyle, bossStyle});
}

void BattleMgr::OnStageWaveClear(int jumpWaveIndex)
{
    BattleData& d = *Data;
    const int passed = d.CurStageWaveIndex;
    // The HP kept for a continued boss belongs to the try that has just ended; left in place it
    // would reach the next boss through CreateStageEnemies.
    d.BossHp = 0;
    if (Game::SdkEventHelp* sdk = Game::SdkEventHelp::Instance())
    {
        sdk->MainStageWaveClearEvent(passed);
    }
    switch (d.CurStageType)
    {
        case StageType::Main:
        {
            const auto* row = MainStageRow(d.CurStageId);
            const int waveCount = row != nullptr ? row->WaveCount : 0;
            // The player record decides where the battle goes next. With WaveCount 5 and waves
            // taken in turn, clearing 3 leads to a plain wave 4, clearing 4 to the boss cut for
            // wave 5, and clearing 5 wins the stage.
            const BattleInput::StagePosition next = m_Env.Input->UpdateMainStageWave(d.InLoop, d.CurStageId, passed, true);
            if (d.InLoop)
            {
                StageWaveClearEvent::SendEventMessage(StageType::Main, passed);
                // A loop goes on with the same record and without Init, so units and road carry on
                // and just the enemies are new.
                d.CurStageWaveIndex = next.WaveIndex;
                CreateStageEnemies();
            }
            else if (passed == waveCount)
            {
                if (Game::SdkEventHelp* sdk = Game::SdkEventHelp::Instance())
                {
                    sdk->MainStageEvent(true);
                }
                // The boss is beaten, so its clock must not run out while the fade plays.
                stageTimer.reset();
                m_Camera.SetSpeed(0.5f);
                SendCut(Cut::FadeHide, ForThisBattle(
                                           [this, next](const std::shared_ptr<BattleData>& self)
                                           {
                                               // The record moves in the callback, not before, so
                                               // the battle still on the screen keeps its own stage
                                               // until it is hidden.
                                               MoveTo(*self, next);
                                               // The record is used again and still carries the
                                               // boss limit; left as it is, Init would start a
                                               // timer for the first wave of the new stage.
                                               self->CountDownTime = -1;
                                               Init(self);
                                               SendCut(Cut::FadeShow, nullptr);
                                           }));
            }
            else if (next.WaveIndex == waveCount)
            {
                UpdateStageInfoEvent::SendEventMessage(StageType::Main, d.CurStageId, waveCount, d.InLoop, -1);
                StageWaveClearEvent::SendEventMessage(StageType::Main, passed);
                SendChallengeBossCut(ForThisBattle(
                    [this, next](const std::shared_ptr<BattleData>& self)
                    {
                        // The limit is worked out when the cut is over, so it takes the time bonus
                        // as it stands then. Init is needed here because the boss starts from an
                        // empty road.
                        self->CurStageWaveIndex = next.WaveIndex;
                        self->CountDownTime = BossLimitTime();
                        Init(self);
                    }));
            }
            else
            {
                StageWaveClearEvent::SendEventMessage(StageType::Main, passed);
                // CreateStageEnemies reads the wave index from the record, so it has to be updated
                // first.
                d.CurStageWaveIndex = next.WaveIndex;
                CreateStageEnemies();
                UpdateStageInfoEvent::SendEventMessage(StageType::Main, d.CurStageId, d.CurStageWaveIndex, d.InLoop,
                                                       -1);
            }
            break;
        }
        case StageType::Gem:
        case StageType::Relic:
        {
            StageWaveClearEvent::SendEventMessage(d.CurStageType, passed);
            int n = 0;
            if (d.CurStageType == StageType::Gem)
            {
                const auto* row = GemStageRow(d.CurStageId);
                n = row != nullptr ? row->WaveCount() : 0;
            }
            else
            {
                n = RelicStage() != nullptr ? RelicStage()->WaveCount : 0;
            }
            // Waves count from 0 here, so with 3 waves index 2 is the last: 2 + 1 >= 3. Missing
            // configuration gives 0 and counts the dungeon as finished.
            if (passed + 1 >= n)
            {
                // Read before the reset, after which Remaining would answer -2.
                const int remaining = Remaining();
                stageTimer.reset();
                UpdateStageInfoEvent::SendEventMessage(d.CurStageType, d.CurStageId, n, remaining);
                // The pass is reported to the player input before the cut is sent, so the result
                // does not depend on the animation finishing.
                DungeonWon(d.CurStageType, d.CurStageId,
                           m_Env.Input->PassedDungeonStage(d.CurStageType, d.CurStageId, 0));
            }
            else
            {
                d.CurStageWaveIndex = passed + 1;
                CreateStageEnemies();
                UpdateStageInfoEvent::SendEventMessage(d.CurStageType, d.CurStageId, passed + 1, Remaining());
            }
            break;
        }
        case StageType::Coin:
            stageTimer.reset();
            // Coin has a single boss and no waves to go on with, so one clear wins the dungeon.
            DungeonWon(StageType::Coin, d.CurStageId, m_Env.Input->PassedDungeonStage(StageType::Coin, d.CurStageId, 0));
            break;
        case StageType::Trait:
        {
            StageWaveClearEvent::SendEventMessage(StageType::Trait, passed);
            // The caller says which wave comes next, so several can be passed at once. No enemies
            // are made and no win is declared here; a Trait battle is settled in OnStageFailed.
            d.CurStageWaveIndex = jumpWaveIndex;
            float progress = 0.0f;
            if (!m_Units->CurEnemies.empty())
            {
                progress = BossProgress(*m_Units->CurEnemies.front());
            }
            UpdateStageInfoEvent::SendEventMessage(StageType::Trait, jumpWaveIndex, Remaining(), progress);
            break;
        }
    }
}

void BattleMgr::DungeonWon(StageType stageType, int stageId, BattleInput::DungeonResult result)
{
    // Held by shared pointer because std::function has to be copyable; copies of the callback then
    // share one result.
    auto shared = std::make_shared<BattleInput::DungeonResult>(std::move(result));
    SendCut(Cut::FadeHide,
            [stageType, stageId, shared]
            {
                // Captures no manager and is not tied to the battle, so the result is announced
                // even if the battle has changed meanwhile. The quit comes last, as it leads back
                // to the main stage.
                StagePassedEvent::SendEventMessage(stageType, stageId, shared->NewMax);
                QuitDungeonEvent::SendEventMessage(stageType, stageId, shared->Drops);
            });
}

void BattleMgr::OnStageFailed()
{
    // Set before the check below, so that a repeated failure also stops the steps.
    logicUpdating = false;
    // A time-out and the leader's death in the same step fail one battle once.
    if (!Data || m_FailedGeneration == m_Generation)
    {
        return;
    }
    m_FailedGeneration = m_Generation;
    BattleData& d = *Data;
    // Type and stage id are copied because the quit event leads to EnterCurrentMainStage, which
    // replaces Data; the reference d may be dangling after that.
    const StageType type = d.CurStageType;
    const int stageId = d.CurStageId;
    switch (type)
    {
        case StageType::Gem:
        case StageType::Coin:
        case StageType::Relic:
            QuitDungeonEvent::SendEventMessage();
            StageFailedEvent::SendEventMessage(type, stageId, false);
            break;
        case StageType::Trait:
        {
            const int wave = d.CurStageWaveIndex;
            stageTimer.reset();
            // For Trait this is the regular end: the wave reached and the damage dealt are the
            // result, and it is announced as passed, not as failed.
            BattleInput::DungeonResult result = m_Env.Input->PassedDungeonStage(StageType::Trait, wave, totalDamage);
            StagePassedEvent::SendEventMessage(StageType::Trait, wave, result.NewMax);
            QuitDungeonEvent::SendEventMessage(StageType::Trait, wave, std::move(result.Drops));
            break;
        }
        case StageType::Main:
        {
            if (Game::SdkEventHelp* sdk = Game::SdkEventHelp::Instance())
            {
                sdk->MainStageEvent(false);
            }
            const BattleInput::StagePosition next =
                m_Env.Input->UpdateMainStageWave(d.InLoop, d.CurStageId, d.CurStageWaveIndex, false);
            const auto* row = MainStageRow(d.CurStageId);
            // Worked out now, while the record still holds the failed wave; the callback
            // overwrites it.
            const bool isBoss = !d.InLoop && row != nullptr && d.CurStageWaveIndex == row->WaveCount;
            SendCut(Cut::FadeHide, ForThisBattle(
                                       [this, next](const std::shared_ptr<BattleData>& self)
                                       {
                                           MoveTo(*self, next);
                                           self->CountDownTime = -1;
                                           self->BossHp = 0;
                                           Init(self);
                                           logicUpdating = true;
                                           SendCut(Cut::FadeShow, nullptr);
                                       }));
            TriggerShowFailedTips();
            StageFailedEvent::SendEventMessage(StageType::Main, stageId, isBoss);
            break;
        }
    }
}

void BattleMgr::TriggerShowFailedTips()
{
    if (!Data || Data->CurStageType != StageType::Main || !m_Env.Input ||
        !m_Env.Input->IsMainGuidingShowFailedTips())
    {
        return;
    }
    BattleInput& input = *m_Env.Input;
    const long long now = input.Now();
    const Cfg::Global::CfgCommon* common = Common();
    const int gap = common != nullptr ? common->FailedTipsGap : 0;
    // Two separate limits are kept in the device store as times of the next permitted showing.
    // With a gap of 600, a window shown at 1000 may come again from 1600 on, unless it is still
    // open.
    if (!input.IsFailedTipsOpen() && now >= input.GetDeviceInt(Game::Constants::NextFailedTipsTime, 0))
    {
        input.PushFailedTips();
        input.SetDeviceInt(Game::Constants::NextFailedTipsTime, static_cast<int>(now + gap));
    }
    // The boss button's tip is set when it is not already showing and its time has come. Nothing
    // in this class clears the showing flag again.
    if (!(input.GetDeviceInt(Game::Constants::ShowingBtnBossTips, 0) == 1 ||
          now < input.GetDeviceInt(Game::Constants::NextBtnBossTips, 0)))
    {
        input.SetDeviceInt(Game::Constants::ShowingBtnBossTips, 1);
        input.SetDeviceInt(Game::Constants::NextBtnBossTips, static_cast<int>(now + gap));
    }
}

void BattleMgr::ReChallengeBoss()
{
    if (!Data || Data->CurStageType != StageType::Main)
    {
        return;
    }
    // Holds the old battle still during the cut. If another battle replaces it meanwhile, the
    // callback does nothing, and that battle's own Init has turned the logic on again.
    logicUpdating = false;
    const BattleInput::StagePosition next = m_Env.Input->RechallengeBoss(Data->CurStageId);
    SendChallengeBossCut(ForThisBattle(
        [this, next](const std::shared_ptr<BattleData>& self)
        {
            MoveTo(*self, next);
            self->CountDownTime = BossLimitTime();
            Init(self);
            logicUpdating = true;
        }));
}

void BattleMgr::OnSelectContinueBoss(bool isContinue, bool isMain, const BigInteger& bossHp)
{
    if (!Data)
    {
        return;
    }
    if (!isMain)
    {
        if (!isContinue)
        {
            OnStageFailed();
            return;
        }
        const Cfg::Global::CfgCommon* common = Common();
        // The extra time replaces the old limit instead of adding to it, and the timer starts from
        // zero, so Remaining counts down from the new value. Units and enemies stay as they are,
        // since Init is not run.
        Data->CountDownTime = common != nullptr ? common->ContinuDungeonAddTime : 0;
        if (Data->CountDownTime >= 1)
        {
            stageTimer = Platform::Timer::Repeating(0.0f, 1.0f, static_cast<float>(Data->CountDownTime));
        }
        else
        {
            stageTimer.reset();
        }
        // The battle goes on under the same generation, so the mark has to be cleared or its next
        // time-out would be ignored.
        m_FailedGeneration = 0;
        logicUpdating = true;
        return;
    }
    if (!isContinue)
    {
        // Reads the stage type from Data, so it runs before the next call replaces the record.
        TriggerShowFailedTips();
        EnterCurrentMainStage();
        return;
    }
    m_Env.Input->OnContinueMainStageBoss();
    // Kept in the record until Init hands it to CreateMainStageBoss. The wave and CountDownTime
    // are not touched, so the boss is fought again with the full limit.
    Data->BossHp = bossHp;
    SendChallengeBossCut(ForThisBattle(
        [this](const std::shared_ptr<BattleData>& self)
        {
            Init(self);
            logicUpdating = true;
        }));
}

bool BattleMgr::NeedCutScene()
{
    if (!Data)
    {
        return false;
    }
    if (IsDungeon(Data->CurStageType))
    {
        return true;
    }
    const auto* row = MainStageRow(Data->CurStageId);
    if (row == nullptr)
    {
        return false;
    }
    // Tested before loop mode, so an enemy count equal to WaveNum asks for the cut even while
    // looping.
    if (m_Units && static_cast<int>(m_Units->CurEnemies.size()) == row->WaveNum)
    {
        return true;
    }
    if (Data->InLoop)
    {
        return false;
    }
    return Data->CurStageWaveIndex == row->WaveCount;
}

void BattleMgr::ChangeLeader(int newLeaderId)
{
    if (!Data)
    {
        return;
    }
    Data->UsingLeaderId = newLeaderId;
    // Restarts the present wave with the same record and its full time limit. As the record is the
    // same object, a cut callback already waiting still applies.
    Init(Data);
}

void BattleMgr::DelayedRealTimeCall(double seconds, std::function<void()> call)
{
    if (!m_Alive)
    {
        return;  // torn down: nothing may run for it any more
    }
    // An outside scheduler cannot be told to cancel, so the call itself checks the battle is still there.
    std::function<void()> guarded = [alive = std::weak_ptr<char>(m_Alive), call = std::move(call)]
    {
        if (!alive.expired())
        {
            call();
        }
    };
    // A scheduler given by the environment takes over completely, and no handle is kept for it.
    // With neither that nor an engine, the call is dropped.
    if (m_Env.RealTimeCall)
    {
        m_Env.RealTimeCall(seconds, std::move(guarded));
        return;
    }
    if (Platform::Engine* engine = Platform::Engine::Current())
    {
        Platform::DelayedCalls& delayed = engine->Delayed();
        // Finished calls are removed each time one is added, so the list does not grow over a long
        // battle. The handles left are those CancelLateCalls has to cancel.
        std::erase_if(m_RealTimeCalls, [&delayed](Platform::DelayedCallHandle h) { return !delayed.IsActive(h); });
        m_RealTimeCalls.push_back(delayed.Call(seconds, std::move(guarded), true));
    }
}

}  // namespace Ostrand::Battle
