/*
 * Follows a cost from HandlePropsDelta into the pending list and the device's storage, out in a
 * request to the server, and off the list once the server accepts it. Time is moved by Steps, and
 * the transport either replies from a script filled beforehand or leaves a post waiting until
 * Answer completes it. The guid of a record ties these stages together: it stays the same across
 * repeated sends and decides which records a success removes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PropsFixture.h"
#include "game/DataMgr.h"
#include "core/data/PropsDeltaRecordMgr.h"

namespace Ostrand::Game
{
namespace
{

using Platform::BigInteger;
using namespace Testing;

class SpendingRecordsTest : public PropsTest
{
protected:
    // The base set-up comes first, since the lines after it use what it creates. The supplies are
    // larger than the costs in the tests, including the gold cost of 23 digits.
    void SetUp() override
    {
        PropsTest::SetUp();
        m_Net->SetToken("token-1");
        Hold(Props::PetShard, 1000);
        Hold(Props::Gold, BigInteger::Parse("100000000000000000000000"));
    }

    // The cost requests sent so far, as the server reads them.
    std::vector<ProtoBuf::C2SPropsCostUpdate> CostRequests() const
    {
        std::vector<ProtoBuf::C2SPropsCostUpdate> requests;
        for (const ProtoBuf::C2SPacket& packet : Sent(ProtoBuf::Msg_C2S_PropsCostUpdate))
        {
            requests.emplace_back().ParseFromString(packet.data());
        }
        return requests;
    }
    static std::vector<std::string> Guids(const ProtoBuf::C2SPropsCostUpdate& request)
    {
        std::vector<std::string> guids;
        for (const auto& cost : request.costdatas())
        {
            guids.push_back(cost.guid());
        }
        return guids;
    }
    // Answers the n-th post (0 first) that is still waiting.
    void Answer(std::size_t post, ProtoBuf::ErrorCode error)
    {
        // The result is filled in before Done is set, so whoever sees the post as done also finds
        // its reply.
        m_Transport.Posts.at(post).State->Result =
            Reply(ProtoBuf::Msg_S2C_PropsCostUpdate, ProtoBuf::S2CPropsCostUpdate(), error);
        m_Transport.Posts.at(post).State->Done = true;
    }
    // Reads the stored text rather than the list in memory, so tests can tell whether the two
    // agree.
    std::string StoredRecords() const { return m_Local->GetString("CostRecords", "", false); }
};

TEST_F(SpendingRecordsTest, OnlyCostsAreKeptOnTheDevice)
{
    // Neither change is kept: the first has a type but is a gain, the second is a loss but has the
    // type None. A record needs both a negative amount and a type.
    m_Data->HandlePropsDelta(Props::PetShard, 5, false, PropsDeltaType::Drop_AdPet);
    m_Data->HandlePropsDelta(Props::PetShard, -5, false, PropsDeltaType::None);
    EXPECT_TRUE(m_Records->DeltaRecordEvents.empty());

    m_Data->HandlePropsDelta(Props::PetShard, -500, false, PropsDeltaType::Cost_PetUpgrade);
    ASSERT_EQ(m_Records->DeltaRecordEvents.size(), 1u);
    const PropsDeltaRecordEvent& record = m_Records->DeltaRecordEvents[0];
    // The amount is stored as quoted text, which lets it exceed the range of a JSON number, while
    // Time is a plain number.
    EXPECT_EQ(StoredRecords(), "[{\"Type\":61,\"PropsId\":20001,\"DeltaNum\":\"-500\",\"Time\":" +
                                   std::to_string(record.Time) + ",\"Guid\":\"" + record.Guid + "\"}]");
}

TEST_F(SpendingRecordsTest, CostsOfTwoSecondsGoTogetherInOneRequest)
{
    for (int i = 0; i < 3; ++i)
    {
        m_Data->HandlePropsDelta(Props::PetShard, -100 * (i + 1), false, PropsDeltaType::Cost_PetUpgrade);
    }
    // Beyond 64 bits the amount still goes as its full decimal text.
    m_Data->HandlePropsDelta(Props::Gold, BigInteger::Parse("-12345678901234567890123"), false,
                             PropsDeltaType::Cost_ShopItemBuy);
    // Scripted before the steps, as the request goes out and is answered while they run.
    m_Transport.Script.push_back(Reply(ProtoBuf::Msg_S2C_PropsCostUpdate, ProtoBuf::S2CPropsCostUpdate()));
    // Eight steps are two seconds, so a step is a quarter of a second.
    Steps(8);  // two seconds

    const auto requests = CostRequests();
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].costdatas_size(), 4);
    const auto& first = requests[0].costdatas(0);
    EXPECT_EQ(first.event(), "Cost_PetUpgrade");
    EXPECT_EQ(first.cost(), "-100");
    EXPECT_EQ(first.id(), Props::PetShard);
    // Records go out in the order they were made, so the gold cost is the last of the four.
    EXPECT_EQ(requests[0].costdatas(3).event(), "Cost_ShopItemBuy");
    EXPECT_EQ(requests[0].costdatas(3).cost(), "-12345678901234567890123");
    EXPECT_TRUE(m_Records->DeltaRecordEvents.empty());
    EXPECT_EQ(StoredRecords(), "[]");
}

TEST_F(SpendingRecordsTest, RefusedRequestIsSentAgainWithTheSameGuids)
{
    m_Data->HandlePropsDelta(Props::PetShard, -1, false, PropsDeltaType::Cost_PetUpgrade);
    m_Transport.Script.push_back(Reply(ProtoBuf::Msg_S2C_PropsCostUpdate, ProtoBuf::S2CPropsCostUpdate(),
                                       ProtoBuf::ErrorCode_Server_Error));
    Steps(8);
    // A refusal leaves the record pending, which is what makes the second send possible.
    ASSERT_EQ(m_Records->DeltaRecordEvents.size(), 1u);
    m_Transport.Script.push_back(Reply(ProtoBuf::Msg_S2C_PropsCostUpdate, ProtoBuf::S2CPropsCostUpdate()));
    Steps(8);
    const auto requests = CostRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(Guids(requests[0]), Guids(requests[1]));
    EXPECT_TRUE(m_Records->DeltaRecordEvents.empty());
}

// A slow request is still in flight when the next tick sends its records again with a newer one.
// The first request's success removes only what it carried; the newer record waits for its own.
TEST_F(SpendingRecordsTest, SuccessRemovesOnlyTheRecordsOfThatRequest)
{
    // No reply is scripted in this test, so both posts stay open until Answer completes them.
    m_Data->HandlePropsDelta(Props::PetShard, -1, false, PropsDeltaType::Cost_PetUpgrade);
    Steps(8);
    m_Data->HandlePropsDelta(Props::PetShard, -2, false, PropsDeltaType::Cost_PetUpgrade);
    Steps(8);
    ASSERT_EQ(m_Records->DeltaRecordEvents.size(), 2u);
    // Copied as strings, because the success below removes the older record from the list.
    const std::string older = m_Records->DeltaRecordEvents[0].Guid;
    const std::string newer = m_Records->DeltaRecordEvents[1].Guid;

    Answer(0, ProtoBuf::ErrorCode_None);
    Steps(2);
    ASSERT_EQ(m_Records->DeltaRecordEvents.size(), 1u);
    EXPECT_EQ(m_Records->DeltaRecordEvents[0].Guid, newer);
    // The list of guids being sent shrinks along with the records; the newer one is still marked
    // as under way.
    EXPECT_EQ(m_Records->updatingReacordGuids, (std::vector<std::string>{newer}));

    // The second request, queued behind the first, carried both and is refused: the newer record
    // stays pending and goes out again.
    const auto requests = CostRequests();
    // At least two, since further ticks may have sent the pending records again.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(Guids(requests[1]), (std::vector<std::string>{older, newer}));
    Answer(1, ProtoBuf::ErrorCode_Server_Error);
    Steps(2);
    ASSERT_EQ(m_Records->DeltaRecordEvents.size(), 1u);
    EXPECT_NE(StoredRecords().find(newer), std::string::npos);
}

TEST_F(SpendingRecordsTest, UnreadableStoredRecordsAreKeptAside)
{
    LogCapture log;
    m_Local->SetString("CostRecords", "[{\"Type\":", false);
    // Empties the list in memory, so whatever Init leaves there can come from storage alone.
    m_Records->DeltaRecordEvents.clear();
    m_Records->Init();
    EXPECT_TRUE(m_Records->DeltaRecordEvents.empty());
    EXPECT_EQ(log.Count(Platform::LogType::Error, "CostRecords unreadable"), 1);
    EXPECT_EQ(StoredRecords(), "");
    // The broken text is kept unchanged under a key of its own. It is read from m_Store, where the
    // key has a prefix that m_Local's callers do not write.
    EXPECT_EQ(m_Store->GetString("4242.CostRecords.corrupt-1", ""), "[{\"Type\":");
}

}  // namespace
}  // namespace Ostrand::Game
