// Ranking boards: the poll, scores and their uploads, settlement, score tasks, rounds and badges.
#include <gtest/gtest.h>

#include <set>

#include "RankingFixture.h"
#include "core/events/GuideTaskEvents.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

// Both ranking features wait for stage 50, through the tables that the base fixture builds from
// this hook.
class RankingLockedTest : public RankingTest
{
protected:
    bool RankingUnlocked() const override { return false; }
};

// Only the once boards open, and the gem dungeon in both lists.
class RankingOnceOpenTest : public RankingTest
{
protected:
    std::map<std::string, std::string> Sources() const override
    {
        auto sources = RankingSources(true);
        // Splits the two features into separate rows, so that a kind's lock shows which of them
        // guards it.
        sources["global_tbsystemunlock"] = Rows(
            {R"({"Id": 1, "SystemUnLockTypes": ["OnceRankActivity"], "NumRequire": 0, "UnlockDay": 0, "LoginDay": 0, "SystemName": 0, "Condition": "None"})",
             R"({"Id": 2, "SystemUnLockTypes": ["LoopRankActivity"], "NumRequire": 50, "UnlockDay": 0, "LoginDay": 0, "SystemName": 0, "Condition": "Stage"})"});
        // Only the once list is changed in the parsed table, so the gem dungeon keeps its place in
        // the loop list and ends up in both. MineDepth drops out of the once list.
        nlohmann::json common = nlohmann::json::parse(sources["global_tbcommon"]);
        common["rows"][0]["OnceRankActivityList"] = nlohmann::json::parse(R"([["ProgressMainStage", "GemDungRank"]])");
        sources["global_tbcommon"] = common.dump();
        return sources;
    }
};

// Reads the newest request. The list must not be empty, since back() on an empty vector is
// undefined; the tests check its size first.
ProtoBuf::C2SGetAlltRankingInfos LastAsk(const std::vector<ProtoBuf::C2SPacket>& sent)
{
    ProtoBuf::C2SGetAlltRankingInfos ask;
    ask.ParseFromString(sent.back().data());
    return ask;
}

TEST_F(RankingTest, TheFirstRefreshComesAtLoginAndThePollEveryFiveSeconds)
{
    const auto first = Sent(ProtoBuf::Msg_C2S_GetAlltRankingInfos);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(LastAsk(first).getloopranking());
    EXPECT_TRUE(LastAsk(first).getonceranking());
    ASSERT_TRUE(m_Data->rankingInfos);
    // Two frames went by at login; the poll fires once 5 s have gathered, the excess dropped.
    Frames(17);
    // 20 frames make up the 5 s: the two from login plus 17 are 19, one short, and the next frame
    // sends the poll.
    EXPECT_EQ(Count(ProtoBuf::Msg_C2S_GetAlltRankingInfos), 1);
    Frames(1);
    EXPECT_EQ(Count(ProtoBuf::Msg_C2S_GetAlltRankingInfos), 2);
    Frames(60);
    // 60 frames are three more periods of 20, so 2 + 3 = 5.
    EXPECT_EQ(Count(ProtoBuf::Msg_C2S_GetAlltRankingInfos), 5);
    // A second load adds no second listener: one event still counts once.
    m_Data->InitRankingData();
    Frames(1);
    HoldBoards({{RankKinds::MainStage, 0, 0, 10}});
    RankingScoreHandleEvent::Delta(Cfg::RankActivity::ProgressMainStage, 5);
    // 10 + 5. A second listener would have added the 5 twice and shown 20.
    EXPECT_EQ((*m_Data->rankingInfos)[0].RankScore, 15u);
}

