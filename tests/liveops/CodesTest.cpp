// Exchange codes and the server list of the settings window.
#include <gtest/gtest.h>

#include "RankingFixture.h"
#include "core/util/BigIntegerFormatter.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

class CodesTest : public RankingTest
{
protected:
    // Sets the answer for later code requests. The lambda copies the error and the rewards because
    // it runs after this call has returned. The rewards are packed even beside an error, which
    // lets a test check that a refusal ignores them.
    void AnswerCodes(ProtoBuf::ErrorCode error, const std::map<int, std::string>& rewards)
    {
        m_Answers[ProtoBuf::Msg_C2S_ExchangeCodeRewards] = [error, rewards](const ProtoBuf::C2SPacket&) -> Answer {
            ProtoBuf::S2CExchangeCodeRewards reply;
            for (const auto& [id, amount] : rewards)
            {
                (*reply.mutable_rewards())[id] = amount;
            }
            return std::make_pair(error, reply.SerializeAsString());
        };
    }
};

TEST_F(CodesTest, ARefusedCodeTellsWhyAndGrantsNothing)
{
    struct Case
    {
        ProtoBuf::ErrorCode Error;
        std::string Tip;
    };
    // Each code error has its own tip. Server_Error stands for an error without one, and it falls
    // back to the "bad code" text.
    const Case cases[] = {
        {ProtoBuf::ErrorCode_CodeRewards_Code_Error, "bad code"},
        {ProtoBuf::ErrorCode_CodeRewards_Used_Error, "used"},
        {ProtoBuf::ErrorCode_CodeRewards_NumOver_Error, "all gone"},
        {ProtoBuf::ErrorCode_CodeRewards_TimeBefore_Error, "too early"},
        {ProtoBuf::ErrorCode_CodeRewards_TimeOut_Error, "too late"},
        {ProtoBuf::ErrorCode_Server_Error, "bad code"},
    };
    // Every refusal below carries 100 of props 2, so starting from a known zero makes any grant
    // visible in the final check.
    Hold(2, Platform::BigInteger(0));
    for (const Case& c : cases)
    {
        // Cleared per case, so the comparison sees exactly one tip and none left from the case
        // before.
        m_Shown.clear();
        AnswerCodes(c.Error, {{2, "100"}});
        auto redeem = m_Data->RequestCodeRewards("GIFT");
        EXPECT_EQ(Run(redeem).first, c.Error);
        EXPECT_EQ(m_Shown, std::vector<std::string>{c.Tip}) << c.Error;
    }
    EXPECT_EQ(Held(2), Platform::BigInteger(0));
    ProtoBuf::C2SExchangeCodeRewards sent;
    // Reads the last packet sent, to show that the typed code reaches the server unchanged.
    sent.ParseFromString(Sent(ProtoBuf::Msg_C2S_ExchangeCodeRewards).back().data());
    EXPECT_EQ(sent.code(), "GIFT");
}

TEST_F(CodesTest, AcceptedRewardsAreGrantedShownAndSavedAtOnceLeavingOutWhatDoesNotRead)
{
    Hold(1, Platform::BigInteger(0));
    Hold(2, Platform::BigInteger(0));
    // A props id the table lacks and an amount that is no amount are left out, the rest is paid.
    AnswerCodes(ProtoBuf::ErrorCode_None, {{1, "1.5A"}, {2, "40"}, {9999, "5"}, {ShopProps::Shard, "lots"}, {ShopProps::DragonCrystal, ""}});
    LogCapture log;
    auto redeem = m_Data->RequestCodeRewards("GIFT");
    EXPECT_EQ(Run(redeem).first, ProtoBuf::ErrorCode_None);
    EXPECT_EQ(Held(1), BigIntegerFormatter::ParseAAFormat2BInt("1.5A"));
    // The line above uses the same parser on both sides, so it would also pass if both gave zero.
    // This bound rules that out.
    EXPECT_GT(Held(1), Platform::BigInteger(1000));
    EXPECT_EQ(Held(2), Platform::BigInteger(40));
    EXPECT_EQ(Held(ShopProps::Shard), Platform::BigInteger(0));
    EXPECT_EQ(Held(ShopProps::DragonCrystal), Platform::BigInteger(0));
    EXPECT_EQ(log.Count(Platform::LogType::Error, "skipped"), 3);
    EXPECT_TRUE(m_Shown.empty());
    // Gives the save and the window request frames to run in before their results are read.
    Frames(2);
    EXPECT_NE(StoredRecord(Uid).find("\"2\":\"40\""), std::string::npos);
    // The reward window cannot open in this fixture, so the logged failure is the evidence that it
    // was asked for.
    EXPECT_EQ(log.Count(Platform::LogType::Error, std::string(GoodsMgr::UICommGetName) + " did not open"), 1);

    // An empty reward map still shows the (empty) window.
    AnswerCodes(ProtoBuf::ErrorCode_None, {});
    auto empty = m_Data->RequestCodeRewards("NONE");
    EXPECT_EQ(Run(empty).first, ProtoBuf::ErrorCode_None);
    Frames(2);
    EXPECT_EQ(Held(2), Platform::BigInteger(40));
    // The log capture spans both requests, so two means one more attempt since the first code. The
    // props 2 count staying at 40 shows the empty reply paid nothing.
    EXPECT_EQ(log.Count(Platform::LogType::Error, std::string(GoodsMgr::UICommGetName) + " did not open"), 2);
}

TEST_F(CodesTest, TheServerListComesBackAsTheServerAnswers)
{
    m_Answers[ProtoBuf::Msg_C2S_GetServerData] = [](const ProtoBuf::C2SPacket&) -> RankingTest::Answer {
        // One entry has only an id and the other only the full flag, and both must come back, so
        // the request neither filters nor merges entries.
        ProtoBuf::S2CGetServerData reply;
        reply.add_serverdatas()->set_serverid(1);
        reply.add_serverdatas()->set_isfull(true);
        ProtoBuf::UserServerInfo* mine = reply.add_infos();
        mine->set_serverid(1);
        mine->set_power("12.5A");
        return std::make_pair(ProtoBuf::ErrorCode_None, reply.SerializeAsString());
    };
    auto list = m_Data->RequestServerDatas();
    const auto reply = Run(list);
    ASSERT_EQ(reply.first, ProtoBuf::ErrorCode_None);
    // The reply is a pointer beside the error code and is checked before the lines below read
    // through it.
    ASSERT_TRUE(reply.second);
    EXPECT_EQ(reply.second->serverdatas_size(), 2);
    EXPECT_EQ(reply.second->infos(0).power(), "12.5A");
}

}  // namespace
}  // namespace Ostrand::Game
