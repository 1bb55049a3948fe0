/*
 * Carries a store purchase from server order to delivered goods, and picks up paid orders left
 * over from earlier. A purchase first runs or joins the check of older orders, then requests an
 * order, hands it to the publisher's SDK and polls the server for its state. Both the purchase and
 * the check deliver through CheckOrderReward, which grants the goods, saves them with a mark in
 * one write and only then reports the order finished. The marks outlive the process and turn a
 * repeated delivery into a mere finish, while m_PayRunning, m_RunningCheck and m_Delivering keep
 * overlapping coroutines apart.
 */
#include "liveops/DataMgrIap.h"

#include <memory>

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "Protocols.pb.h"
#include "config/purchase/CfgShopItem.h"
#include "core/data/LocalDataMgr.h"
#include "core/util/TimeHelper.h"
#include "liveops/GoodsMgr.h"
#include "net/NetMgr.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "sdk/SdkMgr.h"

namespace Ostrand::Game
{

namespace
{

// Sets a flag for the life of a coroutine frame, also when it ends by an exception or is destroyed. The
// flag is shared: a purchase still waiting when the game shuts down is destroyed after its owner.
class FlagScope
{
public:
    explicit FlagScope(std::shared_ptr<bool> flag) : m_Flag(std::move(flag)) { *m_Flag = true; }
    ~FlagScope() { *m_Flag = false; }
    // A copy's destructor would clear the flag while the first scope still holds it.
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    std::shared_ptr<bool> m_Flag;
};

// Both masks of iapPay default to an empty function, and calling an empty std::function throws,
// hence the test.
void Run(const DataMgrIap::Mask& mask)
{
    if (mask)
    {
        mask();
    }
}

// Takes the request by reference although it is a coroutine: each caller awaits it at once, so the
// message in the caller's frame outlives the call. A missing NetMgr gives an error code with a
// null reply, which callers handle like a failed request.
template <class T>
Platform::Task<DataMgrIap::Reply<T>> Send(ProtoBuf::Msg msg, const google::protobuf::Message& request)
{
    NetMgr* net = NetMgr::Instance();
    if (!net)
    {
        co_return DataMgrIap::Reply<T>{ProtoBuf::ErrorCode_RequestError, nullptr};
    }
    // Held in a local so that it is still there for Result() after the await.
    auto operation = net->Request<T>(msg, request);
    co_await *operation;
    co_return operation->Result();
}

std::string StateName(ProtoBuf::OrderState state)
{
    return ProtoBuf::OrderState_Name(state);
}

}  // namespace

void DataMgrIap::tqSdkCheckBill()
{
    // Empty on purpose: paid orders are confirmed by the game server (loginCheckIap), so there is
    // no failed publisher bill to re-check on the device.
}

Platform::Task<DataMgrIap::Reply<ProtoBuf::S2CPayOrder>> DataMgrIap::RequestOrder(int shopId)
{
    ProtoBuf::C2SPayOrder request;
    request.set_shopitemid(shopId);
    co_return co_await Send<ProtoBuf::S2CPayOrder>(ProtoBuf::Msg_C2S_PayOrder, request);
}

Platform::Task<DataMgrIap::Reply<ProtoBuf::S2CPayStatusCheck>> DataMgrIap::RequestPayCheck(std::string orderId)
{
    ProtoBuf::C2SPayStatusCheck request;
    request.set_orderid(std::move(orderId));
    co_return co_await Send<ProtoBuf::S2CPayStatusCheck>(ProtoBuf::Msg_C2S_PayStatusCheck, request);
}

Platform::Task<DataMgrIap::Reply<ProtoBuf::S2CPayOrderFinish>> DataMgrIap::RequestPayFinish(
    std::vector<std::string> orderIds)
{
    ProtoBuf::C2SPayOrderFinish request;
    for (std::string& id : orderIds)
    {
        request.add_orderids(std::move(id));
    }
    co_return co_await Send<ProtoBuf::S2CPayOrderFinish>(ProtoBuf::Msg_C2S_PayOrderFinish, request);
}

Platform::Task<DataMgrIap::Reply<ProtoBuf::S2CPayAllUnfinishedOrdersGet>> DataMgrIap::RequestPayCheckAllUnfinished()
{
    ProtoBuf::C2SPayAllUnfinishedOrdersGet request;
    co_return co_await Send<ProtoBuf::S2CPayAllUnfinishedOrdersGet>(ProtoBuf::Msg_C2S_PayAllUnfinishedOrdersGet,
                                                                    request);
}

Platform::Task<bool> DataMgrIap::iapPay(int shopId, Mask showMask, Mask hideMask)
{
    // No co_await stands between this test and the FlagScope below, so a second purchase cannot
    // slip in between them.
    if (*m_PayRunning)
    {
        Platform::Log::Warning(Platform::Format::Composite("iapPay {0}: another purchase is running", shopId));
        co_return false;
    }
    FlagScope running(m_PayRunning);
    Run(showMask);
    // Calls JoinOrRunCheck and not loginCheckIap: with m_PayRunning already set, loginCheckIap
    // would wait for this very purchase to end.
    if (co_await JoinOrRunCheck())
    {
        // Goods of an older paid order were delivered now: they are this purchase's outcome.
        Run(hideMask);
        co_return true;
    }
    const auto replyResult = co_await RequestOrder(shopId);
    const ProtoBuf::ErrorCode code = replyResult.first;
    const auto& reply = replyResult.second;
    if (code != ProtoBuf::ErrorCode_None || !reply)
    {
        Platform::Log::Error(Platform::Format::Composite("iapPay {0}: no order, error {1}", shopId,
                                                         static_cast<int>(code)));
        Run(hideMask);
        co_return false;
    }
    // The mask is down while the SDK's payment runs and comes back for the polling below.
    Run(hideMask);
    // A copy, used across the awaits below and passed on to CheckOrderReward.
    const ProtoBuf::PayOrderInfo order = reply->info();
    std::string serverId;
    std::string uid;
    if (const auto& login = Core().LoginData)
    {
        serverId = std::to_string(login->serverid());
        uid = std::to_string(login->uid());
    }
    Platform::CompletionSource<bool> paid;
    if (SdkMgr* sdk = SdkMgr::Instance())
    {
        // The callback holds its own copy of the completion source, which shares its state with
        // the one awaited below, so the answer may come at any later time.
        sdk->tqSdkPay(serverId, uid, order.orderid(), order.sku(), order.params(),
                      [paid](bool success, const std::vector<std::string>&) mutable { paid.TrySetResult(success); });
    }
    else
    {
        // Without an SDK the wait must still end. The order is then polled like any other and
        // normally comes back as not paid.
        paid.TrySetResult(false);
    }
    // The publisher's answer decides nothing: the server's state of the order does.
    co_await paid;
    Run(showMask);
    const bool delivered = co_await CheckOrderReward(order, false);
    Run(hideMask);
    co_return delivered;
}

Platform::Task<bool> DataMgrIap::loginCheckIap()
{
    // A purchase past its own check is polling or delivering its order; checking beside it could
    // deliver that order twice, so the check waits for it.
    if (*m_PayRunning && !m_RunningCheck)
    {
        // Wakes in two cases: the purchase has ended, or a check has started that can be joined.
        // Without the second, a login check would sit through a whole purchase although a result
        // was there to share.
        co_await Platform::WaitUntil([this] { return !*m_PayRunning || m_RunningCheck.has_value(); });
    }
    co_return co_await JoinOrRunCheck();
}

// Lets callers that overlap share one RunCheck and its result. The first caller stores a
// completion source in m_RunningCheck and does the work; later ones await a copy of it.
Platform::Task<bool> DataMgrIap::JoinOrRunCheck()
{
    if (m_RunningCheck)
    {
        // Copied before the await because the running check resets the member before it completes
        // the source.
        Platform::CompletionSource<bool> running = *m_RunningCheck;
        co_return co_await running;
    }
    Platform::CompletionSource<bool> done;
    m_RunningCheck = done;
    bool granted = false;
    try
    {
        granted = co_await RunCheck();
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error(std::string("loginCheckIap: ") + e.what());
        // An exception becomes a plain false, so the lines below are still reached; otherwise
        // m_RunningCheck would stay set and each later caller would wait on it without end.
        granted = false;
    }
    // Reset before the result is set, so whoever wakes from it finds no check running and can
    // start a new one.
    m_RunningCheck.reset();
    done.TrySetResult(granted);
    co_return granted;
}

Platform::Task<bool> DataMgrIap::RunCheck()
{
    // Orders delivered here before a kill, or whose finish failed: finished now, never granted again.
    const std::vector<std::string> marked = DeliveredOrders();
    // Iterates over a copy, since FinishDelivered removes marks from the stored list as it goes.
    // Its result is not needed here: a mark that stays is seen again below.
    for (const std::string& id : marked)
    {
        co_await FinishDelivered(id, false);
    }
    const auto replyResult = co_await RequestPayCheckAllUnfinished();
    const ProtoBuf::ErrorCode code = replyResult.first;
    const auto& reply = replyResult.second;
    if (code != ProtoBuf::ErrorCode_None || !reply)
    {
        co_return false;
    }
    int granted = 0;
    // Read again after the finishing round. With A and B marked and only A finished, this holds B;
    // if the server then lists B and C, B is skipped and C is delivered.
    const std::vector<std::string> stillMarked = DeliveredOrders();
    for (const ProtoBuf::PayOrderInfo& order : reply->orders())
    {
        if (order.orderid().empty())
        {
            continue;
        }
        if (std::find(stillMarked.begin(), stillMarked.end(), order.orderid()) != stillMarked.end())
        {
            continue;
        }
        // The flag stays true until one order has been granted. If the first of three orders fails
        // and the second is delivered, the calls get true, true, false.
        if (co_await CheckOrderReward(order, granted == 0))
        {
            ++granted;
        }
    }
    co_return granted > 0;
}

// Drops the mark only when the server is known to have the order finished. Failure at an earlier
// step leaves the mark in place, so the next RunCheck tries again.
Platform::Task<bool> DataMgrIap::FinishDelivered(std::string orderId, bool knownPaid)
{
    // Stays Paid when the caller has just seen that state, which saves one request.
    ProtoBuf::OrderState state = ProtoBuf::OrderState_Paid;
    if (!knownPaid)
    {
        const auto replyResult = co_await RequestPayCheck(orderId);
        if (replyResult.first != ProtoBuf::ErrorCode_None || !replyResult.second)
        {
            co_return false;
        }
        state = replyResult.second->state();
    }
    // A state of Finished skips this request and goes straight to dropping the mark. That happens
    // when an earlier finish reached the server but its reply was lost.
    if (state == ProtoBuf::OrderState_Paid)
    {
        std::vector<std::string> ids;
        ids.push_back(orderId);
        const auto finished = co_await RequestPayFinish(std::move(ids));
        if (finished.first != ProtoBuf::ErrorCode_None)
        {
            Platform::Log::Warning("Delivered order " + orderId + " is not finished yet");
            co_return false;
        }
    }
    else if (state != ProtoBuf::OrderState_Finished)
    {
        // Only a paid order is ever marked; any other state is the server's to explain.
        Platform::Log::Error("Delivered order " + orderId + " is " + StateName(state) +
                             " on the server; its mark stays");
        co_return false;
    }
    Platform::Log::Info("Delivered order " + orderId + " finished");
    SetDelivered(orderId, false, true);
    co_return true;
}

// Grants at most once per order: m_Delivering stops a second coroutine in this process, and the
// stored marks stop a repeat after a restart. Returns true only if this call granted the goods, so
// an order that was merely finished gives false.
Platform::Task<bool> DataMgrIap::CheckOrderReward(ProtoBuf::PayOrderInfo orderInfo, bool isUseSafePop)
{
    const std::string orderId = orderInfo.orderid();
    if (m_Delivering.contains(orderId))
    {
        Platform::Log::Warning("CheckOrderReward " + orderId + ": already being delivered");
        co_return false;
    }
    m_Delivering.insert(orderId);
    bool delivered = false;
    try
    {
        const ProtoBuf::OrderState state = co_await CheckOrder(orderId, CheckOrderTries, CheckOrderPeriod);
        auto* table = Cfg::Purchase::TbShopItem::Instance();
        const Cfg::Purchase::CfgShopItem* item = table ? table->GetOrDefault(orderInfo.shopitemid()) : nullptr;
        // Read after the polling, which can take many seconds, so that the marks are current when
        // the choice below is made.
        const std::vector<std::string> marked = DeliveredOrders();
        if (state != ProtoBuf::OrderState_Paid)
        {
            Platform::Log::Info("CheckOrderReward " + orderId + ": " + StateName(state) + ", nothing granted");
        }
        else if (std::find(marked.begin(), marked.end(), orderId) != marked.end())
        {
            Platform::Log::Warning("CheckOrderReward " + orderId + ": delivered before, only finished now");
            co_await FinishDelivered(orderId, true);
        }
        else if (!item)
        {
            // Left paid on the server, so the goods come once the shop row is back.
            Platform::Log::Error(Platform::Format::Composite(
                "CheckOrderReward {0}: no shop item {1}; the order stays unfinished", orderId,
                orderInfo.shopitemid()));
        }
        else if (GoodsMgr* goods = GoodsMgr::Instance(); !goods)
        {
            Platform::Log::Error("CheckOrderReward " + orderId + ": no goods manager; the order stays unfinished");
        }
        else
        {
            // From here to WriteRecordAndMarks there must be no co_await: a save in between could
            // store the goods without their mark, and the next check would grant them again.
            goods->RecordItem(*item, isUseSafePop);
            // The goods and the mark reach the device in one write before the server hears of it.
            SetDelivered(orderId, true, false);
            WriteRecordAndMarks();
            // Set before the finish request: the goods are already stored, so an exception or a
            // refusal there must not turn the result into false.
            delivered = true;
            co_await FinishDelivered(orderId, true);
        }
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("CheckOrderReward " + orderId + ": " + e.what());
    }
    // Reached after an exception too, because the catch above does not rethrow. An id left in the
    // set would block this order until the manager is gone.
    m_Delivering.erase(orderId);
    co_return delivered;
}

// An error reply or any other state uses up one try, while an exception ends the polling at once
// with None.
Platform::Task<ProtoBuf::OrderState> DataMgrIap::CheckOrder(std::string orderId, int maxCnt, int delayTime)
{
    try
    {
        for (int tries = 0; tries <= maxCnt; ++tries)
        {
            const std::int64_t start = TimeHelper::GetTimeStamp();
            const auto replyResult = co_await RequestPayCheck(orderId);
            const ProtoBuf::ErrorCode code = replyResult.first;
            const auto& reply = replyResult.second;
            if (code == ProtoBuf::ErrorCode_None && reply &&
                (reply->state() == ProtoBuf::OrderState_Paid || reply->state() == ProtoBuf::OrderState_Finished))
            {
                co_return reply->state();
            }
            // Only the rest of the period is waited. With delayTime 3, a reply after 1 second
            // leaves 2 to wait; one after 5 seconds gives -2 and the next try starts immediately.
            const std::int64_t rest = delayTime - (TimeHelper::GetTimeStamp() - start);
            if (rest > 0)
            {
                co_await Platform::Delay(static_cast<double>(rest));
            }
        }
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error("CheckOrder " + orderId + ": " + e.what());
    }
    co_return ProtoBuf::OrderState_None;
}

std::vector<std::string> DataMgrIap::DeliveredOrders() const
{
    const LocalDataMgr* local = LocalDataMgr::Instance();
    const AccountData* data = Core().Data();
    if (!local || !data)
    {
        return {};
    }
    const std::string text = local->GetString(DeliveredOrdersKey(data->UId), "", true);
    if (text.empty())
    {
        return {};
    }
    // With exceptions switched off, broken text parses to a discarded value, which is no array and
    // so ends in the branch below.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::string> ids;
    if (!parsed.is_array())
    {
        Platform::Log::Error("The delivered-order marks do not read; they are ignored");
        return ids;
    }
    for (const auto& id : parsed)
    {
        if (id.is_string())
        {
            ids.push_back(id.get<std::string>());
        }
    }
    return ids;
}

// Rewrites the whole list of marks for the current account. With write false the change is not yet
// saved, and the caller has to follow with a save.
void DataMgrIap::SetDelivered(const std::string& orderId, bool delivered, bool write)
{
    LocalDataMgr* local = LocalDataMgr::Instance();
    const AccountData* data = Core().Data();
    if (!local || !data)
    {
        return;
    }
    std::vector<std::string> ids = DeliveredOrders();
    // Removing the id first keeps it unique: marking A in the list A, B gives B, A.
    std::erase(ids, orderId);
    if (delivered)
    {
        ids.push_back(orderId);
    }
    const std::string key = DeliveredOrdersKey(data->UId);
    if (ids.empty())
    {
        local->DeleteKey(key, true);
    }
    else
    {
        local->SetString(key, nlohmann::json(ids).dump(), true);
    }
    if (write)
    {
        local->SaveGlobalDataNow();
    }
}

// Must run after SetDelivered has put in the new mark, or the record would be stored without it.
void DataMgrIap::WriteRecordAndMarks()
{
    // The record text goes into the global scope beside the marks; the scope is one store write.
    Core().SyncData();
    if (LocalDataMgr* local = LocalDataMgr::Instance())
    {
        local->SaveGlobalDataNow();
    }
}

}  // namespace Ostrand::Game
