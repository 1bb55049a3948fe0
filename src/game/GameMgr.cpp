/*
 * Runs the game flow through a state machine and turns sound events into playback. OnCreate
 * subscribes the sound listeners, Run builds the machine and enters FsmInitialize, and OnUpdate
 * then drives it. OnDestroy removes the listeners, while the machine lives on until the manager
 * itself is destroyed.
 */
#include "game/GameMgr.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "config/TableMgr.h"
#include "config/Tables.h"
#include "config/global/CfgSound.h"
#include "core/assets/UniSoundHelper.h"
#include "core/events/UIControlEvents.h"
#include "core/events/ButtongSoundPlayEvent.h"
#include "core/util/AutoSfxPlayer.h"
#include "game/GameNetPresenter.h"
#include "game/GameStates.h"
#include "battle/BattleMgr.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

using Platform::Log;

namespace
{

// A SoundType given as a member name or as a number.
std::optional<Cfg::SoundType> ParseSoundType(std::string_view text)
{
    // Names are tried first, so the text is read as a number only when no member matches it.
    if (auto byName = Cfg::EnumParse<Cfg::SoundType>(text))
    {
        return byName;
    }
    std::int32_t number = 0;
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(text.data(), last, number);
    // The whole text has to be a number in range: "12" gives 12, while "12a" stops before the
    // letter and gives nothing.
    if (text.empty() || ec != std::errc() || end != last)
    {
        return std::nullopt;
    }
    return static_cast<Cfg::SoundType>(number);
}

// Battle sounds are dropped while the battle saves power; every other sound plays.
bool IsDroppedInEcoMode(Cfg::SoundType type)
{
    const Battle::BattleMgr* battle = Battle::BattleMgr::Instance();
    if (battle == nullptr || !battle->EcoModeEnable)
    {
        return false;
    }
    const Cfg::TableMgr* tables = Cfg::TableMgr::Instance();
    if (tables == nullptr || tables->GetTables() == nullptr)
    {
        // A sound whose group cannot be looked up is not dropped; a missing row below has the same
        // result.
        return false;
    }
    const Cfg::Global::CfgSound* row = tables->GetTables()->TbSound().GetOrDefault(type);
    return row != nullptr && (row->Group == Cfg::SoundGroupType::BattleNormal ||
                              row->Group == Cfg::SoundGroupType::BattleStress);
}

}  // namespace

// The presenter is made with the manager, not in Run, so NetPresenter() can be dereferenced at any
// time in the manager's life.
GameMgr::GameMgr() : m_NetPresenter(std::make_unique<GameNetPresenter>()) {}

// Defined here because the header only forward-declares INetPresenter, and destroying the
// unique_ptr needs the complete type.
GameMgr::~GameMgr() = default;

void GameMgr::OnCreate(const std::any&)
{
    // Effect sound cues play only inside the running game.
    AutoSfxPlayer::SetGameQuery([] { return GameMgr::Exists(); });
    eventGroup.Add<ButtongSoundPlayEvent>(
        [](ButtongSoundPlayEvent& message)
        {
            // Text that is neither a name nor a number plays nothing.
            if (auto type = ParseSoundType(message.SoundType))
            {
                UniSoundHelper::PlaySound(*type, 128, false, nullptr);
            }
        });
    eventGroup.Add<SounndPlayEvent>(
        [](SounndPlayEvent& message)
        {
            // A dropped sound does not reach the sound helper, and neither does its OnOver
            // callback.
            if (IsDroppedInEcoMode(message.SoundType))
            {
                return;
            }
            UniSoundHelper::PlaySound(message.SoundType, message.Priority, message.Loop, message.OnOver);
        });
    eventGroup.Add<SoundStopEvent>([](SoundStopEvent&) {});
}

void GameMgr::OnUpdate()
{
    if (m_Machine)
    {
        m_Machine->Update();
    }
}

void GameMgr::OnDestroy()
{
    eventGroup.RemoveAll();
}

void GameMgr::Run(Platform::ObjectRef<Platform::GameObject> patchWindow, bool devMode)
{
    // A second call changes nothing: the running machine and the developer flag of the first call
    // stay.
    if (m_IsRun)
    {
        Log::Warning("补丁更新已经正在进行中!");
        return;
    }
    m_IsRun = true;
    m_IsDevMode = devMode;
    Log::Info("开启游戏流程...");
    m_Machine = std::make_unique<Platform::StateMachine>(this);
    m_Machine->AddNode<FsmInitialize>();
    m_Machine->AddNode<FsmLogin>();
    m_Machine->AddNode<FsmLoading>();
    m_Machine->AddNode<FsmMainPage>();
    m_Machine->AddNode<FsmDevMode>();
    // Has to be set before the machine runs, under this key and type, because FsmInitialize looks
    // the window up that way to destroy it.
    m_Machine->SetBlackboardValue("PatchWindow", patchWindow);
    m_Machine->Run<FsmInitialize>();
}

}  // namespace Ostrand::Game