TEST_F(RankingLockedTest, WithBothFeaturesLockedOnlyTheFirstRefreshAndUnlocksAsk)
{
    const auto first = Sent(ProtoBuf::Msg_C2S_GetAlltRankingInfos);
    ASSERT_EQ(first.size(), 1u);
    // The first refresh goes out even when both features are locked, but it asks for neither
    // family.
    EXPECT_FALSE(LastAsk(first).getloopranking());
    EXPECT_FALSE(LastAsk(first).getonceranking());
    Frames(80);
    // 80 frames would be four poll periods if the poll were running.
    EXPECT_EQ(Count(ProtoBuf::Msg_C2S_GetAlltRankingInfos), 1);
    SystemUnLockChange::SendEventMessage(Cfg::SystemUnLockType::Shop);
    Frames(1);
    EXPECT_EQ(Count(ProtoBuf::Msg_C2S_GetAlltRankingInfos), 1);
    // The event asks for a refresh but opens nothing by itself: the table still demands stage 50,
    // so the gem dungeon board below stays locked.
    SystemUnLockChange::SendEventMessage(Cfg::SystemUnLockType::LoopRankActivity);
    Frames(1);
    EXPECT_EQ(Count(ProtoBuf::Msg_C2S_GetAlltRankingInfos), 2);
    // A locked board's kind takes no score.
    HoldBoards({{RankKinds::GemDung, 0, 0, 10}, {RankKinds::Chest, 0, 0, 10}});
    RankingScoreHandleEvent::Delta(Cfg::RankActivity::GemDungRank, 5);
    RankingScoreHandleEvent::Delta(Cfg::RankActivity::ChestScoreRank, 5);
    EXPECT_EQ((*m_Data->rankingInfos)[0].RankScore, 10u);
    // Chest belongs to neither list, so neither ranking feature guards it and its score counts.
    EXPECT_EQ((*m_Data->rankingInfos)[1].RankScore, 15u);
}

TEST_F(RankingTest, DeltaThenFinalApplyInOrderAndFinalOnlyRaises)
{
    struct Case
    {
        std::uint64_t Delta;
        std::uint64_t Final;
        std::uint64_t Score;                 // from 50
        std::optional<std::uint64_t> Waits;  // the value queued for upload
    };
    // In the second case 50 + 10 = 60 and 55 is lower, so 60 stays and is queued. Were the final
    // score applied first, the result would be 55 + 10 = 65.
    const Case cases[] = {
        {0, 40, 50, std::nullopt},  // below: nothing
        {10, 55, 60, 60},           // the delta first, then 55 is below
        {5, 100, 100, 100},         // raised after the delta
        {0, 50, 50, std::nullopt},  // equal: nothing
    };
    for (const Case& c : cases)
    {
        HoldBoards({{RankKinds::MainStage, 0, 0, 50}});
        RankingScoreHandleEvent message;
        message.Type = Cfg::RankActivity::ProgressMainStage;
        message.DeltaScore = c.Delta;
        message.FinalScore = c.Final;
        // Both scores travel in one message, which is what makes the order inside the handler
        // visible.
        Platform::EventBus::Current().Send(message);
        EXPECT_EQ((*m_Data->rankingInfos)[0].RankScore, c.Score) << c.Delta << "/" << c.Final;
        const auto waiting = m_Data->updatedRankingScores.find(RankKinds::MainStage);
        EXPECT_EQ(waiting != m_Data->updatedRankingScores.end() ? std::optional(waiting->second) : std::nullopt,
                  c.Waits)
            << c.Delta << "/" << c.Final;
        // A score left in the queue would go out during the next case's refresh, and the scripted
        // server would write it over that case's starting 50.
        m_Data->updatedRankingScores.clear();
    }
    // A kind without a board is dropped; a gem spending counts for the diamond board.
    HoldBoards({{RankKinds::Diamond, 0, 0, 1}});
    // The held list was just replaced by the diamond board alone, so this kind has no board and
    // nothing is queued for upload either.
    RankingScoreHandleEvent::Delta(Cfg::RankActivity::ProgressMainStage, 9);
    EXPECT_TRUE(m_Data->updatedRankingScores.empty());
    Hold(2, Platform::BigInteger(100));
    m_Data->HandlePropsDelta(2, Platform::BigInteger(-30), false, PropsDeltaType::None);
    m_Data->HandlePropsDelta(2, Platform::BigInteger(12), false, PropsDeltaType::None);
    // 1 + 30: the 30 gems spent count as points, and the 12 gained add nothing.
    EXPECT_EQ((*m_Data->rankingInfos)[0].RankScore, 31u);
}

