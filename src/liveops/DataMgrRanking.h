#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/data/DataMgrFamily.h"
#include "platform/Task.h"
#include "platform/Timer.h"

namespace ProtoBuf
{
class S2CUpdateRankingScore;
class S2CGetRankingDetails;
class S2CSettleRanking;
class S2CGetUserInfo;
class S2CGetServerData;
class S2CExchangeCodeRewards;
enum ErrorCode : int;
}  // namespace ProtoBuf

namespace Ostrand::Game
{

struct PropsNumUpdateEvent;
struct RankingScoreHandleEvent;
struct SystemUnLockChange;

// One board as the server last sent it. EndTime 0 or less: no end.
struct RankingInfo
{
    int Type = 0;
    int EndTime = 0;
    int RankNum = 0;
    std::uint64_t RankScore = 0;

    bool operator==(const RankingInfo&) const = default;
};

// Ranking boards, score uploads, settlement, score tasks and rounds, their badges; also the
// settings window's server list and exchange codes. A part of DataMgr.
class DataMgrRanking : public DataMgrFamily
{
public:
    using ServerDatasReply = std::pair<ProtoBuf::ErrorCode, std::shared_ptr<ProtoBuf::S2CGetServerData>>;
    using CodeRewardsReply = std::pair<ProtoBuf::ErrorCode, std::shared_ptr<ProtoBuf::S2CExchangeCodeRewards>>;

    static constexpr float RankingPollSeconds = 5.0f;
    static constexpr float RankingScoreThrottleSeconds = 3.0f;
    // Rank reward window title: the activity's name followed by this text.
    static constexpr int SettleTitleTextId = 950017;
    // Exchange-code tips: a used code, all uses gone, too early, too late, and anything else.
    static constexpr int CodeUsedTextId = 596005;
    static constexpr int CodeNumOverTextId = 596006;
    static constexpr int CodeTimeBeforeTextId = 596007;
    static constexpr int CodeTimeOutTextId = 596008;
    static constexpr int CodeErrorTextId = 596004;

    void SetRankingInitialData();
    // The saved sub-record, the listeners (once per manager), the poll timer and the first refresh.
    void InitRankingData();
    // The per-frame step: waiting scores, then the poll.
    void OnRankingMgrUpdate();

    Platform::Task<void> RequestRankingInfos(bool isInit);
    Platform::Task<std::shared_ptr<ProtoBuf::S2CUpdateRankingScore>> RequestUpdateRankScore(int type,
                                                                                         std::uint64_t score);
    Platform::Task<std::shared_ptr<ProtoBuf::S2CGetRankingDetails>> RequestRankingDetails(int type);
    Platform::Task<std::shared_ptr<ProtoBuf::S2CSettleRanking>> RequestRankingSettle(int type);
    Platform::Task<std::shared_ptr<ProtoBuf::S2CGetUserInfo>> RequestUserInfo(int uid);
    // Settles the ended boards held when it starts, one at a time; a kind already being settled by
    // an earlier pass is left to that pass.
    Platform::Task<void> CheckSettleRankings();

    bool IsUnlockedRankingType(int type) const;
    // The seven standing boards of player progress (main stage to trait dungeon).
    static bool IsProgressRanking(int type);
    bool IsLoopTopRanking(int type) const;
    bool IsOnceTopRanking(int type) const;

    bool IsTaskRankingTaskReceived(int type, int targetId) const;
    bool IsTaskRankingRoundReceived(int type, int targetId) const;
    // The first round with a target or the round reward unclaimed; the last round when all are
    // claimed, -1 for an activity without rounds or row.
    int GetTopRankingCurTaskRoundIdx(int type) const;
    // Claims a reached target of the current round; nothing without row, round or target, or when
    // the target is already claimed.
    void ReceiveRankingTaskTaskRewards(int type, int targetScore);
    // Claims the current round's reward; nothing unless targetIdx is that round and unclaimed.
    void ReceiveRankingRoundTaskRewards(int type, int targetIdx);
    void RefreshTopRankingRedDots();
    // The first two held boards of a once (loop) kind that have an activity row; null when missing.
    // The pointers live until the boards are next replaced.
    std::pair<const RankingInfo*, const RankingInfo*> GetCurOnceTopRankingInfo() const;
    std::pair<const RankingInfo*, const RankingInfo*> GetCurLoopTopRankingInfo() const;

    // The server list and this device's characters, as the server answers.
    Platform::Task<ServerDatasReply> RequestServerDatas();
    // Redeems a code: grants and shows its rewards on success (saved at once), a tip otherwise.
    Platform::Task<CodeRewardsReply> RequestCodeRewards(std::string code);

    std::optional<std::vector<RankingInfo>> rankingInfos;
    std::map<int, std::uint64_t> updatedRankingScores;
    // The highest progress total put into the waiting map this session, by kind.
    std::map<int, std::uint64_t> progressRankingScores;
    std::optional<Platform::Timer> updateRankingTimer;
    std::optional<Platform::Timer> updateRankingScoreTimer;

private:
    void OnRankingMgrHandleMessage(const RankingScoreHandleEvent& message);
    void OnRankingMgrHandleMessage(const PropsNumUpdateEvent& message);
    void OnRankingMgrHandleMessage(const SystemUnLockChange& message);
    void SetRankingInfos(std::vector<RankingInfo> infos, bool isInit);
    std::pair<const RankingInfo*, const RankingInfo*> FirstTwoBoards(bool loop) const;
    void GrantRankingTask(int type, int round, bool isRound, int claimId);

    bool m_RankingListening = false;
    std::set<int> m_SettlingTypes;
};

}  // namespace Ostrand::Game
