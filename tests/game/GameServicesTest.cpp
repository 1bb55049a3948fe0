// The game's wiring of its services: what each is given when the game states create it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../sdk/SdkFixture.h"
#include "config/TableBuilder.h"
#include "config/TableFileSource.h"
#include "config/TableMgr.h"
#include "core/events/BattleEvents.h"
#include "game/GameServices.h"
#include "sdk/AdjustEventHelp.h"

namespace Ostrand::Game
{
namespace
{

class GameServicesTest : public Testing::SdkFixture
{
protected:
    void SetUp() override
    {
        Cfg::TableBuilder builder;
        // Only 5 and 10 have a row, so a pass of any other stage has no key to send.
        builder.AddSource("global_tbadjustpoint", R"({"rows": [
            {"Type": "T1_passlevel1_5_video_ad_click", "Key": "five"},
            {"Type": "T1_passlevel1_10_video_ad_click", "Key": "ten"}
        ]})");
        ASSERT_TRUE(builder.Build(true)) << builder.ProblemText();
        auto source = std::make_shared<Cfg::MemoryTableFileSource>();
        Cfg::AddTableFiles(*source, builder.Files());
        auto* tables = m_Engine.Singletons().CreateSingleton<Cfg::TableMgr>(
            0, std::shared_ptr<Cfg::ITableFileSource>(source));
        m_Engine.Routines().Start(tables->LoadAllTables());
        for (int i = 0; i < 10 && tables->GetTables() == nullptr; ++i)
        {
            Frame();
        }
        ASSERT_NE(tables->GetTables(), nullptr);
        CreateMockedSdk();
        // An<const std::string&>() picks the overload of adjustEvent that takes only a token.
        // ON_CALL sets behaviour without an expectation, so the tokens are judged by the test's
        // own list.
        ON_CALL(*m_Mock, adjustEvent(::testing::An<const std::string&>()))
            .WillByDefault([this](const std::string& token) { m_Tokens.push_back(token); });
    }

    std::vector<std::string> m_Tokens;
};

// Stage 5 sends "five", stage 6 has no row and sends nothing, and stage 10 sends "ten" although it
// is a Gem stage. ElementsAre also fixes the order and refuses extra tokens.
TEST_F(GameServicesTest, AttributionSendsTheProgressPointsOfTheBattlesStagePasses)
{
    // Created before the first event, because a pass sent earlier would have no listener to turn
    // it into a token.
    m_Engine.Singletons().CreateSingleton<AdjustEventHelp>(0, GameServices::AdjustSetup());
    Battle::StagePassedEvent::SendEventMessage(Cfg::StageType::Main, 5, 5);
    Battle::StagePassedEvent::SendEventMessage(Cfg::StageType::Main, 6, 6);
    Battle::StagePassedEvent::SendEventMessage(Cfg::StageType::Gem, 10, 10);
    EXPECT_THAT(m_Tokens, ::testing::ElementsAre("five", "ten"));
}

}  // namespace
}  // namespace Ostrand::Game