TEST_F(RankingTest, UploadsGoOutNextFrameUntilTheFirstChestScoreThenWaitForTheThrottle)
{
    HoldBoards({{RankKinds::MainStage, 0, 0, 0}, {RankKinds::Chest, 0, 0, 0}});
    RankingScoreHandleEvent::Delta(Cfg::RankActivity::ProgressMainStage, 1);
    Frames(1);
    EXPECT_TRUE(m_Data->updatedRankingScores.empty());
    // Without a chest score there is no throttle timer yet, so a waiting score leaves with the
    // next frame.
    EXPECT_FALSE(m_Data->updateRankingScoreTimer);
    // The first chest score starts the throttle, yet it and the main stage score queued beside it
    // still go out on the next frame.
    RankingScoreHandleEvent::Delta(Cfg::RankActivity::ChestScoreRank, 1);
    RankingScoreHandleEvent::Delta(Cfg::RankActivity::ProgressMainStage, 1);
    Frames(1);
    EXPECT_TRUE(m_Data->updatedRankingScores.empty());
    ASSERT_TRUE(m_Data->updateRankingScoreTimer);
    // Frames without waiting scores do not step the throttle.
    Frames(20);
    // One upload from the first frame and two from the second.
    EXPECT_EQ(Count(ProtoBuf::Msg_C2S_UpdateRankingScore), 3);
    RankingScoreHandleEvent::Delta(Cfg::RankActivity::ProgressMainStage, 1);
    RankingScoreHandleEvent::Delta(Cfg::RankActivity::ProgressMainStage, 1);
    // The throttle lets go on the twelfth frame with a score waiting, which is 3 s at 20 frames to
    // 5 s. Had the 20 idle frames counted, it would have run out well before that.
    Frames(11);
    EXPECT_FALSE(m_Data->updatedRankingScores.empty());
    Frames(1);
    EXPECT_TRUE(m_Data->updatedRankingScores.empty());
    Frames(3);
    // The two scores sent during the wait share one upload, as the queue keeps one value per kind.
    ASSERT_EQ(Count(ProtoBuf::Msg_C2S_UpdateRankingScore), 4);
    ProtoBuf::C2SUpdateRankingScore last;
    last.ParseFromString(Sent(ProtoBuf::Msg_C2S_UpdateRankingScore).back().data());
    EXPECT_EQ(last.type(), RankKinds::MainStage);
    // The upload carries the board's whole score, not the gain: four events of 1 each.
    EXPECT_EQ(last.score(), 4u);
    EXPECT_TRUE(m_Data->updatedRankingScores.empty());
}

