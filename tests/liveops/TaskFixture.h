/*
 * Provides JSON builders for task tables and a fixture that logs a new player in on top of them. A
 * test overrides Sources() with rows made by the builders and wrapped by Source() or Unlocks().
 * TaskTest::SetUp loads the tables, creates the services and only then logs in, so the task
 * listeners are in place for what the login sends. Results are read from the record, the badges,
 * the captured analytics events or a Heard listener.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../config/BuiltTables.h"
#include "../core/ClockFixture.h"
#include "../core/GuideFixture.h"
#include "../core/PropsFixture.h"
#include "../platform/CapturedLog.h"
#include "../sdk/MockSdk.h"
#include "config/global/CfgCommon.h"
#include "core/data/PropsDeltaRecordMgr.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "game/DataMgr.h"
#include "game/GameEventSource.h"
#include "liveops/AssignmentBoomMgr.h"
#include "liveops/AssignmentDailyMgr.h"
#include "liveops/AssignmentDayMineMgr.h"
#include "liveops/AssignmentMgr.h"
#include "net/TimeMgr.h"
#include "sdk/SdkEventHelp.h"
#include "sdk/SdkMgr.h"

namespace Ostrand::Game::Testing
{

using nlohmann::json;

// Num is written as text while DropsId and Possibility are numbers.
inline json Reward(int propsId = Props::Gem, int num = 10)
{
    return {{"DropsId", propsId}, {"Num", std::to_string(num)}, {"Possibility", 0}};
}

inline json NoLock()
{
    return {{"FrontId", 0}, {"LockType", "None"}, {"LockParams", json::array()}};
}

// The braces around adConfig make a list with one element, so AdLock(3) has the LockParams [3].
inline json AdLock(int adConfig)
{
    return {{"FrontId", 0}, {"LockType", "Ad"}, {"LockParams", {adConfig}}};
}

// A row of the main chain, narrowed by one qualifier ("PropsType": "Gear", "StageType": "Coin" ...).
inline json MainRow(int id, const std::string& type, int numRequire, json qualifiers = json::object())
{
    json row = {{"Id", id},          {"NumRequire", numRequire}, {"TaskActionType", type},
                {"EquipmentType", "Weapon"}, {"StatsType", "ATK"},  {"PropsType", "Gold"},
                {"StageType", "Main"},       {"Reward", Reward()}};
    // Keys in qualifiers overwrite the defaults set above, so {"PropsType": "Gear"} replaces
    // "Gold" and leaves the rest alone. The argument must be a JSON object, as update throws on
    // other kinds.
    row.update(qualifiers);
    return row;
}

// Left out, the condition becomes a JSON null, so the key is still present in the row.
inline json DayRow(int id, const std::string& type, int numRequire, int receiveType = 0,
                   const std::string& stageType = "Main", json condition = nullptr)
{
    return {{"Id", id},
            {"TaskActionType", type},
            {"Condition", condition},
            {"ReceiveType", receiveType},
            {"StageType", stageType},
            {"NumRequire", numRequire},
            {"Localization", 0},
            {"Reward", Reward()}};
}

// Takes qualifiers like MainRow. They are applied last, so they can replace the day or the lock as
// well.
inline json DiaryRow(int id, int day, const std::string& type, int numRequire, json qualifiers = json::object(),
                     json lock = NoLock())
{
    json row = {{"Id", id},
                {"Day", day},
                {"LockCfg", std::move(lock)},
                {"NumRequire", numRequire},
                {"TaskActionType", type},
                {"EquipmentType", "Weapon"},
                {"StatsType", "ATK"},
                {"PropsType", "Gold"},
                {"StageType", "Main"},
                {"Reward", Reward()}};
    row.update(qualifiers);
    return row;
}

inline json GrowUpRow(int id, const std::string& type, int numRequire, json lock = NoLock())
{
    return {{"Id", id},           {"LockCfg", std::move(lock)}, {"TaskActionType", type},
            {"NumRequire", numRequire}, {"Localization", 0},         {"Reward", Reward()}};
}

inline json BoomRow(int id, int taskTime, const std::vector<int>& stages)
{
    // Starting from an array matters when stages is empty: the row then holds [] and not null.
    json rewards = json::array();
    json icons = json::array();
    // Adds one reward and one blank icon for each stage, which keeps the three lists equally long.
    // Two stages give two rewards and two icons.
    for (std::size_t i = 0; i < stages.size(); ++i)
    {
        rewards.push_back(Reward());
        icons.push_back("");
    }
    return {{"Id", id},          {"PropId", 0},         {"TaskTime", taskTime}, {"TaskStageId", stages},
            {"Rewards", rewards}, {"IconPath", icons}};
}

// json::array keeps AdRewards a list although it holds just one level.
inline json AdConfigRow(int id, const std::string& adType)
{
    return {{"Id", id},         {"AdType", adType},       {"AdTime", 0},
            {"DayFreeCnt", 0},  {"AdFirstFreeTime", 0},   {"AdTimesLimit", 5},
            {"AdText", 0},      {"AdRewards", json::array({{{"Level", 1}, {"Exp", 0}, {"RewardNum", 1}}})}};
}

// Wraps the rows in an object with the single key "rows", the shape the table sources have. No
// rows gives an empty list.
inline std::string Source(const std::vector<json>& rows)
{
    return json{{"rows", rows}}.dump();
}

// An unlock table: `open` features are unlocked from the start, `gated` ones once the mine is one
// row deep (OpenGated), `closed` ones never.
inline std::string Unlocks(const std::vector<std::string>& open, const std::vector<std::string>& gated = {},
                           const std::vector<std::string>& closed = {})
{
    std::vector<json> rows;
    int id = 0;
    for (const auto& [types, condition, need] :
         {std::tuple{open, "None", 0}, std::tuple{gated, "Mine", 1}, std::tuple{closed, "Lock", 0}})
    {
        // An empty group adds no row and uses up no id. With only gated features given, their row
        // therefore gets id 1.
        if (!types.empty())
        {
            rows.push_back(json::parse(UnlockRow(++id, types, condition, need)));
        }
    }
    return Source(rows);
}

// The text of a default data table.
inline std::string DefaultTableText(const std::string& name)
{
    const std::filesystem::path path =
        std::filesystem::path(OSTRAND_TEST_SOURCE_DIR) / ".." / ".." / "data" / "tables" / (name + ".json");
    // A file that cannot be opened raises no error here: the result is then an empty string.
    // Binary mode keeps the bytes as they are on disk.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every default data table, by source name.
inline std::map<std::string, std::string> DefaultData()
{
    std::map<std::string, std::string> sources;
    const std::filesystem::path dir = std::filesystem::path(OSTRAND_TEST_SOURCE_DIR) / ".." / ".." / "data" / "tables";
    // Looks at this directory only, not below it, and throws if it does not exist. The listing
    // order does not matter, because the map sorts by name.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
    {
        if (entry.path().extension() == ".json")
        {
            sources[entry.path().stem().string()] = DefaultTableText(entry.path().stem().string());
        }
    }
    return sources;
}

// 2024-03-06 10:00 on the day clock, a Wednesday.
inline const std::int64_t TaskLoginTime = DayClock(2024, 3, 6, 10);

// A logged-in new player with the badge, unlock and analytics services and the task listeners
// made in the game's order. The task tables come from the test's sources; the common table is
// written from a record unless the sources hold it.
class TaskTest : public DataTest
{
protected:
    static constexpr int Uid = 2828;

    // Order counts throughout: the tables are loaded before the engine starts, the services are
    // created before the login, and the clock is set just before it. The hooks are virtual calls
    // made here and not in a constructor, so overrides in a test class take effect.
    void SetUp() override
    {
        std::map<std::string, std::string> sources = DefaultSources();
        for (auto& [name, text] : Sources())
        {
            // Replaces the table as a whole. A test that wants to keep default rows has to include
            // them in its own text.
            sources[name] = text;
        }
        Cfg::TableFiles files = TestCfg::BuildFiles(sources);
        EditFiles(files);
        // Comes after EditFiles, so that hook does not see the generated common table. Settings of
        // that table are changed in EditCommon, which runs after the default of 7 days and can
        // override it.
        if (!sources.contains("global_tbcommon"))
        {
            Cfg::Global::CfgCommon common;
            common.ActivityDiaryDay = 7;
            EditCommon(common);
            TestCfg::WriteTable<Cfg::Global::TbCommon>(files, {common});
        }
        m_Tables = std::make_unique<TestCfg::LoadedTables>(std::move(files));
        // Fixes the language so that texts do not depend on the machine running the test. TearDown
        // takes the override back.
        L10nHelper::SetDeviceLanguage(SystemLanguage::English);

        DataTest::SetUp();
        auto& singletons = m_Engine->Singletons();
        // The lambda is wrapped in SdkFactory before it goes into std::any, because std::any gives
        // a value back only under the exact type it was stored as.
        singletons.CreateSingleton<SdkMgr>(
            0, std::any(SdkMgr::SdkFactory(
                   [this](SdkMgr&)
                   {
                       // NiceMock keeps calls without an expectation quiet, and trackEvents adds
                       // to m_Analytics. Events sent during the login land there too, so a test
                       // that counts its own should clear the list first.
                       auto sdk = std::make_unique<::testing::NiceMock<MockSdk>>();
                       ON_CALL(*sdk, trackEvents)
                           .WillByDefault([this](const std::string& name, const SdkDict& dict)
                                          { m_Analytics.push_back({name, dict}); });
                       return sdk;
                   })));
        singletons.CreateSingleton<SdkEventHelp>()->SetSource(std::make_shared<GameEventSource>());
        singletons.CreateSingleton<AssignmentMgr>();
        singletons.CreateSingleton<AssignmentDailyMgr>();
        singletons.CreateSingleton<AssignmentBoomMgr>();
        m_RedDots = singletons.CreateSingleton<RedDotMgr>();
        m_Unlocks = singletons.CreateSingleton<SystemUnLockMgr>();
        singletons.CreateSingleton<PropsDeltaRecordMgr>();
        singletons.CreateSingleton<AssignmentDayMineMgr>();
        // Uses m_LoginTime, which a test class can set in its constructor to log in on another
        // day.
        SetNow(m_LoginTime);
        m_Data->Login(Uid, "");
        Step();
    }
    void TearDown() override
    {
        // The tables are released after the base has shut down, the reverse of SetUp, so code that
        // runs during the shutdown can still read them.
        DataTest::TearDown();
        m_Tables.reset();
        L10nHelper::SetDeviceLanguage(std::nullopt);
    }

    virtual std::map<std::string, std::string> Sources() const { return {}; }
    virtual void EditCommon(Cfg::Global::CfgCommon&) const {}
    // Tables written as they stand, for rows the builder would refuse but the rules must survive.
    virtual void EditFiles(Cfg::TableFiles&) const {}

    void SetNow(std::int64_t now) { m_Time->InitServerTime(now); }
    // Opens the features an unlock table gates on the mine's depth.
    void OpenGated() { Record().MineData.emplace().TileMapData.emplace().Row = 2; }
    AccountData& Record() { return *m_Data->Data(); }

    // The badge of a node: the normal kind, the ad kind, or none.
    std::optional<RedDotType> Badge(const std::string& node) const
    {
        // The normal kind is asked first, so a node that shows both kinds is reported as RedDot.
        if (m_RedDots->IsLogicAlreadyShow(node, RedDotType::RedDot))
        {
            return RedDotType::RedDot;
        }
        if (m_RedDots->IsLogicAlreadyShow(node, RedDotType::Ad))
        {
            return RedDotType::Ad;
        }
        return std::nullopt;
    }

    // Events sent n times.
    template <class Send>
    static void Times(int n, Send&& send)
    {
        // A count of zero or less sends nothing.
        for (int i = 0; i < n; ++i)
        {
            send();
        }
    }

    struct Tracked
    {
        std::string Name;
        SdkDict Dict;
    };

    // Read once by SetUp. Changing it afterwards does not move the clock, which is what SetNow is
    // for.
    std::int64_t m_LoginTime = TaskLoginTime;
    std::unique_ptr<TestCfg::LoadedTables> m_Tables;
    RedDotMgr* m_RedDots = nullptr;
    SystemUnLockMgr* m_Unlocks = nullptr;
    std::vector<Tracked> m_Analytics;
};

// Records the messages of a type, as copies.
template <class Message>
struct Heard
{
    Heard()
    {
        // The listener keeps a pointer to this object, so the object must stay where it was
        // created. Only messages sent after construction are recorded, and as copies they do not
        // show later changes to the original.
        group.Add<Message>([this](Message& m) { messages.push_back(m); });
    }
    Platform::ListenerGroup group;
    std::vector<Message> messages;
};

}  // namespace Ostrand::Game::Testing
