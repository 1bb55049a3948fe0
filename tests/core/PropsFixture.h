/*
 * Supplies the prop tests with config tables, a logged-in player and an event log. Row helpers put
 * together JSON text, GameTables builds that text into tables, and PropsTest creates them before
 * the data manager and logs in last. A derived fixture swaps the tables by overriding Sources, or
 * the login by overriding LogIn. PropsEventLog stands apart from the fixture and listens from the
 * moment a test creates it, so events sent during set-up don't appear in it.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DataFixture.h"
#include "config/TableBuilder.h"
#include "config/Tables.h"
#include "core/data/PropsDeltaRecordMgr.h"
#include "core/events/PropsEvents.h"
#include "core/l10n/L10nHelper.h"
#include "platform/EventBus.h"

namespace Ostrand::Game::Testing
{

// Tables built from JSON sources the way the game's are; every table without a source is empty.
class GameTables
{
public:
    // The map's key is the table name and its value the JSON text. Build has to succeed before
    // TakeFiles hands over the result; a failure is reported with the builder's own problem text.
    explicit GameTables(const std::map<std::string, std::string>& sources)
    {
        Cfg::TableBuilder builder;
        for (const auto& [name, text] : sources)
        {
            builder.AddSource(name, text);
        }
        const bool built = builder.Build(true);
        EXPECT_TRUE(built) << builder.ProblemText();
        m_Files = builder.TakeFiles();
        m_Tables = std::make_unique<Cfg::Tables>(m_Files.IndexLoader(), m_Files.DataLoader());
    }

private:
    // Declared before m_Tables, so it is constructed first and destroyed last: the tables are made
    // with loaders taken from it.
    Cfg::TableFiles m_Files;
    std::unique_ptr<Cfg::Tables> m_Tables;
};

// Joins the text without escaping, so type must not contain quotes or backslashes. A name of 0 is
// the default for rows whose text no test needs.
inline std::string PropsRow(int id, const std::string& type, int index, int name = 0)
{
    return "{\"Id\":" + std::to_string(id) + ",\"Type\":\"" + type +
           "\",\"Rarity\":\"Common\",\"Name\":" + std::to_string(name) +
           ",\"Desc\":0,\"GetDesc\":0,\"Icon\":\"\",\"Index\":" + std::to_string(index) + "}";
}

// The parameters run English, Chinese, Korean, while the JSON lists Chinese first. All three are
// strings, so a mix-up would compile.
inline std::string TextRow(int id, const std::string& english, const std::string& chinese,
                           const std::string& korean)
{
    return "{\"Id\":" + std::to_string(id) + ",\"Chinese\":\"" + chinese + "\",\"English\":\"" + english +
           "\",\"Korean\":\"" + korean + "\"}";
}

// Wraps finished rows into one table source: rows a and b give {"rows":[a,b]}, and an empty list
// gives {"rows":[]}, since the comma goes before each row but the first.
inline std::string Rows(const std::vector<std::string>& rows)
{
    std::string text = "{\"rows\":[";
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        text += (i == 0 ? "" : ",") + rows[i];
    }
    return text + "]}";
}

// Prop ids of the default fixture.
namespace Props
{
inline constexpr int Gold = 1;
inline constexpr int Gem = 2;
inline constexpr int MarketCoin = 16;
inline constexpr int MarketPoint = 17;
inline constexpr int PetShard = 20001;
// Two rows of one kind and index: the first in table order is the one read.
inline constexpr int ChestFirst = 140009;
// This id is lower than ChestFirst although its row comes later, so a lookup that went by id order
// instead of table order would show up in the tests.
inline constexpr int ChestSecond = 140006;
}  // namespace Props

// Market props and chests keep name 0. The name ids 100001 to 100003 have their texts in
// TextSources, so a change to one has to be made in both.
inline std::map<std::string, std::string> DefaultSources()
{
    return {
        {"global_tbprops",
         Rows({PropsRow(Props::Gold, "Gold", 0, 100001), PropsRow(Props::Gem, "Gem", 0, 100002),
               PropsRow(Props::MarketCoin, "MarketCoin", 0), PropsRow(Props::MarketPoint, "MarketPoint", 0),
               PropsRow(Props::PetShard, "Pet", 1, 100003), PropsRow(Props::ChestFirst, "Chest", 5),
               PropsRow(Props::ChestSecond, "Chest", 5)})}};
}

// The default props with texts in the three languages.
inline std::map<std::string, std::string> TextSources()
{
    auto sources = DefaultSources();
    // Text 30001 carries a {0} slot at the end in English but at the start in Chinese and Korean,
    // which shows whether the argument goes where the language wants it.
    sources["global_tblocalization"] = Rows(
        {TextRow(30001, "Not enough {0}", "{0}不足", "{0} 부족"), TextRow(100001, "Gold", "金币", "골드"),
         TextRow(100002, "Gems", "钻石", "보석"), TextRow(100003, "Pup", "小狗", "강아지")});
    return sources;
}

// The data manager of a logged-in new player, with the tables and the spending records.
class PropsTest : public DataTest
{
protected:
    static constexpr int Uid = 4242;

    // The order matters: tables and language are in place before the data manager is created, and
    // the record manager exists before the login. Sources is virtual and is called here rather
    // than in a constructor, so an override in a derived fixture takes effect.
    void SetUp() override
    {
        m_Tables = std::make_unique<GameTables>(Sources());
        // The texts do not depend on the machine's locale.
        L10nHelper::SetDeviceLanguage(SystemLanguage::English);
        DataTest::SetUp();
        m_Records = m_Engine->Singletons().CreateSingleton<PropsDeltaRecordMgr>();
        LogIn();
    }
    // Undoes SetUp in reverse: the base goes down while the tables still exist. The device
    // language is static state, so it is cleared to keep it from leaking into the next test.
    void TearDown() override
    {
        DataTest::TearDown();
        m_Tables.reset();
        L10nHelper::SetDeviceLanguage(std::nullopt);
    }

    virtual std::map<std::string, std::string> Sources() const { return DefaultSources(); }
    // Before the login, so the day change sees this time.
    virtual void LogIn()
    {
        // The empty string stands for no saved record, which makes this a new player. The step
        // then lets the login's follow-up work run.
        m_Data->Login(Uid, "");
        Step();
    }

    // Dereferences the live record, so it can be used only once the login has created it.
    AccountData& Record() { return *m_Data->Data(); }
    // Sets the amount outright instead of adding to it, and goes past HandlePropsDelta: no event,
    // no save timer and no change to the displayed counters.
    void Hold(int propsId, Platform::BigInteger amount)
    {
        Record().PropsPackage[propsId] = std::move(amount);
    }

    std::unique_ptr<GameTables> m_Tables;
    PropsDeltaRecordMgr* m_Records = nullptr;
};

// The prop events in the order they were sent, with copies of the messages.
struct PropsEventLog
{
    // The listeners capture this, so a log has to stay where it was created; a copied or moved one
    // would still have them write to the old object.
    PropsEventLog()
    {
        group.Add<PropsNumUpdateEvent>(
            [this](PropsNumUpdateEvent& m)
            {
                order.push_back("PropsNumUpdateEvent");
                numbers.push_back(m);
            });
        group.Add<MultiPropsNumUpdateEvent>(
            [this](MultiPropsNumUpdateEvent& m)
            {
                order.push_back("MultiPropsNumUpdateEvent");
                multi.push_back(m);
            });
        group.Add<PropsDeltaRecordEvent>(
            [this](PropsDeltaRecordEvent& m)
            {
                order.push_back("PropsDeltaRecordEvent");
                records.push_back(m);
            });
        group.Add<UIResBarNumUpdateEvent>(
            [this](UIResBarNumUpdateEvent& m)
            {
                order.push_back("UIResBarNumUpdateEvent");
                bars.push_back(m);
            });
        group.Add<UIMarketResBarNumUpdateEvent>(
            [this](UIMarketResBarNumUpdateEvent& m)
            {
                order.push_back("UIMarketResBarNumUpdateEvent");
                marketBars.push_back(m);
            });
    }

    Platform::ListenerGroup group;
    // Holds the names of all five event types in one sequence. The vectors below are indexed per
    // type, so bars[0] is the first bar event, wherever it stands in the order.
    std::vector<std::string> order;
    std::vector<PropsNumUpdateEvent> numbers;
    std::vector<MultiPropsNumUpdateEvent> multi;
    std::vector<PropsDeltaRecordEvent> records;
    std::vector<UIResBarNumUpdateEvent> bars;
    std::vector<UIMarketResBarNumUpdateEvent> marketBars;
};

}  // namespace Ostrand::Game::Testing