// A server that settles each ended board once: the settled board moves on to a new round.
class RankingSettleTest : public RankingTest
{
protected:
    void SetUp() override
    {
        // The boards are empty until a test holds some, so no settlement is asked for before this
        // handler is in place.
        RankingTest::SetUp();
        m_Answers[ProtoBuf::Msg_C2S_SettleRanking] = [this](const ProtoBuf::C2SPacket& packet) -> Answer {
            // Must come before the insert below. A held request is offered to this handler again
            // and again, and a kind marked as settled on the first try would be refused once the
            // hold is lifted.
            if (m_HoldSettle)
            {
                return std::nullopt;
            }
            ProtoBuf::C2SSettleRanking ask;
            ask.ParseFromString(packet.data());
            // The refusal flag is tested first, so a refused kind is not recorded as settled.
            // Otherwise insert reports whether the kind is new, and a second settlement of it gets
            // an error.
            if (m_Refuse || !m_Settled.insert(ask.type()).second)
            {
                return std::make_pair(ProtoBuf::ErrorCode_Param_Error, std::string());
            }
            ProtoBuf::S2CSettleRanking reply;
            reply.mutable_userrankingdata()->set_ranknum(m_Rank);
            // The reply carries every board, not just the settled one. The new end time lies
            // ahead, so neither this list nor a later poll shows the board as ended.
            for (RankingInfo& board : m_Boards)
            {
                if (board.Type == ask.type())
                {
                    board.EndTime = Now() + 1000;
                }
                *reply.add_infos() = Wire(board);
            }
            return std::make_pair(ProtoBuf::ErrorCode_None, reply.SerializeAsString());
        };
    }
    // Settlement requests of a kind, each request once however often the transport sent it.
    int Settlements(int type) const
    {
        // A repeated send keeps its guid, so the set counts it once.
        std::set<std::string> guids;
        for (const ProtoBuf::C2SPacket& packet : Sent(ProtoBuf::Msg_C2S_SettleRanking))
        {
            ProtoBuf::C2SSettleRanking ask;
            ask.ParseFromString(packet.data());
            if (ask.type() == type)
            {
                guids.insert(packet.guid());
            }
        }
        return static_cast<int>(guids.size());
    }
    int m_Rank = 1;
    // While set, settlement requests stay unanswered and in flight.
    bool m_HoldSettle = false;
    bool m_Refuse = false;
    // Kinds already paid; a test clears it to let the same kind settle again.
    std::set<int> m_Settled;
};

TEST_F(RankingSettleTest, AnEndedBoardPaysTheTierOfItsRankAndTheGrantIsSavedAtOnce)
{
    struct Case
    {
        int Rank;
        int Gems;  // granted
        int Gold;
    };
    // Ranks 3 and 10 are the last of their bands and 4 is the first of the band up to 10. Rank 11
    // is past every band, and 0 and -2 are no places at all, so they pay nothing.
    const Case cases[] = {{1, 1000, 0}, {3, 600, 0}, {4, 300, 5}, {10, 300, 5}, {11, 0, 0}, {0, 0, 0}, {-2, 0, 0}};
    for (const Case& c : cases)
    {
        m_Rank = c.Rank;
        // The seven cases settle the same kind, which the server would refuse from the second one
        // on.
        m_Settled.clear();
        Hold(2, Platform::BigInteger(0));
        Hold(1, Platform::BigInteger(0));
        LogCapture log;
        HoldBoards({{RankKinds::MainStage, Now() - 1, 0, 0}});
        Frames(6);
        EXPECT_EQ(Held(2), Platform::BigInteger(c.Gems)) << "rank " << c.Rank;
        EXPECT_EQ(Held(1), Platform::BigInteger(c.Gold)) << "rank " << c.Rank;
        // The reward window is queued (and, as this fixture has no windows, dropped).
        EXPECT_EQ(log.Count(Platform::LogType::Error, std::string(GoodsMgr::UICommGetName) + " did not open"),
                  c.Gems > 0 ? 1 : 0)
            << "rank " << c.Rank;
        // Beyond every tier the boards are still the settlement's.
        ASSERT_EQ(m_Data->rankingInfos->size(), 1u);
        // The boards come from the settlement's reply even when the rank earns no reward.
        EXPECT_EQ((*m_Data->rankingInfos)[0].EndTime, Now() + 1000) << "rank " << c.Rank;
        if (c.Gems > 0)
        {
            // Looks in the stored record, since the held amount alone would not show that the
            // grant had been saved.
            EXPECT_NE(StoredRecord(Uid).find("\"2\":\"" + std::to_string(c.Gems) + "\""), std::string::npos)
                << "rank " << c.Rank;
        }
    }
    // One request for each of the seven cases, including those that pay nothing.
    EXPECT_EQ(Settlements(RankKinds::MainStage), 7);
}

