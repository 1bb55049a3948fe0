/*
 * Builds guide, step and unlock rows as JSON text and runs the real guide, unlock and pop-up
 * services on them over a fake window host. Row helpers feed a test's table sources; SetUp builds
 * and loads the tables, creates the services and then logs the player in. The test drives the
 * services by sending window and step events and stepping frames, and reads the outcome from the
 * journal of window calls, the account record, the log and the analytics list. Tables must be
 * loaded before the services are created, because GuideMgr reads its rows at creation.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "../config/BuiltTables.h"
#include "../sdk/MockSdk.h"
#include "../platform/CapturedLog.h"
#include "DataFixture.h"
#include "PropsFixture.h"
#include "config/battle/CfgMainStage.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgInitial.h"
#include "config/global/CfgSystemUnLock.h"
#include "core/data/PropsDeltaRecordMgr.h"
#include "core/events/GuideTaskEvents.h"
#include "core/guide/GuideMgr.h"
#include "core/popup/WindowPopupMgr.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/window/UIWindowHost.h"
#include "sdk/SdkEventHelp.h"
#include "sdk/SdkMgr.h"
#include "platform/ui/WindowStack.h"

namespace Ostrand::Game::Testing
{

// An open that finishes on the frame after it is released (at once released unless held).
class FakeOpen final : public Platform::AsyncOperationBase
{
public:
    // Both flags are read at an update, Refused first, so a held open can still be refused. With
    // both false the operation stays unfinished.
    bool Released = true;
    bool Refused = false;

protected:
    void OnStart() override {}
    void OnUpdate() override
    {
        if (Refused)
        {
            SetError("refused");
            SetStatus(Platform::EOperationStatus::Failed);
        }
        else if (Released)
        {
            SetStatus(Platform::EOperationStatus::Succeed);
        }
    }
};

// The window calls of the rules, journaled by short name ("open UIGuide"); the top window is set by
// the test, which also sends the opened and closed notifications the stack would post.
class FakeWindows final : public UIWindowHost
{
public:
    static std::string Short(const std::string& name)
    {
        const std::string prefix = "Ostrand.UI.";
        return name.starts_with(prefix) ? name.substr(prefix.size()) : name;
    }

    std::shared_ptr<Platform::AsyncOperationBase> OpenWindowAsync(const std::string& windowName,
                                                                  Platform::UserData userData) override
    {
        Calls.push_back("open " + Short(windowName));
        // Data and Opens grow together, so Data[i] belongs to Opens[i]. Calls does not share that
        // index: it also holds closes and culling switches, and Take empties it.
        Data.push_back(std::move(userData));
        auto open = std::make_shared<FakeOpen>();
        // The flags are set before the operation starts, as an update may finish it from then on.
        // Refuse holds full window names, not the short ones of the journal.
        open->Released = !HoldOpens;
        open->Refused = Refuse.contains(windowName);
        Opens.push_back(open);
        Platform::Engine::Current()->Operations().StartOperation(open);
        return open;
    }
    void CloseWindow(const std::string& windowName) override
    {
        Calls.push_back("close " + Short(windowName));
    }
    // Top and Open answer with what the test put there; opening or closing through this host
    // changes neither.
    bool CheckTopWindowName(const std::string& windowName) const override { return windowName == Top; }
    bool HasWindow(const std::string& windowName) const override { return Open.contains(windowName); }
    void SwitchUICullingMask(bool isNormal) override
    {
        Calls.push_back(isNormal ? "culling normal" : "culling market");
    }

    // The calls since the last take.
    std::vector<std::string> Take() { return std::exchange(Calls, {}); }

    std::vector<std::string> Calls;
    std::vector<Platform::UserData> Data;
    std::vector<std::shared_ptr<FakeOpen>> Opens;
    std::set<std::string> Refuse;
    std::string Top;
    std::set<std::string> Open;  // what HasWindow answers, set by the test
    // Affects opens made from now on; one already made is let go through its own Released in
    // Opens.
    bool HoldOpens = false;
};

// Parameters stay strings even when they are numbers: type 7 with "5" gives
// {"Params":["5"],"Type":7}.
inline std::string GuideConfigJson(int type, const std::vector<std::string>& params = {})
{
    return nlohmann::json{{"Type", type}, {"Params", params}}.dump();
}

// Each config is parsed first, so the list holds objects and not quoted texts; a broken one throws
// here. Starting from array() makes an empty list "[]" rather than "null".
inline std::string ConfigList(const std::vector<std::string>& configs)
{
    nlohmann::json list = nlohmann::json::array();
    for (const std::string& config : configs)
    {
        list.push_back(nlohmann::json::parse(config));
    }
    return list.dump();
}

// Designated initializers follow the declaration order, so moving a field can break the rows that
// name it.
struct GuideRowSpec
{
    int Id = 0;
    int FirstStep = 0;
    std::vector<std::string> Conditions;
    std::vector<std::string> Triggers;
    std::string StartUI;
    bool IsWeak = false;
    bool ShowFailedTips = false;
};

// StartUI goes in unescaped, so it must hold no quote or backslash.
inline std::string GuideRow(const GuideRowSpec& g)
{
    return "{\"Id\":" + std::to_string(g.Id) + ",\"Conditions\":" + ConfigList(g.Conditions) +
           ",\"Triggers\":" + ConfigList(g.Triggers) + ",\"StartUI\":\"" + g.StartUI +
           "\",\"FirstStep\":" + std::to_string(g.FirstStep) +
           ",\"IsWeak\":" + (g.IsWeak ? "true" : "false") +
           ",\"ShowFailedTips\":" + (g.ShowFailedTips ? "true" : "false") + "}";
}

struct StepRowSpec
{
    int Id = 0;
    int GuideId = 0;
    // 0 ends the guide after this step.
    int NextId = 0;
    bool PauseBattle = false;
    std::vector<std::string> Conditions;
    std::vector<std::string> Triggers;
    // In seconds of real time, counted before the action shows.
    double ActionDelay = 0;
    std::string ActionType = "Dialog";
    std::vector<std::string> ActionParams;
};

// to_string writes a double with six decimals, so 0.5 becomes 0.500000, still a valid JSON number.
// ActionParams is escaped by the JSON library, ActionType is not.
inline std::string StepRow(const StepRowSpec& s)
{
    return "{\"Id\":" + std::to_string(s.Id) + ",\"GuideId\":" + std::to_string(s.GuideId) +
           ",\"NextId\":" + std::to_string(s.NextId) +
           ",\"PauseBattle\":" + (s.PauseBattle ? "true" : "false") +
           ",\"Conditions\":" + ConfigList(s.Conditions) + ",\"Triggers\":" + ConfigList(s.Triggers) +
           ",\"ActionDelay\":" + std::to_string(s.ActionDelay) + ",\"ActionType\":\"" + s.ActionType +
           "\",\"ActionParams\":" + nlohmann::json(s.ActionParams).dump() + "}";
}

// The condition is stored as a string inside the row, not parsed into an object as the configs of
// a guide are.
inline std::string UnlockRow(int id, const std::vector<std::string>& types, const std::string& condition,
                             int numRequire, int unlockDay = 0, int loginDay = 0, int systemName = 0)
{
    nlohmann::json row = {{"Id", id},
                          {"SystemUnLockTypes", types},
                          {"NumRequire", numRequire},
                          {"UnlockDay", unlockDay},
                          {"LoginDay", loginDay},
                          {"SystemName", systemName},
                          {"Condition", condition}};
    return row.dump();
}

// A logged-in new player with the guide, unlock and pop-up services over fake windows, and the
// analytics events they send.
class GuideTest : public DataTest
{
protected:
    static constexpr int Uid = 5151;

    void SetUp() override
    {
        Platform::Log::SetFilter(Platform::LogType::Log);
        std::map<std::string, std::string> sources = DefaultSources();
        for (auto& [name, text] : Sources())
        {
            // A test's source replaces the default of the same name as a whole; rows are not
            // merged.
            sources[name] = text;
        }
        Cfg::TableFiles files = TestCfg::BuildFiles(sources);
        Cfg::Global::CfgCommon common;
        common.GuideEnable = m_GuideEnable;
        // Runs after GuideEnable is set, so an override has the last word.
        EditCommon(common);
        TestCfg::WriteTable<Cfg::Global::TbCommon>(files, {common});
        Cfg::Global::CfgInitial initial;
        initial.InitialGuide = m_InitialGuide;
        TestCfg::WriteTable<Cfg::Global::TbInitial>(files, {initial});
        std::vector<Cfg::Battle::CfgMainStage> stages;
        for (int id : m_MainStages)
        {
            // Chapter and level from the id: stage 1010 is 10-10.
            Cfg::Battle::CfgMainStage stage = TestCfg::KeyOnly<Cfg::Battle::TbMainStage>(id);
            stage.StageDegree = Cfg::StageDegree::Hard;
            stage.Chapter = id / 100;
            stage.Level = id % 100;
            stages.push_back(stage);
        }
        TestCfg::WriteTable<Cfg::Battle::TbMainStage>(files, stages);
        m_Tables = std::make_unique<TestCfg::LoadedTables>(std::move(files));

        DataTest::SetUp();
        BeforeServices();
        auto& singletons = m_Engine->Singletons();
        singletons.CreateSingleton<PropsDeltaRecordMgr>();
        singletons.CreateSingleton<SdkMgr>(
            0, std::any(SdkMgr::SdkFactory(
                   [this](SdkMgr&)
                   {
                       // NiceMock accepts the calls that no test expects, without warnings;
                       // trackEvents alone is routed to Track.
                       auto sdk = std::make_unique<::testing::NiceMock<MockSdk>>();
                       ON_CALL(*sdk, trackEvents)
                           .WillByDefault([this](const std::string& name, const SdkDict& dict)
                                          { Track(name, dict); });
                       return sdk;
                   })));
        singletons.CreateSingleton<SdkEventHelp>();
        m_RedDots = singletons.CreateSingleton<RedDotMgr>();
        m_Unlocks = singletons.CreateSingleton<SystemUnLockMgr>();
        m_Guides = singletons.CreateSingleton<GuideMgr>(0, GuideMgr::Setup{Host()});
        m_Popups = singletons.CreateSingleton<WindowPopupMgr>(0, WindowPopupMgr::Setup{Host()});
        Prepare();
        m_Data->Login(Uid, "");
        Step();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the tables go last, so what the base tears down can still read
        // them.
        DataTest::TearDown();
        m_Tables.reset();
    }

    // Table sources beside the props; a test's own rows.
    virtual std::map<std::string, std::string> Sources() const { return {}; }
    virtual void EditCommon(Cfg::Global::CfgCommon&) const {}
    // Once the engine runs, before the services are made.
    virtual void BeforeServices() {}
    // Where the services open windows; null: the current window stack.
    virtual UIWindowHost* Host() { return &m_Windows; }
    // Before the login: the record is not loaded yet.
    virtual void Prepare() {}

    // Starts the guides as the main page does.
    void StartMainPage()
    {
        // Init queues the guides in progress first; switching on may start one within the same
        // call.
        m_Guides->Init();
        m_Guides->SwitchRunning(true);
    }
    void Opened(const std::string& name)
    {
        Platform::EventBus::Current().Send(Platform::UIWindowOpened{name});
    }
    void Closed(const std::string& name)
    {
        Platform::EventBus::Current().Send(Platform::UIWindowClosed{name});
    }
    // Stands for the guide window: the player does what the step shows.
    void StepDone(int stepId) { GuideStepOverEvent::SendEventMessage(stepId); }

    AccountData& Record() { return *m_Data->Data(); }
    // Sets the amount without sending an event, so it triggers no guide by itself.
    void Hold(int propsId, int amount) { Record().PropsPackage[propsId] = Platform::BigInteger(amount); }

    void Track(const std::string& name, const SdkDict& dict)
    {
        // Other events are left out before the at calls, which throw on a missing key. Step 0
        // marks an event of the guide as a whole, so "guide_start 1/0" comes before "guide_start
        // 1/101".
        if (name == "guide_start" || name == "guide_over")
        {
            m_Analytics.push_back(name + " " + std::to_string(dict.at("guide_id").get<int>()) + "/" +
                                  std::to_string(dict.at("guide_step_id").get<int>()));
        }
    }

    // SetUp reads this and the next two, so a derived fixture sets them in its constructor.
    bool m_GuideEnable = true;
    int m_InitialGuide = 0;
    std::vector<int> m_MainStages;
    Platform::Testing::CapturedLog m_Log;
    FakeWindows m_Windows;
    std::unique_ptr<TestCfg::LoadedTables> m_Tables;
    // The singleton registry owns these services; the pointers are just borrowed.
    RedDotMgr* m_RedDots = nullptr;
    SystemUnLockMgr* m_Unlocks = nullptr;
    GuideMgr* m_Guides = nullptr;
    WindowPopupMgr* m_Popups = nullptr;
    std::vector<std::string> m_Analytics;
};

}  // namespace Ostrand::Game::Testing
