#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "../config/BuiltTables.h"
#include "../core/DataFixture.h"
#include "../sdk/MockSdk.h"
#include "core/data/PropsDeltaRecordMgr.h"
#include "core/events/PropsEvents.h"
#include "core/record/RecordJson.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "sdk/SdkEventHelp.h"
#include "sdk/SdkMgr.h"

namespace Ostrand::Game::Testing
{

// The sources of the default data set, by table name.
inline std::map<std::string, std::string> DefaultDataSources()
{
    std::map<std::string, std::string> sources;
    for (const auto& entry : std::filesystem::directory_iterator(OSTRAND_TABLE_SOURCES))
    {
        if (entry.path().extension() != ".json")
        {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        sources[entry.path().stem().string()] = text.str();
    }
    return sources;
}

// The rows of a default source table, as records.
template <class R>
std::vector<R> DefaultRows(const std::string& table)
{
    const auto sources = DefaultDataSources();
    const nlohmann::json source = nlohmann::json::parse(sources.at(table));
    std::vector<R> rows;
    for (const auto& row : source.at("rows"))
    {
        rows.push_back(TestCfg::FromJson<R>(row));
    }
    return rows;
}

// A logged-in player over the default data set (tables a test replaces aside), with the analytics,
// badge and unlock services the rules talk to.
class ProgressionTest : public DataTest
{
protected:
    static constexpr int Uid = 1919;

    void SetUp() override
    {
        Cfg::TableFiles files = TestCfg::BuildFiles(DefaultDataSources());
        EditTables(files);
        m_Tables = std::make_unique<TestCfg::LoadedTables>(std::move(files));
        DataTest::SetUp();
        auto& singletons = m_Engine->Singletons();
        singletons.CreateSingleton<PropsDeltaRecordMgr>();
        singletons.CreateSingleton<SdkMgr>(
            0, std::any(SdkMgr::SdkFactory([](SdkMgr&)
                                           { return std::make_unique<::testing::NiceMock<MockSdk>>(); })));
        singletons.CreateSingleton<SdkEventHelp>();
        m_RedDots = singletons.CreateSingleton<RedDotMgr>();
        m_Unlocks = singletons.CreateSingleton<SystemUnLockMgr>();
        if (m_StoredRecord)
        {
            AccountData record;
            m_StoredRecord(record);
            m_Local->SetString(DataMgr::RecordKey(Uid), RecordJson::ToJson(record), true);
        }
        m_Data->Login(Uid, "");
        Step();
    }
    void TearDown() override
    {
        DataTest::TearDown();
        m_Tables.reset();
    }

    // Replaces tables of the default set before they load.
    virtual void EditTables(Cfg::TableFiles&) {}

    AccountData& Record() { return *m_Data->Data(); }
    bool Lit(const std::string& node) const { return m_RedDots->IsLogicAlreadyShow(node); }

    // Set before SetUp: the record the device holds before the login (none: a new player).
    std::function<void(AccountData&)> m_StoredRecord;
    std::unique_ptr<TestCfg::LoadedTables> m_Tables;
    RedDotMgr* m_RedDots = nullptr;
    SystemUnLockMgr* m_Unlocks = nullptr;
};

// The spending records sent, in order.
struct SpendingLog
{
    SpendingLog()
    {
        group.Add<PropsDeltaRecordEvent>([this](PropsDeltaRecordEvent& m) { records.push_back(m); });
    }
    int Count(PropsDeltaType type) const
    {
        int n = 0;
        for (const auto& r : records)
        {
            n += r.Type == type ? 1 : 0;
        }
        return n;
    }

    Platform::ListenerGroup group;
    std::vector<PropsDeltaRecordEvent> records;
};

}  // namespace Ostrand::Game::Testing