TEST_F(RankingSettleTest, OnlyEndedUnlockedBoardsWithARowSettleAndOnlyOneAtATimePerKind)
{
    Hold(2, Platform::BigInteger(0));
    // Keeps the first settlement in flight, so that the next refresh meets boards whose settlement
    // is still pending.
    m_HoldSettle = true;
    HoldBoards({{RankKinds::MainStage, Now() - 5, 0, 0},
                {RankKinds::MineDepth, Now() + 1000, 0, 0},  // not ended
                {RankKinds::CoinDung, Now() - 5, 0, 0},      // no activity row
                {RankKinds::Chest, 0, 0, 0},                 // no end
                {RankKinds::GemDung, Now() - 5, 0, 0}});
    Frames(1);
    // A refresh queued behind the first settlement answers while the pass waits for the second:
    // the second pass leaves that board to the first.
    m_Data->RequestRankingInfos(false).Forget();
    Frames(1);
    m_HoldSettle = false;
    // Enough frames for the held settlement, the queued refresh and the second settlement to be
    // answered in turn.
    Frames(10);
    EXPECT_EQ(Settlements(RankKinds::MainStage), 1);
    EXPECT_EQ(Settlements(RankKinds::GemDung), 1);
    EXPECT_EQ(Settlements(RankKinds::MineDepth) + Settlements(RankKinds::CoinDung) + Settlements(RankKinds::Chest), 0);
    // 1000 for each of the two settled boards, as m_Rank is still 1. A double settlement would
    // show up here as well as in the counts.
    EXPECT_EQ(Held(2), Platform::BigInteger(2000));
    // A refusal grants nothing and leaves the boards as held.
    m_Refuse = true;
    HoldBoards({{RankKinds::GemDung, Now() - 5, 0, 0}});
    Frames(6);
    EXPECT_EQ(Held(2), Platform::BigInteger(2000));
    ASSERT_EQ(m_Data->rankingInfos->size(), 1u);
    // The end time has not moved, so the refused board still counts as ended.
    EXPECT_EQ((*m_Data->rankingInfos)[0].EndTime, Now() - 5);
}

TEST_F(RankingTest, ClaimsWalkTheRoundsAndAClaimWithoutRowRoundOrTargetChangesNothing)
{
    Hold(1, Platform::BigInteger(0));
    Hold(2, Platform::BigInteger(0));
    HoldBoards({{RankKinds::MainStage, 0, 0, 2000}});
    const int kind = RankKinds::MainStage;
    // A kind with an activity row starts in round 0; -1 means the kind has no row.
    EXPECT_EQ(m_Data->GetTopRankingCurTaskRoundIdx(kind), 0);
    EXPECT_EQ(m_Data->GetTopRankingCurTaskRoundIdx(RankKinds::Chest), -1);
    // A copy by value, so the comparison after the four rejected claims shows that none of them
    // left a mark in the record.
    const TotalRankingData before = *Record().TotalRankingData;
    // The score of 2000 is high enough, but the target 1000 belongs to round 1 while round 0 is
    // current.
    m_Data->ReceiveRankingTaskTaskRewards(kind, 1000);         // not in round 0
    m_Data->ReceiveRankingTaskTaskRewards(RankKinds::Chest, 100);  // no row
    m_Data->ReceiveRankingRoundTaskRewards(kind, 1);           // not the current round
    m_Data->ReceiveRankingRoundTaskRewards(RankKinds::Chest, 0);
    EXPECT_EQ(*Record().TotalRankingData, before);
    EXPECT_EQ(Held(2), Platform::BigInteger(0));
    EXPECT_TRUE(TakeQueuedRewards().empty());

    m_Data->ReceiveRankingTaskTaskRewards(kind, 100);
    m_Data->ReceiveRankingTaskTaskRewards(kind, 100);  // twice: once
    m_Data->ReceiveRankingTaskTaskRewards(kind, 300);  // two hours of offline gold, paid as gold
    EXPECT_EQ(Held(ShopProps::IdleGold), Platform::BigInteger(0));
    // 10 for the target 100, paid once, and 2 h x 60 min x 100 gold = 12000 for the target 300.
    EXPECT_EQ(Held(1), Platform::BigInteger(10 + 12000));
    // One entry for each claim that paid; the repeated claim queued none.
    EXPECT_EQ(TakeQueuedRewards().size(), 2u);
    // Every target of round 0 is claimed, its round reward is not: still round 0.
    EXPECT_EQ(m_Data->GetTopRankingCurTaskRoundIdx(kind), 0);
    m_Data->ReceiveRankingRoundTaskRewards(kind, 0);
    EXPECT_EQ(Held(2), Platform::BigInteger(5));
    // Claiming the round reward is what moves the kind on to the next round.
    EXPECT_EQ(m_Data->GetTopRankingCurTaskRoundIdx(kind), 1);
    // 300 is claimed for every round; 1000 and the last round remain, then the last round stays.
    m_Data->ReceiveRankingTaskTaskRewards(kind, 300);
    // A claim is remembered by kind and target, not by round, so the 7 gems that round 1 lists for
    // 300 are not paid.
    EXPECT_EQ(Held(2), Platform::BigInteger(5));
    m_Data->ReceiveRankingTaskTaskRewards(kind, 1000);
    m_Data->ReceiveRankingRoundTaskRewards(kind, 1);
    // 5 from round 0, 8 for the target 1000 and 6 for round 1.
    EXPECT_EQ(Held(2), Platform::BigInteger(5 + 8 + 6));
    // There is no round 2 to move to, so a finished kind keeps the index of its last round.
    EXPECT_EQ(m_Data->GetTopRankingCurTaskRoundIdx(kind), 1);
    EXPECT_TRUE(m_Data->IsTaskRankingRoundReceived(kind, 1));
    EXPECT_FALSE(Lit(RedDotMgr::GetTopRankingRoundTaskRedDotName(kind, 1)));
    EXPECT_FALSE(Lit(RedDotMgr::TopRankingOnce));
}

