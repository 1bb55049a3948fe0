/*
 * Builds the table texts and the scripted server that the ranking tests run against. Login
 * installs answer functions keyed by message number, and the frame loop offers the waiting posts
 * to them before and after it steps the engine, so a test moves time and network together by
 * counting frames. The server's boards live in the fixture, apart from the copy the game holds: a
 * refresh carries them over to the game, and an uploaded score is written back to them. A test
 * therefore sets the server's boards, refreshes, and then sends scores or claims.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Protocols.pb.h"
#include "ShopFixture.h"
#include "core/events/UIControlEvents.h"

namespace Ostrand::Game::Testing
{

namespace RankKinds
{
// These numbers are the board types on the wire. Score events name the same kinds through
// Cfg::RankActivity, GemDung as GemDungRank for example.
inline constexpr int MainStage = 1;  // once
inline constexpr int MineDepth = 3;  // once
inline constexpr int GemDung = 11;   // loop
inline constexpr int CoinDung = 12;  // loop, no activity row
inline constexpr int Chest = 17;     // in neither list, no activity row
inline constexpr int Diamond = 18;   // in neither list, no activity row
}  // namespace RankKinds

// An activity of two rounds of two targets (300 in both) and rank bands 1, 3 and 10.
inline std::string RankingRow(const std::string& type)
{
    // A band's number is the last rank it covers, so rank 2 falls in the band of 3 and earns 600
    // of item 2. The two units of item 30 on target 300 stand for two hours of idle income.
    return R"({"Type": ")" + type +
           R"(", "Name": 0, "ScoreName": 0, "Desc": 0, "TaskDesc": 0, "Time": 0, "RankRewards": [[1, [{"Id": 2, "Num": "1000"}]], [3, [{"Id": 2, "Num": "600"}]], [10, [{"Id": 2, "Num": "300"}, {"Id": 1, "Num": "5"}]]], "TaskRoundRewards": [[{"Id": 2, "Num": "5"}], [{"Id": 2, "Num": "6"}]], "TaskRewards": [[[100, [{"Id": 1, "Num": "10"}]], [300, [{"Id": 30, "Num": "2"}]]], [[300, [{"Id": 2, "Num": "7"}]], [1000, [{"Id": 2, "Num": "8"}]]]], "Packs": [], "StyleGreen": false, "BannerPath": ""})";
}

// The shop fixture's tables with three activities, the ranking features open (or locked behind
// stage 50), idle income and the exchange-code tips.
inline std::map<std::string, std::string> RankingSources(bool unlocked)
{
    auto sources = ShopSources();
    // Each assignment here replaces a table's whole text; it does not add rows to it. CoinDung,
    // Chest and Diamond get no row, which gives the tests kinds without an activity.
    sources["ranking_tbtoprankingactivity"] =
        Rows({RankingRow("ProgressMainStage"), RankingRow("ProgressMineDepth"), RankingRow("GemDungRank")});
    sources["global_tbsystemunlock"] = Rows(
        {std::string(R"({"Id": 1, "SystemUnLockTypes": ["OnceRankActivity", "LoopRankActivity"], "NumRequire": )") +
         (unlocked ? R"(0, "UnlockDay": 0, "LoginDay": 0, "SystemName": 0, "Condition": "None"})"
                     : R"(50, "UnlockDay": 0, "LoginDay": 0, "SystemName": 0, "Condition": "Stage"})")});
    // 100 gold a minute of idle income.
    sources["output_tbofflinereward"] = Rows(
        {R"({"Id": 1000, "GoldCollectNum": "100", "FreeGem": 0, "AdGem": 0, "SummonPossibilities": [], "GoldCollectTime": 60, "ItemCollectTime": 1800, "TimeMax": 28800, "MaxTypeCount": 0, "AdId": 0, "AdRewardTime": 0})"});
    sources["global_tblocalization"] =
        Rows({TextRow(596004, "bad code", "", ""), TextRow(596005, "used", "", ""),
              TextRow(596006, "all gone", "", ""), TextRow(596007, "too early", "", ""),
              TextRow(596008, "too late", "", "")});
    return sources;
}

// A logged-in player whose ranking requests a scripted game server answers.
class RankingTest : public ShopTest
{
protected:
    using Answer = std::optional<std::pair<ProtoBuf::ErrorCode, std::string>>;
    using Handler = std::function<Answer(const ProtoBuf::C2SPacket&)>;

    // Read by Sources below. A fixture that overrides Sources itself decides the lock there, and
    // this hook then has no effect.
    virtual bool RankingUnlocked() const { return true; }
    std::map<std::string, std::string> Sources() const override { return RankingSources(RankingUnlocked()); }
    void LogIn() override
    {
        auto& singletons = m_Engine->Singletons();
        m_RedDots = singletons.CreateSingleton<RedDotMgr>();
        m_Unlocks = singletons.CreateSingleton<SystemUnLockMgr>();
        m_Popups = singletons.CreateSingleton<WindowPopupMgr>();
        m_Net->SetToken("token-1");  // as after a server login
        // The answers are installed before ShopTest::LogIn runs, so the requests of the load find
        // them from the first served frame on.
        m_Answers[ProtoBuf::Msg_C2S_GetAlltRankingInfos] = [this](const ProtoBuf::C2SPacket&) -> Answer {
            // Built from m_Boards at the moment of answering, so later changes to the boards reach
            // the next poll. With no boards the reply is still a success, with an empty list.
            ProtoBuf::S2CGetAlltRankingInfos reply;
            for (const RankingInfo& board : m_Boards)
            {
                *reply.add_infos() = Wire(board);
            }
            return std::make_pair(ProtoBuf::ErrorCode_None, reply.SerializeAsString());
        };
        // The load's order check and the record uploads find nothing to object to.
        for (ProtoBuf::Msg plain : {ProtoBuf::Msg_C2S_PayAllUnfinishedOrdersGet, ProtoBuf::Msg_C2S_UploadData})
        {
            m_Answers[plain] = [](const ProtoBuf::C2SPacket&) -> Answer {
                return std::make_pair(ProtoBuf::ErrorCode_None, std::string());
            };
        }
        // The boards the server holds follow the uploads.
        m_Answers[ProtoBuf::Msg_C2S_UpdateRankingScore] = [this](const ProtoBuf::C2SPacket& packet) -> Answer {
            ProtoBuf::C2SUpdateRankingScore upload;
            upload.ParseFromString(packet.data());
            for (RankingInfo& board : m_Boards)
            {
                if (board.Type == upload.type())
                {
                    // Without this a later poll would hand the game the old score and undo what it
                    // had counted since.
                    board.RankScore = upload.score();
                }
            }
            return std::make_pair(ProtoBuf::ErrorCode_None, std::string());
        };
        m_Tips.Add<ShowCommonTipsEvent>([this](ShowCommonTipsEvent& m) { m_Shown.push_back(m.Tips); });
        ShopTest::LogIn();
        Frames(1);
    }

    static ProtoBuf::RankingInfo Wire(const RankingInfo& board)
    {
        ProtoBuf::RankingInfo info;
        info.set_type(board.Type);
        info.set_endtime(board.EndTime);
        info.set_ranknum(board.RankNum);
        info.set_rankscore(board.RankScore);
        return info;
    }

    // Answers every waiting request that has an answer now, in order.
    void Serve()
    {
        for (auto& post : m_Transport.Posts)
        {
            ProtoBuf::C2SPacket packet;
            // Finished and abandoned posts are skipped, as is a body that does not parse as a
            // packet.
            if (post.State->Done || post.State->Abandoned || !packet.ParseFromString(post.Body))
            {
                continue;
            }
            auto handler = m_Answers.find(packet.msgid());
            // No handler, or a handler that returns nullopt, leaves the post waiting, and the next
            // Serve asks again. A handler can thus run many times for one request and should
            // change no state before it decides to answer.
            const Answer answer = handler != m_Answers.end() ? handler->second(packet) : std::nullopt;
            if (!answer)
            {
                continue;
            }
            ProtoBuf::S2CPacket reply;
            reply.set_guid(packet.guid());
            // A reply's message number is the request's plus one; the guid is the request's own.
            reply.set_msgid(packet.msgid() + 1);
            reply.set_error(answer->first);
            reply.set_data(answer->second);
            post.State->Result = RawBody(reply.SerializeAsString());
            post.State->Done = true;
        }
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // Serving before the step lets it see answers to requests made since the last frame;
            // serving after it answers what the step itself sent.
            Serve();
            Step();
            Serve();
        }
    }
    template <class T>
    T Run(Platform::Task<T>& task)
    {
        // Gives up after 100 frames, so a request without an answer fails the test and does not
        // hang it. Result is read from a finished task alone.
        for (int i = 0; i < 100 && !task.IsDone(); ++i)
        {
            Frames(1);
        }
        EXPECT_TRUE(task.IsDone());
        return task.IsDone() ? task.Result() : T{};
    }
    // Counts packets as sent, so a request the transport repeats counts again.
    int Count(ProtoBuf::Msg msg) const { return static_cast<int>(Sent(msg).size()); }
    // Boards the next refresh answers, and a refresh that takes them.
    void HoldBoards(std::vector<RankingInfo> boards)
    {
        // Set before the request, as the answer is made from them. Later polls return the same
        // list, so the boards stay held while frames pass.
        m_Boards = std::move(boards);
        auto refresh = m_Data->RequestRankingInfos(false);
        Run(refresh);
    }
    int Now() const { return static_cast<int>(m_Now); }

    // The server's side of the boards; the game's copy is m_Data->rankingInfos.
    std::vector<RankingInfo> m_Boards;
    // Keyed by request message number. A test may add or replace an entry after login.
    std::map<int, Handler> m_Answers;
    Platform::ListenerGroup m_Tips;
    std::vector<std::string> m_Shown;
};

}  // namespace Ostrand::Game::Testing
