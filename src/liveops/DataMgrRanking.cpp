/*
 * Exchanges ranking boards, scores and rewards with the game server and turns the results into
 * grants, popup windows and red dots. Game events raise local scores and queue them by board type;
 * the per-frame update sends the queue and polls for fresh boards. A fetched list replaces
 * rankingInfos whole, then starts the settlement of ended boards and a red-dot refresh. Requests
 * are coroutines, so shared state can change at each co_await. InitRankingData must run first: it
 * registers the listeners and makes the poll timer, without which the update does nothing.
 */
#include "liveops/DataMgrRanking.h"

#include <algorithm>
#include <exception>

#include "Protocols.pb.h"
#include "config/LoadedRows.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/ranking/CfgTopRankingActivity.h"
#include "core/data/DataMgrFeatures.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/popup/WindowPopupMgr.h"
#include "core/reddot/RedDotMgr.h"
#include "core/reward/RewardList.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/BigIntegerFormatter.h"
#include "core/util/TimeHelper.h"
#include "liveops/GoodsMgr.h"
#include "net/NetMgr.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace Ostrand::Game
{

namespace
{

using Cfg::RankActivity;
using Cfg::SystemUnLockType;

bool Unlocked(SystemUnLockType type)
{
    // A missing unlock manager counts as locked, so the feature stays closed.
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    return unlocks && !unlocks->CheckSystemIsLocked(type);
}

const Cfg::Ranking::CfgTopRankingActivity* ActivityRow(int type)
{
    // A type without a row and a missing table both give null, and callers then skip the board or
    // refuse the claim.
    auto* table = Cfg::Ranking::TbTopRankingActivity::Instance();
    return table ? table->GetOrDefault(static_cast<RankActivity>(type)) : nullptr;
}

bool ListHolds(const std::vector<std::vector<RankActivity>>& lists, int type)
{
    // The config nests the activities in groups; a hit in any group counts, whichever it is.
    return std::any_of(lists.begin(), lists.end(), [type](const std::vector<RankActivity>& inner) {
        return std::find(inner.begin(), inner.end(), static_cast<RankActivity>(type)) != inner.end();
    });
}

using Cfg::Global::Common;

bool Holds(const Platform::OrderedMap<RankActivity, std::vector<int>>& claimed, int type, int id)
{
    // A board without claims may have no entry at all, which reads the same as an empty list.
    auto it = claimed.find(static_cast<RankActivity>(type));
    return it != claimed.end() && std::find(it->second.begin(), it->second.end(), id) != it->second.end();
}

RankingInfo FromWire(const ProtoBuf::RankingInfo& in)
{
    return RankingInfo{in.type(), in.endtime(), in.ranknum(), in.rankscore()};
}

std::vector<RankingInfo> FromWire(const google::protobuf::RepeatedPtrField<ProtoBuf::RankingInfo>& in)
{
    std::vector<RankingInfo> out;
    out.reserve(static_cast<std::size_t>(in.size()));
    for (const ProtoBuf::RankingInfo& info : in)
    {
        out.push_back(FromWire(info));
    }
    return out;
}

// One request to the game server; none on an error code or a failed exchange.
template <class Reply>
Platform::Task<std::pair<ProtoBuf::ErrorCode, std::shared_ptr<Reply>>> Ask(ProtoBuf::Msg msg,
                                                                          const google::protobuf::Message& request)
{
    using Result = std::pair<ProtoBuf::ErrorCode, std::shared_ptr<Reply>>;
    // The request is held by reference across the await, so the caller must keep it alive until
    // then: a local in its own coroutine frame or a temporary in the awaited expression will do. A
    // missing network manager gives the same answer as a thrown exception.
    NetMgr* net = NetMgr::Instance();
    if (!net)
    {
        co_return Result{ProtoBuf::ErrorCode_RequestError, nullptr};
    }
    // Exceptions become a result value, so callers handle a thrown failure and an error code from
    // the server with one test.
    try
    {
        auto operation = net->Request<Reply>(msg, request);
        co_await *operation;
        co_return operation->Result();
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error(Platform::Format::Composite("Msg:{0} failed: {1}", static_cast<int>(msg), e.what()));
        co_return Result{ProtoBuf::ErrorCode_RequestError, nullptr};
    }
}

// Folds the pair into one pointer: null stands for an error code, a failed exchange or an empty
// reply. RequestServerDatas and RequestCodeRewards keep the pair instead, since they hand the
// error code on to their caller.
template <class Reply>
std::shared_ptr<Reply> Accepted(const std::pair<ProtoBuf::ErrorCode, std::shared_ptr<Reply>>& result)
{
    return result.first == ProtoBuf::ErrorCode_None ? result.second : nullptr;
}

// Shows rewards but grants nothing. Callers apply the grant first, so without a popup manager the
// player misses the window and still has the rewards.
void QueueRewards(RewardList shown, std::optional<std::string> title = std::nullopt)
{
    WindowPopupMgr* popups = WindowPopupMgr::Instance();
    if (!popups)
    {
        return;
    }
    if (title)
    {
        popups->PushWindow(GoodsMgr::UICommGetName, {std::move(shown), 0, std::move(*title)});
    }
    else
    {
        popups->PushWindow(GoodsMgr::UICommGetName, {std::move(shown)});
    }
}

}  // namespace

void DataMgrRanking::SetRankingInitialData()
{
    // Fills in the claim record only where it is missing, so it can run before each claim without
    // wiping earlier ones.
    if (AccountData* data = Core().Data(); data && !data->TotalRankingData)
    {
        data->TotalRankingData.emplace();
    }
}

void DataMgrRanking::InitRankingData()
{
    SetRankingInitialData();
    // Once per manager: a second login must not answer every event twice.
    if (!m_RankingListening)
    {
        m_RankingListening = true;
        auto& group = Core().eventGroup;
        group.Add<RankingScoreHandleEvent>([this](RankingScoreHandleEvent& m) { OnRankingMgrHandleMessage(m); });
        group.Add<PropsNumUpdateEvent>([this](PropsNumUpdateEvent& m) { OnRankingMgrHandleMessage(m); });
        group.Add<SystemUnLockChange>([this](SystemUnLockChange& m) { OnRankingMgrHandleMessage(m); });
    }
    // Stands outside the guard, so a repeated login starts a new poll timer and fetches the boards
    // again.
    updateRankingTimer = Platform::Timer::Repeating(0.0f, RankingPollSeconds);
    RequestRankingInfos(true).Forget();
}

void DataMgrRanking::OnRankingMgrUpdate()
{
    if (!updateRankingTimer)
    {
        return;
    }
    const auto dt = static_cast<float>(Platform::Time::DeltaTime());
    // Queued scores go out on the next update until a chest score has been sent; from then on the
    // throttle timer paces all boards, not the chest board alone. That timer advances only on
    // updates that have scores waiting.
    if (!updatedRankingScores.empty() && (!updateRankingScoreTimer || updateRankingScoreTimer->Update(dt)))
    {
        for (const auto& [type, score] : updatedRankingScores)
        {
            RequestUpdateRankScore(type, score).Forget();
            // The timer is made while the loop runs, so the rest of this batch still goes out; it
            // governs from the next batch on.
            if (type == static_cast<int>(RankActivity::ChestScoreRank) && !updateRankingScoreTimer)
            {
                updateRankingScoreTimer = Platform::Timer::Repeating(0.0f, RankingScoreThrottleSeconds);
            }
        }
        updatedRankingScores.clear();
    }
    // The timer is tested first so that it advances while both features are locked; a tick in that
    // state passes without a request.
    if (updateRankingTimer->Update(dt) &&
        (Unlocked(SystemUnLockType::LoopRankActivity) || Unlocked(SystemUnLockType::OnceRankActivity)))
    {
        RequestRankingInfos(false).Forget();
    }
}

void DataMgrRanking::SetRankingInfos(std::vector<RankingInfo> infos, bool isInit)
{
    // Pointers and references into the old list end here, including those handed out by
    // FirstTwoBoards. The list is stored before the event is sent, so listeners that read it find
    // the new boards.
    rankingInfos = std::move(infos);
    RankingInfosUpdateEvent::SendEventMessage(isInit);
}

Platform::Task<void> DataMgrRanking::RequestRankingInfos(bool isInit)
{
    ProtoBuf::C2SGetAlltRankingInfos request;
    // Both flags can be false, for example at login; the request is sent even then, as the unlock
    // test before polling is made in OnRankingMgrUpdate.
    request.set_getloopranking(Unlocked(SystemUnLockType::LoopRankActivity));
    request.set_getonceranking(Unlocked(SystemUnLockType::OnceRankActivity));
    const auto reply =
        Accepted(co_await Ask<ProtoBuf::S2CGetAlltRankingInfos>(ProtoBuf::Msg_C2S_GetAlltRankingInfos, request));
    // On failure the previous boards stay in place and no event is sent.
    if (!reply)
    {
        co_return;
    }
    SetRankingInfos(FromWire(reply->infos()), isInit);
    // Started without waiting, so the dot refresh below does not depend on the settlement replies.
    CheckSettleRankings().Forget();
    RefreshTopRankingRedDots();
}

Platform::Task<std::shared_ptr<ProtoBuf::S2CUpdateRankingScore>> DataMgrRanking::RequestUpdateRankScore(
    int type, std::uint64_t score)
{
    ProtoBuf::C2SUpdateRankingScore request;
    request.set_type(type);
    request.set_score(score);
    auto reply =
        Accepted(co_await Ask<ProtoBuf::S2CUpdateRankingScore>(ProtoBuf::Msg_C2S_UpdateRankingScore, request));
    // The reply is not copied into the boards: their scores were raised when the score event came
    // in.
    if (reply)
    {
        RefreshTopRankingRedDots();
    }
    co_return reply;
}

Platform::Task<std::shared_ptr<ProtoBuf::S2CGetRankingDetails>> DataMgrRanking::RequestRankingDetails(int type)
{
    ProtoBuf::C2SGetRankingDetails request;
    request.set_type(type);
    auto reply = Accepted(co_await Ask<ProtoBuf::S2CGetRankingDetails>(ProtoBuf::Msg_C2S_GetRankingDetails, request));
    // The list is tested after the await, not before, since it can be set or replaced while the
    // request is out. The score and rank from the server then overwrite the local ones, and
    // listeners are told once after the loop.
    if (reply && rankingInfos)
    {
        for (RankingInfo& info : *rankingInfos)
        {
            if (info.Type == type)
            {
                info.RankScore = reply->userrankingdata().rankscore();
                info.RankNum = reply->userrankingdata().ranknum();
            }
        }
        RankingInfosUpdateEvent::SendEventMessage(false);
    }
    co_return reply;
}

Platform::Task<std::shared_ptr<ProtoBuf::S2CSettleRanking>> DataMgrRanking::RequestRankingSettle(int type)
{
    ProtoBuf::C2SSettleRanking request;
    request.set_type(type);
    // Changes no local state; null tells CheckSettleRankings to leave the board for a later pass.
    co_return Accepted(co_await Ask<ProtoBuf::S2CSettleRanking>(ProtoBuf::Msg_C2S_SettleRanking, request));
}

Platform::Task<std::shared_ptr<ProtoBuf::S2CGetUserInfo>> DataMgrRanking::RequestUserInfo(int uid)
{
    ProtoBuf::C2SGetUserInfo request;
    request.set_uid(uid);
    co_return Accepted(co_await Ask<ProtoBuf::S2CGetUserInfo>(ProtoBuf::Msg_C2S_GetUserInfo, request));
}

Platform::Task<void> DataMgrRanking::CheckSettleRankings()
{
    if (!rankingInfos)
    {
        co_return;
    }
    // A copy, because SetRankingInfos replaces the member inside this loop and other coroutines
    // may do so during the await; iterating over the member would leave dangling iterators.
    const std::vector<RankingInfo> boards = *rankingInfos;
    for (const RankingInfo& board : boards)
    {
        const Cfg::Ranking::CfgTopRankingActivity* row = ActivityRow(board.Type);
        // Read again for each board, as the requests for earlier boards take time.
        const std::int64_t now = TimeHelper::GetTimeStamp();
        // A board is due strictly after its end: an EndTime of 1000 is settled from 1001 on. An
        // EndTime of 0 or less is never due.
        if (!row || !IsUnlockedRankingType(board.Type) || board.EndTime <= 0 || board.EndTime >= now ||
            m_SettlingTypes.count(board.Type) != 0)
        {
            continue;
        }
        // A second pass started by a later refresh must not ask for the same board while this one
        // waits: only one settlement of a kind is out at a time.
        m_SettlingTypes.insert(board.Type);
        const auto reply = co_await RequestRankingSettle(board.Type);
        // Erased before the reply is tested; otherwise one failed request would block this kind
        // from being settled by any later pass.
        m_SettlingTypes.erase(board.Type);
        if (!reply)
        {
            continue;
        }
        const int rank = reply->userrankingdata().ranknum();
        // An unranked player (0 or less) earns no tier.
        const std::vector<Cfg::Item>* tier = rank > 0 ? row->GetRankRewards(rank) : nullptr;
        if (tier)
        {
            RewardList shown;
            PropsDeltaList grant;
            auto* props = Cfg::Global::TbProps::Instance();
            // The shown and granted lists are built in step, so the window matches the grant. An
            // item without a props row drops out of both and the rest of the tier is still paid.
            for (const Cfg::Item& item : *tier)
            {
                const Cfg::Global::CfgProps* propsRow = props ? props->GetOrDefault(item.Id) : nullptr;
                if (!propsRow)
                {
                    Platform::Log::Error(
                        Platform::Format::Composite("Ranking {0}: no props row {1}; skipped", board.Type, item.Id));
                    continue;
                }
                shown.emplace_back(propsRow, Platform::BigInteger(item.Num));
                grant.emplace_back(item.Id, Platform::BigInteger(item.Num));
            }
            Core().HandlePropsDeltaList(grant, PropsDeltaType::Drop_RankingSettle);
            // The server has spent the settlement: the grant is written at the next frame.
            Core().SaveData(false);
            QueueRewards(std::move(shown), L10nHelper::GetLanguage(row->Name) + L10nHelper::GetLanguage(SettleTitleTextId));
        }
        else
        {
            Platform::Log::Info(Platform::Format::Composite("Ranking {0}: rank {1} earns no reward", board.Type, rank));
        }
        // Applied with or without a tier, so the boards in the reply take effect before the next
        // poll.
        SetRankingInfos(FromWire(reply->infos()), false);
    }
}

bool DataMgrRanking::IsProgressRanking(int type)
{
    // A range test, so the progress kinds must stay together in the enum: a kind whose value falls
    // between these two counts as progress too.
    return type >= static_cast<int>(RankActivity::ProgressMainStage) &&
           type <= static_cast<int>(RankActivity::ProgressTraitStage);
}

bool DataMgrRanking::IsLoopTopRanking(int type) const
{
    // Without the common row no board counts as a loop board, and IsUnlockedRankingType then falls
    // through to its default.
    const Cfg::Global::CfgCommon* common = Common();
    return common && ListHolds(common->LoopRankActivityList, type);
}

bool DataMgrRanking::IsOnceTopRanking(int type) const
{
    const Cfg::Global::CfgCommon* common = Common();
    return common && ListHolds(common->OnceRankActivityList, type);
}

bool DataMgrRanking::IsUnlockedRankingType(int type) const
{
    // The loop list is asked first, so a board in both lists follows the loop unlock. A board in
    // neither list, as a progress board may be, counts as unlocked.
    if (IsLoopTopRanking(type))
    {
        return Unlocked(SystemUnLockType::LoopRankActivity);
    }
    if (IsOnceTopRanking(type))
    {
        return Unlocked(SystemUnLockType::OnceRankActivity);
    }
    return true;
}

void DataMgrRanking::OnRankingMgrHandleMessage(const SystemUnLockChange& message)
{
    // These two unlocks decide the flags that RequestRankingInfos sends, so the boards are fetched
    // at once instead of at the next poll.
    if (message.SystemUnLockType == SystemUnLockType::OnceRankActivity ||
        message.SystemUnLockType == SystemUnLockType::LoopRankActivity)
    {
        RequestRankingInfos(true).Forget();
    }
}

void DataMgrRanking::OnRankingMgrHandleMessage(const RankingScoreHandleEvent& message)
{
    const int type = static_cast<int>(message.Type);
    // The progress boards stand all the time: their totals go up whether or not an event lists them.
    if (IsProgressRanking(type) && message.FinalScore != 0 && Unlocked(SystemUnLockType::Ranking))
    {
        // The two maps live differently: progressRankingScores remembers the highest total queued
        // so far, while updatedRankingScores is emptied at each flush. After 40 was queued,
        // another 40 or a 35 is dropped and 41 is queued.
        std::uint64_t& sent = progressRankingScores[type];
        if (message.FinalScore > sent)
        {
            sent = message.FinalScore;
            std::uint64_t& waiting = updatedRankingScores[type];
            waiting = std::max(waiting, message.FinalScore);
        }
    }
    // Comes after the progress part, so those totals are queued even before the first board list
    // has arrived.
    if (!rankingInfos)
    {
        return;
    }
    for (RankingInfo& info : *rankingInfos)
    {
        if (info.Type != type || !IsUnlockedRankingType(type))
        {
            continue;
        }
        if (message.DeltaScore != 0)
        {
            info.RankScore += message.DeltaScore;
            updatedRankingScores[type] = std::max(updatedRankingScores[type], info.RankScore);
        }
        // A final score can raise a board but not lower it: with 500 stored, 400 is ignored and
        // 650 replaces it. The queue takes the board's new total, not the difference.
        if (message.FinalScore != 0 && info.RankScore < message.FinalScore)
        {
            info.RankScore = message.FinalScore;
            updatedRankingScores[type] = std::max(updatedRankingScores[type], info.RankScore);
        }
    }
}

void DataMgrRanking::OnRankingMgrHandleMessage(const PropsNumUpdateEvent& message)
{
    // Spending alone scores here: a gain or a change of 0 ends at this point, as does an event
    // without a props row.
    if (!message.Cfg || message.DeltaNum.Sign() >= 0)
    {
        return;
    }
    // Spending 250 gems arrives as -250 and leaves as a delta of 250 for DiamondScoreRank, in the
    // form of a RankingScoreHandleEvent, the kind that the other handler listens for. Props of
    // types not listed below score nothing.
    std::optional<RankActivity> kind;
    switch (message.Cfg->Type)
    {
        case Cfg::PropsType::Gem:
            kind = RankActivity::DiamondScoreRank;
            break;
        case Cfg::PropsType::OreCube:
            kind = RankActivity::ResearchScoreRank;
            break;
        case Cfg::PropsType::Crystal:
            kind = RankActivity::LeaderScoreRank;
            break;
        case Cfg::PropsType::TraitCoin:
            kind = RankActivity::TraitScoreRank;
            break;
        default:
            return;
    }
    // A spending beyond 64 bits counts as the most a score can hold.
    const auto spent = (-message.DeltaNum).TryToInt64();
    RankingScoreHandleEvent::Delta(*kind, spent ? static_cast<std::uint64_t>(*spent) : UINT64_MAX);
}

bool DataMgrRanking::IsTaskRankingTaskReceived(int type, int targetId) const
{
    const AccountData* data = Core().Data();
    return data && data->TotalRankingData && Holds(data->TotalRankingData->TopRankingGotTaskIds, type, targetId);
}

bool DataMgrRanking::IsTaskRankingRoundReceived(int type, int targetId) const
{
    // Round claims are kept by round index and task claims by target score, in separate maps, so a
    // target of 1 cannot be mistaken for round 1.
    const AccountData* data = Core().Data();
    return data && data->TotalRankingData && Holds(data->TotalRankingData->TopRankingGotRoundIds, type, targetId);
}

int DataMgrRanking::GetTopRankingCurTaskRoundIdx(int type) const
{
    const Cfg::Ranking::CfgTopRankingActivity* row = ActivityRow(type);
    if (!row)
    {
        return -1;
    }
    // The current round is the first with an unclaimed target or an unclaimed round reward. With
    // round 0 fully claimed and one target of round 1 open, the answer is 1. A round without
    // targets is passed over, since the test sits inside the loop over targets.
    for (std::size_t i = 0; i < row->TaskRewards.size(); ++i)
    {
        const int round = static_cast<int>(i);
        for (const auto& [target, items] : row->TaskRewards[i])
        {
            if (!IsTaskRankingTaskReceived(type, target) || !IsTaskRankingRoundReceived(type, round))
            {
                return round;
            }
        }
    }
    // With everything claimed the last round stays current. A row without rounds gives -1, which
    // GrantRankingTask refuses.
    return static_cast<int>(row->TaskRewards.size()) - 1;
}

void DataMgrRanking::GrantRankingTask(int type, int round, bool isRound, int claimId)
{
    const Cfg::Ranking::CfgTopRankingActivity* row = ActivityRow(type);
    AccountData* data = Core().Data();
    // TotalRankingData is dereferenced further down without a test, so callers must run
    // SetRankingInitialData first, as both do.
    if (!row || !data || round < 0)
    {
        return;
    }
    const auto index = static_cast<std::size_t>(round);
    const std::vector<Cfg::Item>* items = nullptr;
    // A round reward is found by the round index, and claimId is then what gets recorded. A task
    // reward is found by claimId, the target score that keys the map of its round.
    if (isRound)
    {
        items = index < row->TaskRoundRewards.size() ? &row->TaskRoundRewards[index] : nullptr;
    }
    else if (index < row->TaskRewards.size())
    {
        auto it = row->TaskRewards[index].find(claimId);
        items = it != row->TaskRewards[index].end() ? &it->second : nullptr;
    }
    if (!items)
    {
        Platform::Log::Error(Platform::Format::Composite("Ranking {0}: no {1} {2} in round {3}; nothing claimed", type,
                                                         isRound ? "round" : "target", claimId, round));
        return;
    }
    auto* props = Cfg::Global::TbProps::Instance();
    RewardList shown;
    PropsDeltaList grant;
    for (const Cfg::Item& item : *items)
    {
        const Cfg::Global::CfgProps* propsRow = props ? props->GetOrDefault(item.Id) : nullptr;
        if (!propsRow)
        {
            Platform::Log::Error(Platform::Format::Composite("Ranking {0}: no props row {1}; skipped", type, item.Id));
            continue;
        }
        Platform::BigInteger amount(item.Num);
        int grantId = item.Id;
        // For task rewards only: an item count of 2 at 50 gold a minute pays 2 * 60 * 50 = 6000
        // gold. In a round reward the idle-gold item is granted as it stands.
        if (!isRound && propsRow->Type == Cfg::PropsType::IdleGold)
        {
            // Hours of idle income, paid as gold: the idle-gold prop itself is never held.
            amount = amount * 60 * Core().Features().GetOfflineMinuteCoin();
            const std::optional<int> goldId = Core().FindPropsId(Cfg::PropsType::Gold, 0);
            // props cannot be null here, since propsRow was found through it.
            const Cfg::Global::CfgProps* goldRow = goldId ? props->GetOrDefault(*goldId) : nullptr;
            if (!goldRow)
            {
                Platform::Log::Error(Platform::Format::Composite("Ranking {0}: no gold row; idle gold skipped", type));
                continue;
            }
            // The granted id and the shown row switch to gold together, so the window shows what
            // is paid.
            grantId = *goldId;
            propsRow = goldRow;
        }
        shown.emplace_back(propsRow, amount);
        grant.emplace_back(grantId, std::move(amount));
    }
    Core().HandlePropsDeltaList(grant, isRound ? PropsDeltaType::Drop_RankingRound : PropsDeltaType::Drop_RankingTask);
    QueueRewards(std::move(shown));
    // Recorded before the dots are refreshed, because the refresh reads the claims; in the other
    // order the dot of the reward just claimed would stay lit.
    auto& claimed = isRound ? data->TotalRankingData->TopRankingGotRoundIds : data->TotalRankingData->TopRankingGotTaskIds;
    claimed[static_cast<RankActivity>(type)].push_back(claimId);
    RefreshTopRankingRedDots();
}

void DataMgrRanking::ReceiveRankingTaskTaskRewards(int type, int targetScore)
{
    SetRankingInitialData();
    if (IsTaskRankingTaskReceived(type, targetScore))
    {
        return;
    }
    // The target is looked up in the current round only: one that is not part of it finds no
    // items, and nothing is granted or recorded.
    GrantRankingTask(type, GetTopRankingCurTaskRoundIdx(type), false, targetScore);
}

void DataMgrRanking::ReceiveRankingRoundTaskRewards(int type, int targetIdx)
{
    SetRankingInitialData();
    const int round = GetTopRankingCurTaskRoundIdx(type);
    // Rounds are claimed in order, as any index but the current one is refused. After the last
    // claim the last round is still current, so the received test is what stops a second grant.
    if (IsTaskRankingRoundReceived(type, targetIdx) || targetIdx != round)
    {
        return;
    }
    GrantRankingTask(type, round, true, targetIdx);
}

void DataMgrRanking::RefreshTopRankingRedDots()
{
    RedDotMgr* dots = RedDotMgr::Instance();
    if (!rankingInfos || !dots)
    {
        return;
    }
    for (const RankingInfo& info : *rankingInfos)
    {
        const Cfg::Ranking::CfgTopRankingActivity* row = ActivityRow(info.Type);
        if (!row)
        {
            continue;
        }
        const std::string panel = RedDotMgr::GetTopRankingTaskPanelRedDotName(info.Type);
        // Nodes are made on first need, the panel before the dots that hang under it. A board that
        // is not in the loop list goes under the once group.
        if (!dots->HasRedDotNode(panel))
        {
            dots->AddRedDotNode(IsLoopTopRanking(info.Type) ? RedDotMgr::TopRankingLoop : RedDotMgr::TopRankingOnce,
                                panel);
        }
        // The rounds come from TaskRoundRewards, so targets in a round beyond its length get no
        // dots.
        for (std::size_t i = 0; i < row->TaskRoundRewards.size(); ++i)
        {
            const int round = static_cast<int>(i);
            const std::string roundDot = RedDotMgr::GetTopRankingRoundTaskRedDotName(info.Type, round);
            if (!dots->HasRedDotNode(roundDot))
            {
                dots->AddRedDotNode(panel, roundDot);
            }
            // Starts true, so a round without targets counts as reached and its dot shows until
            // the round is claimed.
            bool allReached = true;
            if (i < row->TaskRewards.size())
            {
                for (const auto& [target, items] : row->TaskRewards[i])
                {
                    const std::string taskDot = RedDotMgr::GetTopRankingTaskRedDotName(info.Type, target);
                    if (!dots->HasRedDotNode(taskDot))
                    {
                        dots->AddRedDotNode(panel, taskDot);
                    }
                    // Reset first and shown again only if due, so a dot lit by an earlier refresh
                    // goes out once its reward is claimed.
                    dots->ResetRedDotNode(taskDot);
                    // The test for 0 or less comes before the cast: a negative target would
                    // otherwise turn into a huge unsigned number that the score could hardly
                    // reach.
                    const bool reached = target <= 0 || info.RankScore >= static_cast<std::uint64_t>(target);
                    if (reached && !IsTaskRankingTaskReceived(info.Type, target))
                    {
                        dots->ShowRedDotNode(taskDot);
                    }
                    allReached = allReached && reached;
                }
            }
            dots->ResetRedDotNode(roundDot);
            // Asks whether the targets are reached, not whether they were claimed, so a round dot
            // can show beside open task dots.
            if (allReached && !IsTaskRankingRoundReceived(info.Type, round))
            {
                dots->ShowRedDotNode(roundDot);
            }
        }
    }
}

std::pair<const RankingInfo*, const RankingInfo*> DataMgrRanking::FirstTwoBoards(bool loop) const
{
    std::pair<const RankingInfo*, const RankingInfo*> found{nullptr, nullptr};
    if (!rankingInfos)
    {
        return found;
    }
    // The pointers lead into rankingInfos and hold only until the list is replaced, so they must
    // not be kept across a co_await or an update. The first match fills the first slot and the
    // next one the second, in list order; with a single match the second stays null.
    for (const RankingInfo& info : *rankingInfos)
    {
        if (!ActivityRow(info.Type) || (loop ? !IsLoopTopRanking(info.Type) : !IsOnceTopRanking(info.Type)))
        {
            continue;
        }
        (found.first ? found.second : found.first) = &info;
        if (found.second)
        {
            break;
        }
    }
    return found;
}

std::pair<const RankingInfo*, const RankingInfo*> DataMgrRanking::GetCurOnceTopRankingInfo() const
{
    return FirstTwoBoards(false);
}

std::pair<const RankingInfo*, const RankingInfo*> DataMgrRanking::GetCurLoopTopRankingInfo() const
{
    return FirstTwoBoards(true);
}

Platform::Task<DataMgrRanking::ServerDatasReply> DataMgrRanking::RequestServerDatas()
{
    // The temporary request lives until the awaited expression ends, which is as long as the
    // reference in Ask needs it.
    co_return co_await Ask<ProtoBuf::S2CGetServerData>(ProtoBuf::Msg_C2S_GetServerData, ProtoBuf::C2SGetServerData());
}

Platform::Task<DataMgrRanking::CodeRewardsReply> DataMgrRanking::RequestCodeRewards(std::string code)
{
    // The code is taken by value, because the coroutine still reads it for the log after the
    // await, when a caller's string could be gone.
    ProtoBuf::C2SExchangeCodeRewards request;
    request.set_code(code);
    CodeRewardsReply result =
        co_await Ask<ProtoBuf::S2CExchangeCodeRewards>(ProtoBuf::Msg_C2S_ExchangeCodeRewards, request);
    // A success code without a reply lands here too. It gets the general error text, as does an
    // error that the switch does not name.
    if (result.first != ProtoBuf::ErrorCode_None || !result.second)
    {
        int tip = CodeErrorTextId;
        switch (result.first)
        {
            case ProtoBuf::ErrorCode_CodeRewards_Used_Error:
                tip = CodeUsedTextId;
                break;
            case ProtoBuf::ErrorCode_CodeRewards_NumOver_Error:
                tip = CodeNumOverTextId;
                break;
            case ProtoBuf::ErrorCode_CodeRewards_TimeBefore_Error:
                tip = CodeTimeBeforeTextId;
                break;
            case ProtoBuf::ErrorCode_CodeRewards_TimeOut_Error:
                tip = CodeTimeOutTextId;
                break;
            default:
                break;
        }
        ShowCommonTipsEvent::SendEventMessage(tip);
        co_return result;
    }
    // The server has spent the code: an entry the game cannot read is logged and left out, the
    // rest is granted, never nothing for all.
    std::vector<std::pair<int, std::string>> rewards(result.second->rewards().begin(), result.second->rewards().end());
    // Sorted by props id, so the window and the grant have a fixed order whatever order the reply
    // yields its entries in.
    std::sort(rewards.begin(), rewards.end());
    auto* props = Cfg::Global::TbProps::Instance();
    RewardList shown;
    PropsDeltaList grant;
    for (const auto& [propsId, text] : rewards)
    {
        const Cfg::Global::CfgProps* row = props ? props->GetOrDefault(propsId) : nullptr;
        const Platform::BigInteger amount = BigIntegerFormatter::ParseAAFormat2BInt(text);
        // A zero amount may be meant or may come from a text that could not be read, so it is
        // accepted only when the text consists of zeros: "0" and "000" pass, while an empty text
        // or another text that parses to zero is skipped.
        const bool parsed = !text.empty() && (!amount.IsZero() || text.find_first_not_of('0') == std::string::npos);
        if (!row || !parsed)
        {
            Platform::Log::Error(Platform::Format::Composite("Code {0}: reward {1} \"{2}\" skipped: {3}", code,
                                                             propsId, text, !row ? "no props row" : "bad amount"));
            continue;
        }
        shown.emplace_back(row, amount);
        grant.emplace_back(propsId, amount);
    }
    Core().HandlePropsDeltaList(grant, PropsDeltaType::Drop_ExchangeCode);
    // Saved after the grant, so that the rewards of the spent code are part of what is written.
    Core().SaveData(false);
    QueueRewards(std::move(shown));
    co_return result;
}

}  // namespace Ostrand::Game