TEST_F(RankingTest, BadgesLightReachedUnclaimedTargetsAndFullRoundsUnderTheirKindsPanel)
{
    const int kind = RankKinds::MainStage;
    struct Case
    {
        std::uint64_t Score;
        bool Task100;
        bool Task300;
        bool Round0;
    };
    // 50 reaches no target, 150 reaches only 100, and 300 reaches both. The round badge needs the
    // targets reached, not claimed.
    for (const Case& c : {Case{50, false, false, false}, Case{150, true, false, false}, Case{300, true, true, true}})
    {
        HoldBoards({{kind, 0, 0, c.Score}, {RankKinds::GemDung, 0, 0, 0}});
        EXPECT_EQ(Lit(RedDotMgr::GetTopRankingTaskRedDotName(kind, 100)), c.Task100) << c.Score;
        EXPECT_EQ(Lit(RedDotMgr::GetTopRankingTaskRedDotName(kind, 300)), c.Task300) << c.Score;
        EXPECT_EQ(Lit(RedDotMgr::GetTopRankingRoundTaskRedDotName(kind, 0)), c.Round0) << c.Score;
        // The panel follows the badges below it, so it lights as soon as the lowest target, 100,
        // is reached.
        EXPECT_EQ(Lit(RedDotMgr::TopRankingOnce), c.Task100) << c.Score;
        EXPECT_FALSE(Lit(RedDotMgr::TopRankingLoop)) << c.Score;
    }
    m_Data->ReceiveRankingTaskTaskRewards(kind, 100);
    EXPECT_FALSE(Lit(RedDotMgr::GetTopRankingTaskRedDotName(kind, 100)));
    // Claiming one target leaves the round badge lit: the score still covers both targets, and the
    // round reward is unclaimed.
    EXPECT_TRUE(Lit(RedDotMgr::GetTopRankingRoundTaskRedDotName(kind, 0)));
}

