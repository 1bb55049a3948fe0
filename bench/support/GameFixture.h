#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "config/TableFiles.h"
#include "platform/BigInteger.h"
#include "config/Tables.h"
#include "platform/Clock.h"
#include "platform/DeviceStore.h"
#include "platform/Engine.h"

namespace Ostrand::Game
{
class DataMgr;
class LocalDataMgr;
}

namespace Ostrand::Bench
{

// Table sources by table name ("global_tbprops" -> its JSON text).
using Sources = std::map<std::string, std::string>;

std::string ReadText(const std::filesystem::path& file);
// The default package's table sources, from data/tables.
Sources DefaultSources();

// What every game benchmark stands on: a record folder of its own, a fixed clock, the engine and
// the tables built from the given sources (a table without a source is built empty). A refused
// source aborts with the builder's problems: a figure over other data would mislead.
class GameFixture
{
public:
    GameFixture(std::string_view tag, const Sources& sources);
    ~GameFixture();
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    // The local store over the record folder, then the data manager (not logged in yet).
    Game::DataMgr* CreateDataMgr();
    // The data manager with the services the kill hearers lean on: server time at `now`, red dots,
    // unlocks and prop-change records; warnings and worse are logged. Not logged in yet.
    Game::DataMgr* CreateKillServices(std::int64_t now);
    // One main-stage kill as the battle reports it: the dead-enemy message, then the kill's gold.
    void MainStageKill(Game::DataMgr& data, const Platform::BigInteger& gold);
    // One engine frame of `seconds`; true when it wrote the record.
    bool FrameWroteRecord(Game::DataMgr& data, double seconds);
    // Destroys the engine's singletons; a fixture whose own members must outlive them calls this
    // from its destructor, the base calls it again harmlessly.
    void DestroySingletons();

    Platform::Engine& Engine() { return m_Engine; }
    Platform::FakeClock& Clock() { return m_Clock; }
    Platform::DeviceStore& Store() { return m_Store; }
    Game::LocalDataMgr* Local() { return m_Local; }
    ::Cfg::Tables& Tables() { return *m_Tables; }

private:
    std::filesystem::path m_Dir;
    Platform::FakeClock m_Clock;
    Platform::DeviceStore m_Store;
    Platform::Engine m_Engine;
    ::Cfg::TableFiles m_Files;
    std::unique_ptr<::Cfg::Tables> m_Tables;
    Game::LocalDataMgr* m_Local = nullptr;
};

}  // namespace Ostrand::Bench
