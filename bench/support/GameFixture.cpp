/*
 * Sets up and tears down the world a game benchmark runs in. The constructor builds the tables
 * from JSON text and keeps them beside the clock, store and engine. The Create methods then fill
 * the engine's singletons, and MainStageKill and FrameWroteRecord drive them. CreateKillServices
 * goes through CreateDataMgr, so a bench calls one of the two, once. The destructor takes the
 * singletons down before the members they may point into.
 */
#include "GameFixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "config/TableBuilder.h"
#include "core/data/LocalDataMgr.h"
#include "core/data/PropsDeltaRecordMgr.h"
#include "core/events/BattleEvents.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "game/DataMgr.h"
#include "net/TimeMgr.h"
#include "platform/Log.h"

namespace Ostrand::Bench
{

namespace
{

// The process id keeps parallel runs apart: tag "ui-main" in process 4242 gives
// ostrand-ui-main-bench-4242. Two live fixtures with one tag in one process would share the
// folder, and the first destroyed would remove it for both.
std::filesystem::path MakeDir(std::string_view tag)
{
    auto dir = std::filesystem::temp_directory_path() /
               ("ostrand-" + std::string(tag) + "-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

constexpr int GoldPropId = 1;

}  // namespace

// A file that cannot be opened gives an empty string, not an error.
std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Sources DefaultSources()
{
    Sources sources;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(OSTRAND_SOURCE_DIR) / "data" / "tables"))
    {
        if (entry.path().extension() == ".json")
        {
            // The key is the file name without its extension, so global_tbprops.json becomes
            // global_tbprops, the name a bench uses to replace one table's source.
            sources[entry.path().stem().string()] = ReadText(entry.path());
        }
    }
    return sources;
}

GameFixture::GameFixture(std::string_view tag, const Sources& sources)
    : m_Dir(MakeDir(tag)), m_Store(m_Dir, m_Clock), m_Engine(m_Clock)
{
    ::Cfg::TableBuilder builder;
    for (const auto& [name, text] : sources)
    {
        builder.AddSource(name, text);
    }
    if (!builder.Build(true))
    {
        std::fprintf(stderr, "the benchmark's tables are refused:\n%s\n", builder.ProblemText().c_str());
        std::abort();
    }
    m_Files = builder.TakeFiles();
    // The loaders come from m_Files, which is declared before m_Tables and so is destroyed after
    // it.
    m_Tables = std::make_unique<::Cfg::Tables>(m_Files.IndexLoader(), m_Files.DataLoader());
}

GameFixture::~GameFixture()
{
    DestroySingletons();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Dir, ignored);
}

Game::DataMgr* GameFixture::CreateDataMgr()
{
    auto& singletons = m_Engine.Singletons();
    m_Local = singletons.CreateSingleton<Game::LocalDataMgr>(0, Game::LocalDataMgr::Setup{&m_Store});
    return singletons.CreateSingleton<Game::DataMgr>();
}

Game::DataMgr* GameFixture::CreateKillServices(std::int64_t now)
{
    Platform::Log::SetFilter(Platform::LogType::Warning);
    Game::DataMgr* data = CreateDataMgr();
    auto& singletons = m_Engine.Singletons();
    singletons.CreateSingleton<Game::TimeMgr>()->InitServerTime(now);
    singletons.CreateSingleton<Game::RedDotMgr>();
    singletons.CreateSingleton<Game::SystemUnLockMgr>();
    singletons.CreateSingleton<Game::PropsDeltaRecordMgr>();
    return data;
}

void GameFixture::MainStageKill(Game::DataMgr& data, const Platform::BigInteger& gold)
{
    Battle::StageEnemyDead::SendEventMessage(::Cfg::StageType::Main);
    data.HandlePropsDelta(GoldPropId, gold, false, Game::PropsDeltaType::None);
}

bool GameFixture::FrameWroteRecord(Game::DataMgr& data, double seconds)
{
    // Read before the tick, because the tick is what returns the timer to idle. Only pending
    // before and idle after counts as a write; a timer that was idle beforehand gives false.
    const bool pending = data.syncTimer != Game::DataMgr::TimerIdle;
    m_Engine.Tick(seconds);
    return pending && data.syncTimer == Game::DataMgr::TimerIdle;
}

void GameFixture::DestroySingletons()
{
    m_Engine.Singletons().DestroyAll();
    // DestroyAll has ended the object this pointed to, so Local() returns null from here on.
    m_Local = nullptr;
}

}  // namespace Ostrand::Bench