TEST_F(RankingTest, TheCurrentBoardsAreTheFirstTwoOfEachFamilyWithAnActivityRow)
{
    // With no boards held both places are null. The casts give make_pair the pointer type that the
    // comparison needs.
    EXPECT_EQ(m_Data->GetCurOnceTopRankingInfo(), std::make_pair(static_cast<const RankingInfo*>(nullptr),
                                                                  static_cast<const RankingInfo*>(nullptr)));
    HoldBoards({{RankKinds::CoinDung, 0, 0, 0},
                {RankKinds::Chest, 0, 0, 0},
                {RankKinds::MineDepth, 0, 0, 3},
                {RankKinds::GemDung, 0, 0, 0},
                {RankKinds::MainStage, 0, 0, 1}});
    const auto once = m_Data->GetCurOnceTopRankingInfo();
    const auto loop = m_Data->GetCurLoopTopRankingInfo();
    ASSERT_TRUE(once.first && once.second);
    // The order is that of the held list, not of the kind numbers: MineDepth (3) was sent before
    // MainStage (1).
    EXPECT_EQ(once.first->Type, RankKinds::MineDepth);
    EXPECT_EQ(once.second->Type, RankKinds::MainStage);
    ASSERT_TRUE(loop.first);
    EXPECT_EQ(loop.first->Type, RankKinds::GemDung);
    // CoinDung is a loop kind and was held first, but without an activity row it is passed over
    // and the second place stays null.
    EXPECT_EQ(loop.second, nullptr);
}

TEST_F(RankingTest, DetailsCopyTheOwnRowIntoTheHeldBoards)
{
    HoldBoards({{RankKinds::MainStage, 0, 0, 1}, {RankKinds::GemDung, 0, 0, 2}});
    m_Answers[ProtoBuf::Msg_C2S_GetRankingDetails] = [](const ProtoBuf::C2SPacket&) -> Answer {
        ProtoBuf::S2CGetRankingDetails reply;
        // Only rank and score are filled in here, so the game must place them by the kind it asked
        // for.
        reply.mutable_userrankingdata()->set_ranknum(7);
        reply.mutable_userrankingdata()->set_rankscore(99);
        return std::make_pair(ProtoBuf::ErrorCode_None, reply.SerializeAsString());
    };
    auto details = m_Data->RequestRankingDetails(RankKinds::GemDung);
    ASSERT_TRUE(Run(details));
    // Type and end time stay as held; rank and score come from the reply.
    EXPECT_EQ((*m_Data->rankingInfos)[1], (RankingInfo{RankKinds::GemDung, 0, 7, 99}));
    // The other held board keeps its values.
    EXPECT_EQ((*m_Data->rankingInfos)[0], (RankingInfo{RankKinds::MainStage, 0, 0, 1}));
}

TEST_F(RankingOnceOpenTest, AKindInBothListsIsALoopKind)
{
    EXPECT_TRUE(m_Data->IsLoopTopRanking(RankKinds::GemDung));
    EXPECT_TRUE(m_Data->IsOnceTopRanking(RankKinds::GemDung));
    // The loop feature alone decides for a kind in both lists: the once feature is open here, and
    // the gem dungeon is still locked.
    EXPECT_FALSE(m_Data->IsUnlockedRankingType(RankKinds::GemDung));
    EXPECT_TRUE(m_Data->IsUnlockedRankingType(RankKinds::MainStage));
    EXPECT_TRUE(m_Data->IsUnlockedRankingType(RankKinds::Chest));  // in neither list
    // Its panel hangs under the loop node.
    HoldBoards({{RankKinds::GemDung, 0, 0, 150}, {RankKinds::MainStage, 0, 0, 0}});
    // 150 reaches the target 100, so a badge is lit, and it shows under the loop panel alone.
    EXPECT_TRUE(Lit(RedDotMgr::TopRankingLoop));
    EXPECT_FALSE(Lit(RedDotMgr::TopRankingOnce));
    // The current boards follow the same rule and count the kind in the loop family.
    EXPECT_EQ(m_Data->GetCurLoopTopRankingInfo().first->Type, RankKinds::GemDung);
}

}  // namespace
}  // namespace Ostrand::Game
