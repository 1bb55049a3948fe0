// Ranking boards of the real ostrand-server: the package's once and loop kinds, scores and ranks
// among accounts, details, the ended round listed until settled, settlement once, and its replay.
#include "ServerFixture.h"

#include "GameServer.h"
#include "core/record/AccountData.h"
#include "core/record/RecordJson.h"

#include <sqlite3.h>

#include <chrono>
#include <map>

namespace Ostrand::Game::Testing
{
namespace
{

// The default package's kinds, once kinds first, each list in the common table's order.
const std::vector<int> OnceKinds = {1, 3};
// The server lists the loop kinds in exactly this order, 11 and 12 before 8, 9 and 10. The first
// test compares whole lists, so these numbers must not be sorted.
const std::vector<int> LoopKinds = {11, 12, 8, 9, 10};
constexpr int Loop = 11;
constexpr int Once = 1;
// Seconds, passed to the server as --ranking-seconds. The expected end times are counted from the
// opening in steps of it: m_Open + 1000 for the first round, m_Open + 2000 for the second.
constexpr std::int64_t Round = 1000;

// Drives a running server through request packets. Rounds are ended by shifting the server's clock
// instead of waiting. A test that restarts the server resets m_Server and calls Start again with
// its own arguments; accounts, scores and settlements are then expected to come back from the
// store, while a clock shift made by the admin message is not.
class ServerRankingTest : public ServerFixture
{
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        // With the opening at now - 10 the first round is already running and ends at about now +
        // 990. No test reaches that end by itself, and one shift by Round is enough to pass it.
        m_Open = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count() -
                 10;
        // ShiftClock depends on --test-admin: a server started without it answers the shift with
        // Server_Error.
        Start({"--package", OSTRAND_PACKAGE_DIR, "--test-admin", "--open-time", std::to_string(m_Open),
               "--ranking-seconds", std::to_string(Round)});
    }
    // Logs the device in with the credential its previous login returned and keeps the new one, so
    // a later call, even after a restart, reaches the same account. The first call finds no entry
    // in m_Auth and sends an empty credential.
    std::string LogIn(const std::string& device)
    {
        const auto login = Login(device, m_Auth[device]);
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void. A failed login is recorded, the kept credential is cleared and the caller
        // gets an empty token.
        EXPECT_TRUE(login);
        m_Auth[device] = login ? login->auth() : std::string();
        return login ? login->token() : std::string();
    }
    // Returns the boards in the order the server sent them, which the first test relies on. The
    // two flags choose the kinds asked for; with both false the list is expected to be empty.
    std::vector<ProtoBuf::RankingInfo> Boards(const std::string& token, bool loop = true, bool once = true)
    {
        ProtoBuf::C2SGetAlltRankingInfos ask;
        ask.set_getloopranking(loop);
        ask.set_getonceranking(once);
        const auto reply = Exchange(Packet(ProtoBuf::Msg_C2S_GetAlltRankingInfos, ask, token));
        EXPECT_EQ(reply.error(), ProtoBuf::ErrorCode_None);
        ProtoBuf::S2CGetAlltRankingInfos infos;
        infos.ParseFromString(reply.data());
        return {infos.infos().begin(), infos.infos().end()};
    }
    // Returns the first board of the kind, or null if it is not listed. The pointer goes into the
    // caller's vector: with Board(Boards(token), Loop)->rankscore() the temporary lives to the end
    // of the expression, but a pointer kept beyond it would dangle.
    static const ProtoBuf::RankingInfo* Board(const std::vector<ProtoBuf::RankingInfo>& boards, int kind)
    {
        for (const auto& board : boards)
        {
            if (board.type() == kind)
            {
                return &board;
            }
        }
        return nullptr;
    }
    // Gives back the error alone. None means that the upload was accepted, not that the score
    // rose: 30 after 50 is answered with None and leaves 50 standing.
    ProtoBuf::ErrorCode Upload(const std::string& token, int kind, std::uint64_t score)
    {
        ProtoBuf::C2SUpdateRankingScore ask;
        ask.set_type(kind);
        ask.set_score(score);
        return Exchange(Packet(ProtoBuf::Msg_C2S_UpdateRankingScore, ask, token)).error();
    }
    // Returns the whole packet, so that a test can compare the raw data of two answers. Passing
    // the same guid and kind again makes a resend; the default leaves the guid empty.
    ProtoBuf::S2CPacket Settle(const std::string& token, int kind, const std::string& guid = {})
    {
        ProtoBuf::C2SSettleRanking ask;
        ask.set_type(kind);
        return Exchange(Packet(ProtoBuf::Msg_C2S_SettleRanking, ask, token, guid));
    }
    // Moves the server's clock forward and returns its new time in seconds. Shifts add up, and a
    // shift of 0 just reads the clock. The packet carries no token, only the admin message id and
    // the seconds as decimal text.
    std::int64_t ShiftClock(std::int64_t seconds)
    {
        ProtoBuf::C2SPacket packet;
        packet.set_msgid(Server::GameServer::AdminShiftClockMsg);
        packet.set_data(std::to_string(seconds));
        const auto reply = Exchange(packet.SerializeAsString());
        EXPECT_EQ(reply.error(), ProtoBuf::ErrorCode_None);
        return std::atoll(reply.data().c_str());
    }

