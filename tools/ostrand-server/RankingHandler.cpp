// Ranking boards of the loopback game server: rounds, scores, ranks, details and settlement.
#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "GameServer.h"
#include "LiveOpsHandlers.h"
#include "ServerLog.h"
#include "ShopCatalog.h"
#include "UserInfoHandler.h"
#include "config/TableMgr.h"
#include "config/global/CfgCommon.h"

namespace Ostrand::Server
{
namespace
{

// Rows a board's details list above the asking player's own.
constexpr int DetailRows = 50;

// Only a file that does not open gives nullopt; an empty file gives an empty vector.
std::optional<std::vector<char>> ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        return std::nullopt;
    }
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The wire field has 32 bits, so a time outside it is pinned, not wrapped: -5 becomes 0, and
// 3000000000 becomes 2147483647 where a plain cast would turn negative.
std::int32_t WireTime(std::int64_t seconds)
{
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<std::int32_t>::max()));
}

// Answers the four ranking requests from scores kept in the store. A board is a kind plus a round
// number, and rounds are computed from the server's opening time and never stored as a schedule.
// An account sees its oldest ended, unsettled round until it settles it, then the next one or the
// current round. The only state held in memory is m_Asked, written by OnInfos and read by
// OnSettle.
class Rankings
{
public:
    // The length is raised to at least one second because RoundAt divides by it.
    Rankings(GameServer& server, RankingKinds kinds, std::int64_t roundSeconds)
        : m_Server(server), m_Kinds(std::move(kinds)), m_RoundSeconds(std::max<std::int64_t>(roundSeconds, 1))
    {
    }

    void OnInfos(const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply);
    void OnUpdateScore(const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply);
    void OnDetails(const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply);
    void OnSettle(const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply);

private:
    // The defaults ask for both groups of boards; they serve an account that settles before it has
    // asked for the list since the server started.
    struct Asked
    {
        bool Loop = true;
        bool Once = true;
    };

    // Each handler that takes a kind from the client checks it here first, so no score row is made
    // for a kind outside the progress range and both lists.
    bool Known(std::int32_t kind) const
    {
        return RankingKinds::IsProgress(kind) || m_Kinds.IsLoop(kind) || m_Kinds.IsOnce(kind);
    }
    std::int64_t RoundAt(std::int64_t now) const
    {
        // Rounds count from 0 at the opening time. With an opening at 1000 and rounds of 100
        // seconds, 1099 is still round 0 and 1100 is round 1; a clock before the opening also
        // gives 0, never a negative round.
        const std::int64_t open = m_Server.OpenTime();
        return now <= open ? 0 : (now - open) / m_RoundSeconds;
    }
    // This is the first second after the round, which is also the start of the next one: with the
    // opening at 1000 and rounds of 100 seconds, round 0 ends at 1100.
    std::int64_t EndOf(std::int64_t round) const { return m_Server.OpenTime() + (round + 1) * m_RoundSeconds; }
    // The round scores of the kind go to now; none for a once board that has ended.
    std::optional<std::int64_t> CurrentRound(std::int32_t kind, std::int64_t now) const
    {
        // The loop list is tested first, so a kind in both lists is treated as a loop board
        // throughout.
        if (m_Kinds.IsLoop(kind))
        {
            return RoundAt(now);
        }
        // A progress kind no event lists is a standing board: one round that never ends.
        if (!m_Kinds.IsOnce(kind) && RankingKinds::IsProgress(kind))
        {
            return 0;
        }
        // A once board has the single round 0 and takes scores only until that round's end.
        return now < EndOf(0) ? std::optional<std::int64_t>(0) : std::nullopt;
    }
    // The round the account sees: an ended one it has not settled, else the current one.
    std::optional<std::int64_t> ShownRound(std::int32_t uid, std::int32_t kind, std::int64_t now,
                                           std::int64_t settling = -1)
    {
        // Without a current round the bound is 1, so round 0 of an ended once board still counts
        // as ended. settling hides rounds up to and including that number, and -1 hides none
        // because rounds start at 0. With current round 5, unsettled rounds 2 and 4 and settling
        // 2, the result is 4.
        const auto current = CurrentRound(kind, now);
        const std::int64_t endedBefore = current ? *current : 1;
        const auto unsettled = m_Server.Store().UnsettledRound(uid, kind, endedBefore, settling);
        return unsettled ? unsettled : current;
    }
    void AddInfo(std::int32_t uid, std::int32_t kind, std::int64_t round,
                 google::protobuf::RepeatedPtrField<ProtoBuf::RankingInfo>& infos)
    {
        const ServerStore::RankingRow own = m_Server.Store().OwnRanking(uid, kind, round);
        ProtoBuf::RankingInfo* info = infos.Add();
        info->set_type(kind);
        info->set_endtime(WireTime(EndOf(round)));
        info->set_ranknum(own.Rank);
        info->set_rankscore(own.Score);
    }
    // Once kinds first, then loop kinds, each in the common table's order.
    void AddBoards(std::int32_t uid, Asked asked, std::int64_t now,
                   google::protobuf::RepeatedPtrField<ProtoBuf::RankingInfo>& infos, std::int32_t settlingKind = 0,
                   std::int64_t settlingRound = -1)
    {
        const auto add = [&](std::int32_t kind) {
            // The round being settled is hidden for its own kind only; the other boards look for
            // unsettled rounds from the start.
            const auto round = ShownRound(uid, kind, now, kind == settlingKind ? settlingRound : -1);
            if (round)
            {
                AddInfo(uid, kind, *round, infos);
            }
        };
        if (asked.Once)
        {
            for (std::int32_t kind : m_Kinds.Once)
            {
                // A kind in both lists is left to the loop pass, so it appears in the answer once
                // and agrees with CurrentRound.
                if (!m_Kinds.IsLoop(kind))
                {
                    add(kind);
                }
            }
        }
        if (asked.Loop)
        {
            for (std::int32_t kind : m_Kinds.Loop)
            {
                add(kind);
            }
        }
    }
    // A row with the player as the account last uploaded itself; only the id without a record.
    void FillRow(const ServerStore::RankingRow& row, ProtoBuf::RankingData& data)
    {
        FillPlayerBaseData(m_Server.Store(), row.UId, *data.mutable_basedata());
        data.set_ranknum(row.Rank);
        data.set_rankscore(row.Score);
    }

    GameServer& m_Server;
    RankingKinds m_Kinds;
    std::int64_t m_RoundSeconds;
    // What each account last asked the boards for: a settlement answers the same boards.
    std::map<std::int32_t, Asked> m_Asked;
};