    // Opening time of the rankings in seconds since the epoch, fixed in SetUp and the base of the
    // end times the tests expect.
    std::int64_t m_Open = 0;
    // The credential last returned to each device. It lives in the test and not in the server, so
    // it outlasts m_Server.reset().
    std::map<std::string, std::string> m_Auth;
};

// On a fresh account each board of the package is listed with rank 0 and score 0, which stand for
// not ranked. Once and loop kinds share the end of the first round, and the once kinds come first
// when both are asked for.
TEST_F(ServerRankingTest, BoardsAreThePackagesKindsAskedForWithTheirEndTimes)
{
    const std::string token = LogIn("device-a");
    std::vector<int> kinds;
    for (const auto& board : Boards(token))
    {
        kinds.push_back(board.type());
        EXPECT_EQ(board.endtime(), m_Open + Round) << board.type();
        EXPECT_EQ(board.ranknum(), 0) << board.type();
        EXPECT_EQ(board.rankscore(), 0u) << board.type();
    }
    std::vector<int> all = OnceKinds;
    all.insert(all.end(), LoopKinds.begin(), LoopKinds.end());
    EXPECT_EQ(kinds, all);
    kinds.clear();
    for (const auto& board : Boards(token, true, false))
    {
        kinds.push_back(board.type());
    }
    EXPECT_EQ(kinds, LoopKinds);
    EXPECT_TRUE(Boards(token, false, false).empty());
    // Without a token nothing is answered.
    EXPECT_EQ(Upload("", Loop, 5), ProtoBuf::ErrorCode_Token_Error);
}

// Three accounts upload to one board: b has 80, a reaches 50 and then c reaches 50. The higher
// score comes first and the earlier one wins a tie, which gives b rank 1, a rank 2 and c rank 3.
TEST_F(ServerRankingTest, UploadedScoresRankAccountsAndShowInTheDetails)
{
    const std::string a = LogIn("device-a");
    const std::string b = LogIn("device-b");
    const std::string c = LogIn("device-c");
    EXPECT_EQ(Upload(a, Loop, 50), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(Upload(b, Loop, 80), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(Upload(c, Loop, 50), ProtoBuf::ErrorCode_None);  // as many as a, reached later
    EXPECT_EQ(Upload(a, Loop, 30), ProtoBuf::ErrorCode_None);  // a lower score never lowers it
    // 999 is not a kind the server knows, so the upload is refused instead of opening a new board.
    EXPECT_EQ(Upload(a, 999, 30), ProtoBuf::ErrorCode_Param_Error);
    const auto boards = Boards(a);
    ASSERT_TRUE(Board(boards, Loop));
    EXPECT_EQ(Board(boards, Loop)->rankscore(), 50u);
    EXPECT_EQ(Board(boards, Loop)->ranknum(), 2);
    // The scores went to the loop board only; the once board must still show a as unranked.
    EXPECT_EQ(Board(boards, Once)->ranknum(), 0);

    ProtoBuf::C2SGetRankingDetails ask;
    ask.set_type(Loop);
    const auto reply = Exchange(Packet(ProtoBuf::Msg_C2S_GetRankingDetails, ask, c));
    ASSERT_EQ(reply.error(), ProtoBuf::ErrorCode_None);
    ProtoBuf::S2CGetRankingDetails details;
    ASSERT_TRUE(details.ParseFromString(reply.data()));
    // Fatal on purpose, as rankingdatas(2) is read further down and needs three rows.
    ASSERT_EQ(details.rankingdatas_size(), 3);
    std::vector<std::pair<int, std::uint64_t>> rows;
    for (const auto& row : details.rankingdatas())
    {
        rows.emplace_back(row.ranknum(), row.rankscore());
    }
    EXPECT_EQ(rows, (std::vector<std::pair<int, std::uint64_t>>{{1, 80}, {2, 50}, {3, 50}}));
    EXPECT_EQ(details.userrankingdata().ranknum(), 3);
    EXPECT_EQ(details.userrankingdata().rankscore(), 50u);
    // The asker's own row must name the same account as the third row, since c is the one asking
    // and is ranked third.
    EXPECT_EQ(details.userrankingdata().basedata().uid(), details.rankingdatas(2).basedata().uid());
}

// Follows two accounts over the end of a round. Account a settles, repeats the request and is
// refused a second time; b settles only after a restart. The steps depend on each other: the later
// checks count on the scores uploaded before and after the shift.
TEST_F(ServerRankingTest, AnEndedRoundIsListedUntilSettledAndSettlesOnce)
{
    const std::string a = LogIn("device-a");
    const std::string b = LogIn("device-b");
    ASSERT_EQ(Upload(a, Loop, 70), ProtoBuf::ErrorCode_None);
    ASSERT_EQ(Upload(b, Loop, 90), ProtoBuf::ErrorCode_None);
    ASSERT_EQ(Upload(a, Once, 5), ProtoBuf::ErrorCode_None);
    // Nothing has ended yet.
    EXPECT_EQ(Settle(a, Loop).error(), ProtoBuf::ErrorCode_Param_Error);

    // The clock stood at about m_Open + 10 and now stands at about m_Open + 1010: the first round
    // is over and the second, ending at m_Open + 2000, is running.
    ShiftClock(Round);
    auto boards = Boards(a);
    ASSERT_TRUE(Board(boards, Loop) && Board(boards, Once));
    EXPECT_EQ(Board(boards, Loop)->endtime(), m_Open + Round);  // the ended round, not the new one
    EXPECT_EQ(Board(boards, Loop)->ranknum(), 2);
    EXPECT_EQ(Board(boards, 12)->endtime(), m_Open + 2 * Round);  // no score there: the new round
    EXPECT_EQ(Board(boards, 3), nullptr);                          // an ended once board without score
    // The new round's scores start afresh; an ended once board takes none.
    EXPECT_EQ(Upload(a, Once, 9), ProtoBuf::ErrorCode_Param_Error);
    // Goes to the second round while the ended one is still unsettled. The two must be kept apart:
    // the settlement below has to report 70, and the board listed after it has to show 1.
    EXPECT_EQ(Upload(a, Loop, 1), ProtoBuf::ErrorCode_None);

    // A fixed Guid, so that the same request can be sent twice and be known as a resend.
    const std::string guid = "cccccccc-0000-0000-0000-000000000001";
    const auto settled = Settle(a, Loop, guid);
    ASSERT_EQ(settled.error(), ProtoBuf::ErrorCode_None);
    ProtoBuf::S2CSettleRanking answer;
    ASSERT_TRUE(answer.ParseFromString(settled.data()));
    EXPECT_EQ(answer.userrankingdata().ranknum(), 2);
    EXPECT_EQ(answer.userrankingdata().rankscore(), 70u);
    // The answer also brings the list of boards as it stands after the settlement, where the loop
    // board has moved on to the running round.
    const std::vector<ProtoBuf::RankingInfo> after(answer.infos().begin(), answer.infos().end());
    ASSERT_TRUE(Board(after, Loop));
    EXPECT_EQ(Board(after, Loop)->endtime(), m_Open + 2 * Round);
    EXPECT_EQ(Board(after, Loop)->rankscore(), 1u);
    // The resend of that request gets the same answer; another request is refused.
    const auto replay = Settle(a, Loop, guid);
    EXPECT_EQ(replay.error(), ProtoBuf::ErrorCode_None);
    // Compared byte by byte: the resend must return the first answer and not a newly built one.
    EXPECT_EQ(replay.data(), settled.data());
    EXPECT_EQ(Settle(a, Loop).error(), ProtoBuf::ErrorCode_Param_Error);
    // The same Guid with another body is no resend.
    EXPECT_EQ(Settle(a, 12, guid).error(), ProtoBuf::ErrorCode_Param_Error);

    // The once board settles once too, and is gone from the list afterwards.
    ASSERT_EQ(Settle(a, Once).error(), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(Settle(a, Once).error(), ProtoBuf::ErrorCode_Param_Error);
    boards = Boards(a);
    EXPECT_EQ(Board(boards, Once), nullptr);
    EXPECT_EQ(Board(boards, Loop)->endtime(), m_Open + 2 * Round);

    // Settled rounds stay settled after a restart (opened a round earlier, as the clock has moved).
    m_Server.reset();
    // The new process runs on real time again, at about m_Open + 10. With the opening moved back
    // to m_Open - 1000 that is 1010 seconds in, so the second round is running as before the
    // restart and the stored scores fit their rounds.
    Start({"--package", OSTRAND_PACKAGE_DIR, "--open-time", std::to_string(m_Open - Round), "--ranking-seconds",
           std::to_string(Round)});
    const std::string token = LogIn("device-a");
    EXPECT_EQ(Settle(token, Loop).error(), ProtoBuf::ErrorCode_Param_Error);
    ASSERT_TRUE(Board(Boards(token), Loop));
    // The 1 uploaded to the second round before the restart; the settled 70 must not come back.
    EXPECT_EQ(Board(Boards(token), Loop)->rankscore(), 1u);
    // The other account has not settled yet: its ended round is still there for it.
    const std::string other = LogIn("device-b");
    // Counted from the new opening, the first round ends at m_Open - 1000 + 1000.
    EXPECT_EQ(Board(Boards(other), Loop)->endtime(), m_Open);
    const auto first = Settle(other, Loop);
    ASSERT_EQ(first.error(), ProtoBuf::ErrorCode_None);
    // Parsing clears the message first, so nothing of a's answer is left in it.
    ASSERT_TRUE(answer.ParseFromString(first.data()));
    // b had 90 against a's 70 in that round, and the rank is the same after the restart.
    EXPECT_EQ(answer.userrankingdata().ranknum(), 1);
}

// Covers the admin message itself: a shift that works, text that is no number, and a server
// started without the flag.
TEST_F(ServerRankingTest, TheClockMovesOnlyForTheTestAdmin)
{
    const std::int64_t now = ShiftClock(0);
    EXPECT_EQ(ShiftClock(3600), now + 3600);
    ProtoBuf::C2SPacket packet;
    packet.set_msgid(Server::GameServer::AdminShiftClockMsg);
    packet.set_data("soon");
    // Sent by hand, because ShiftClock expects each of its requests to succeed.
    EXPECT_EQ(Exchange(packet.SerializeAsString()).error(), ProtoBuf::ErrorCode_Param_Error);
    m_Server.reset();
    Start({"--package", OSTRAND_PACKAGE_DIR});
    // A well-formed number this time, so the refusal comes from the missing --test-admin and not
    // from the text.
    packet.set_data("60");
    EXPECT_EQ(Exchange(packet.SerializeAsString()).error(), ProtoBuf::ErrorCode_Server_Error);
}

// Rebuilds an older store by hand and starts the server on it. The account must still log in, the
// lost score must read 0, and new uploads must work in the tables made at the start.
TEST_F(ServerRankingTest, AStoreOfTheOrdersLayoutGainsTheRankingTablesAndKeepsItsAccounts)
{
    const std::string token = LogIn("device-a");
    ASSERT_EQ(Upload(token, Loop, 5), ProtoBuf::ErrorCode_None);
    // The server is stopped before the file is opened here, so the tables are not dropped under a
    // running process.
    m_Server.reset();
    // Back to the layout before the ranking tables.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((DataDir() / "data" / "server.db").c_str(), &db), SQLITE_OK);
    // Tables and version number go back together: the number tells the server which layout it
    // finds, and it has to create what that layout lacks.
    EXPECT_EQ(sqlite3_exec(db, "DROP TABLE ranking_scores; DROP TABLE code_uses; PRAGMA user_version = 2", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    Start({"--package", OSTRAND_PACKAGE_DIR, "--open-time", std::to_string(m_Open), "--ranking-seconds",
           std::to_string(Round)});
    const std::string again = LogIn("device-a");
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(Board(Boards(again), Loop)->rankscore(), 0u);
    EXPECT_EQ(Upload(again, Loop, 7), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(Board(Boards(again), Loop)->rankscore(), 7u);
    m_Server.reset();
    // Read after the server has stopped. The start has brought the store from layout 2 up to
    // layout 5.
    EXPECT_EQ(StoreVersion(), 5);
}

TEST_F(ServerRankingTest, AStartShiftRunsTheClockAheadAndTheAdminShiftAddsToIt)
{
    const std::int64_t now = ShiftClock(0);
    m_Server.reset();
    Start({"--package", OSTRAND_PACKAGE_DIR, "--test-admin", "--clock-shift", "86400"});
    const std::int64_t ahead = ShiftClock(0);
    // Real time passes during the restart, so the new clock may be a little more than a day ahead
    // but not less. The 60 seconds allowed below cover the restart, while a shift applied twice
    // would be far outside.
    EXPECT_GE(ahead, now + 86400);
    EXPECT_LE(ahead, now + 86400 + 60) << "a day, not more";
    EXPECT_EQ(ShiftClock(3600), ahead + 3600);
}

// The progress kinds no event lists stand: scores are kept and ranked at any time, never settled;
// every row, the own row and a settlement's row carry the player as the account last uploaded it.
TEST_F(ServerRankingTest, ProgressBoardsStandAndTheirRowsCarryTheUploadedPlayer)
{
    // Login is called directly instead of through LogIn, because the uid is needed as well as the
    // token.
    const auto loginA = Login("device-a", "");
    const auto loginB = Login("device-b", "");
    ASSERT_TRUE(loginA && loginB);
    AccountData record;
    record.UId = loginA->uid();
    record.NickName = "<color=red>Nia</color>";
    record.LeaderId = 3;
    record.Power = "12.5K";
    record.PlayerDecoData->UsingHeadId = 5301;
    record.PlayerDecoData->UsingHeadBoxId = 5402;
    record.PlayerDecoData->UsingPlayerTitleId = 5503;
    ASSERT_EQ(Exchange(UploadPacket(loginA->token(), RecordJson::ToJson(record))).error(), ProtoBuf::ErrorCode_None);
    // Returns the parsed details of a board as the given account sees them: the ranked rows and
    // that account's own row.
    const auto details = [&](const std::string& token, int kind)
    {
        ProtoBuf::C2SGetRankingDetails ask;
        ask.set_type(kind);
        const auto reply = Exchange(Packet(ProtoBuf::Msg_C2S_GetRankingDetails, ask, token));
        EXPECT_EQ(reply.error(), ProtoBuf::ErrorCode_None) << kind;
        ProtoBuf::S2CGetRankingDetails out;
        out.ParseFromString(reply.data());
        return out;
    };
    // The kinds from 1 to 12 that are in neither OnceKinds nor LoopKinds.
    for (int kind : {2, 4, 5, 6, 7})
    {
        ASSERT_EQ(Upload(loginA->token(), kind, 40), ProtoBuf::ErrorCode_None) << kind;
        ASSERT_EQ(Upload(loginB->token(), kind, 30), ProtoBuf::ErrorCode_None) << kind;
        const auto seen = details(loginB->token(), kind);
        ASSERT_EQ(seen.rankingdatas_size(), 2) << kind;
        const ProtoBuf::PlayerBaseData& top = seen.rankingdatas(0).basedata();
        EXPECT_EQ(top.uid(), loginA->uid());
        EXPECT_EQ(top.nickname(), "Nia") << "markup is taken out";
        EXPECT_EQ(top.headid(), 5301);
        EXPECT_EQ(top.headbox(), 5402);
        EXPECT_EQ(top.playertitle(), 5503);
        EXPECT_EQ(top.leaderid(), 3);
        EXPECT_EQ(top.power(), "12.5K");
        // An account that never uploaded shows by its id only.
        EXPECT_EQ(seen.rankingdatas(1).basedata().uid(), loginB->uid());
        EXPECT_TRUE(seen.rankingdatas(1).basedata().nickname().empty());
        EXPECT_EQ(seen.userrankingdata().ranknum(), 2);
        // Asked by A this time, so the own row is the one that has to carry the name.
        EXPECT_EQ(details(loginA->token(), kind).userrankingdata().basedata().nickname(), "Nia");
        // Never listed among the events and never settled.
        EXPECT_EQ(Board(Boards(loginA->token()), kind), nullptr);
        EXPECT_EQ(Settle(loginA->token(), kind).error(), ProtoBuf::ErrorCode_Param_Error);
    }
    // Far past every event's end the standing boards still take scores.
    ShiftClock(100 * Round);
    // 50 passes A's 40 on this board, so B must now be in the first row.
    EXPECT_EQ(Upload(loginB->token(), 2, 50), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(details(loginA->token(), 2).rankingdatas(0).basedata().uid(), loginB->uid());
    // A settlement's own row carries the player too.
    ASSERT_EQ(Upload(loginA->token(), Loop, 9), ProtoBuf::ErrorCode_None);
    // The score above went to the round running after the long shift. One more Round ends exactly
    // that round and makes it ready to settle.
    ShiftClock(Round);
    const auto settled = Settle(loginA->token(), Loop);
    ASSERT_EQ(settled.error(), ProtoBuf::ErrorCode_None);
    ProtoBuf::S2CSettleRanking answer;
    ASSERT_TRUE(answer.ParseFromString(settled.data()));
    EXPECT_EQ(answer.userrankingdata().basedata().nickname(), "Nia");
}

}  // namespace
}  // namespace Ostrand::Game::Testing