void Rankings::OnInfos(const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply)
{
    ProtoBuf::C2SGetAlltRankingInfos ask;
    if (!ask.ParseFromString(request.data()))
    {
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    const Asked asked{ask.getloopranking(), ask.getonceranking()};
    // Kept in memory and replaced by each new request, so a later settlement answers with the same
    // choice of boards.
    m_Asked[account.UId] = asked;
    ProtoBuf::S2CGetAlltRankingInfos answer;
    AddBoards(account.UId, asked, m_Server.Now(), *answer.mutable_infos());
    reply.set_data(answer.SerializeAsString());
}

void Rankings::OnUpdateScore(const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply)
{
    ProtoBuf::C2SUpdateRankingScore ask;
    if (!ask.ParseFromString(request.data()) || !Known(ask.type()))
    {
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    const std::int64_t now = m_Server.Now();
    // The round comes from the server's clock, not from the request, so a client cannot score in a
    // past or future round.
    const auto round = CurrentRound(ask.type(), now);
    if (!round)
    {
        LogLine("score of account " + std::to_string(account.UId) + " refused: board " +
                std::to_string(ask.type()) + " has ended");
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    // A score that does not beat the stored one is no error: the call returns true, nothing
    // changes, and the client gets the same empty answer as for a new best.
    if (!m_Server.Store().RaiseRankingScore(account.UId, ask.type(), *round, ask.score(), now))
    {
        LogLine("ranking score: database error: " + m_Server.Store().LastError());
        reply.set_error(ProtoBuf::ErrorCode_Server_Error);
        return;
    }
    reply.set_data(ProtoBuf::S2CUpdateRankingScore().SerializeAsString());
}

void Rankings::OnDetails(const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply)
{
    ProtoBuf::C2SGetRankingDetails ask;
    if (!ask.ParseFromString(request.data()) || !Known(ask.type()))
    {
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    const std::int64_t now = m_Server.Now();
    // An ended once board the account has settled still shows its last standings.
    const std::int64_t round = ShownRound(account.UId, ask.type(), now).value_or(0);
    ProtoBuf::S2CGetRankingDetails answer;
    for (const ServerStore::RankingRow& row : m_Server.Store().TopRankings(ask.type(), round, DetailRows))
    {
        FillRow(row, *answer.add_rankingdatas());
    }
    // The player's own row is sent apart from the list and may also appear in it. Its rank is
    // counted over the whole board, so a player at 73 sees 73 though the list stops at DetailRows.
    FillRow(m_Server.Store().OwnRanking(account.UId, ask.type(), round), *answer.mutable_userrankingdata());
    reply.set_data(answer.SerializeAsString());
}

void Rankings::OnSettle(const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply)
{
    ProtoBuf::C2SSettleRanking ask;
    if (!ask.ParseFromString(request.data()) || !Known(ask.type()))
    {
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    const std::string key = ReplayKey(request);
    // A resend has to be caught before a round is looked up. After a settlement that went through,
    // the lookup would find the next ended round and settle that too, or refuse the resend for
    // want of one. Without a key there is nothing to match, and the request is handled as new.
    if (!key.empty())
    {
        if (auto stored = m_Server.Store().FindReply(account.UId, request.msgid(), key))
        {
            reply.set_data(*stored);
            return;
        }
    }
    const std::int64_t now = m_Server.Now();
    const auto current = CurrentRound(ask.type(), now);
    // The store returns the oldest ended round, and one request settles one round: an account with
    // rounds 2 and 4 open settles 2 now and 4 with its next request.
    const auto round = m_Server.Store().UnsettledRound(account.UId, ask.type(), current ? *current : 1);
    if (!round)
    {
        LogLine("settlement of account " + std::to_string(account.UId) + " refused: board " +
                std::to_string(ask.type()) + " has no ended round to settle");
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    ProtoBuf::S2CSettleRanking answer;
    FillRow(m_Server.Store().OwnRanking(account.UId, ask.type(), *round), *answer.mutable_userrankingdata());
    auto asked = m_Asked.find(account.UId);
    // The round is not yet marked settled in the store, so it is passed along to be hidden. The
    // answer thus already shows the boards as they stand after the settlement.
    AddBoards(account.UId, asked != m_Asked.end() ? asked->second : Asked{}, now, *answer.mutable_infos(),
              ask.type(), *round);
    std::string data = answer.SerializeAsString();
    // The answer is serialized before this call because it is stored in the same transaction as
    // the settled mark. The client gets those same bytes, and gets them only once the commit has
    // succeeded.
    if (!m_Server.Store().SettleRanking(account.UId, ask.type(), *round, request.msgid(), key, data))
    {
        LogLine("settlement of account " + std::to_string(account.UId) + ": " + m_Server.Store().LastError());
        reply.set_error(ProtoBuf::ErrorCode_Server_Error);
        return;
    }
    LogLine("account " + std::to_string(account.UId) + " settled board " + std::to_string(ask.type()) +
            " round " + std::to_string(*round) + " at rank " + std::to_string(answer.userrankingdata().ranknum()));
    reply.set_data(std::move(data));
}

}  // namespace

// Both ends belong to the range, so any kind numbered between the two enum values counts as
// progress, whether or not a list names it.
bool RankingKinds::IsProgress(std::int32_t kind)
{
    return kind >= static_cast<std::int32_t>(Cfg::RankActivity::ProgressMainStage) &&
           kind <= static_cast<std::int32_t>(Cfg::RankActivity::ProgressTraitStage);
}

bool RankingKinds::IsLoop(std::int32_t kind) const
{
    return std::find(Loop.begin(), Loop.end(), kind) != Loop.end();
}

bool RankingKinds::IsOnce(std::int32_t kind) const
{
    return std::find(Once.begin(), Once.end(), kind) != Once.end();
}

// Returns false with *error set if a file is missing or the table does not read; kinds is assigned
// only after the table has been constructed.
bool LoadRankingKinds(const std::filesystem::path& packageDir, RankingKinds& kinds, std::string* error)
{
    const std::string file = Cfg::TableFileName(Cfg::Global::TbCommon::TableKey);
    std::filesystem::path root = packageDir;
    // The directory may be the package itself or the folder that holds the default package. The
    // inner one is used only if the index file is missing here and present there; otherwise the
    // root stays, and the error below names the directory that was given.
    if (!std::filesystem::exists(root / std::string(Cfg::TableMgr::IndexFolder) / file) &&
        std::filesystem::exists(packageDir / ShopCatalog::DefaultPackageFolder /
                                std::string(Cfg::TableMgr::IndexFolder) / file))
    {
        root = packageDir / ShopCatalog::DefaultPackageFolder;
    }
    const auto index = ReadAll(root / std::string(Cfg::TableMgr::IndexFolder) / file);
    const auto data = ReadAll(root / std::string(Cfg::TableMgr::DataFolder) / file);
    if (!index || !data)
    {
        *error = "the package " + packageDir.string() + " has no common table " + file;
        return false;
    }
    try
    {
        // The loader ignores the name it is asked for and hands out the one data file read above.
        // Both vectors are locals, and flatten copies the kinds out as plain integers, so the
        // result does not depend on them after the return.
        Cfg::Global::TbCommon table(Cfg::ConfigBuffer(index->data(), index->size()),
                                    [&](const std::string&) { return Cfg::ConfigBuffer(data->data(), data->size()); });
        // Joins the inner lists in order and keeps the first of any repeated kind: {{3, 5}, {5,
        // 7}} becomes 3, 5, 7. AddBoards walks the result, so a repeat would show a board twice.
        const auto flatten = [](const std::vector<std::vector<Cfg::RankActivity>>& lists) {
            std::vector<std::int32_t> out;
            for (const auto& inner : lists)
            {
                for (Cfg::RankActivity kind : inner)
                {
                    if (std::find(out.begin(), out.end(), static_cast<std::int32_t>(kind)) == out.end())
                    {
                        out.push_back(static_cast<std::int32_t>(kind));
                    }
                }
            }
            return out;
        };
        kinds.Once = flatten(table.Data().OnceRankActivityList);
        kinds.Loop = flatten(table.Data().LoopRankActivityList);
    }
    catch (const std::exception& e)
    {
        *error = "the common table of " + packageDir.string() + " does not read: " + e.what();
        return false;
    }
    return true;
}

void InstallRankings(GameServer& server, RankingKinds kinds, std::int64_t roundSeconds)
{
    // All four handlers hold the same object, which keeps it alive as long as one of them is
    // registered and lets OnSettle see what OnInfos remembered. They keep a reference to the
    // server, so it has to outlive them. Each lambda dereferences account unchecked, so these
    // messages must only be dispatched with an account.
    auto rankings = std::make_shared<Rankings>(server, std::move(kinds), roundSeconds);
    server.AddHandler(ProtoBuf::Msg_C2S_GetAlltRankingInfos,
                      [rankings](const ProtoBuf::C2SPacket& request, Account* account, ProtoBuf::S2CPacket& reply)
                      { rankings->OnInfos(request, *account, reply); });
    server.AddHandler(ProtoBuf::Msg_C2S_UpdateRankingScore,
                      [rankings](const ProtoBuf::C2SPacket& request, Account* account, ProtoBuf::S2CPacket& reply)
                      { rankings->OnUpdateScore(request, *account, reply); });
    server.AddHandler(ProtoBuf::Msg_C2S_GetRankingDetails,
                      [rankings](const ProtoBuf::C2SPacket& request, Account* account, ProtoBuf::S2CPacket& reply)
                      { rankings->OnDetails(request, *account, reply); });
    server.AddHandler(ProtoBuf::Msg_C2S_SettleRanking,
                      [rankings](const ProtoBuf::C2SPacket& request, Account* account, ProtoBuf::S2CPacket& reply)
                      { rankings->OnSettle(request, *account, reply); });
}

}  // namespace Ostrand::Server
