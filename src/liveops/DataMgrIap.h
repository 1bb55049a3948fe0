#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/data/DataMgrFamily.h"
#include "platform/Task.h"

namespace ProtoBuf
{
class PayOrderInfo;
class S2CPayOrder;
class S2CPayStatusCheck;
class S2CPayOrderFinish;
class S2CPayAllUnfinishedOrdersGet;
enum ErrorCode : int;
enum OrderState : int;
}  // namespace ProtoBuf

namespace Ostrand::Game
{

// Store payments through orders the game server creates and confirms: an item sold for money is
// granted only once its order is paid, and exactly once. A part of DataMgr.
//
// Delivery writes the grant and a "delivered" mark of the order (a device entry beside the record)
// in one write before the order is finished on the server, so a kill at any step leaves either an
// undelivered paid order (delivered at the next check) or a marked one (finished without a second
// grant). One order flow runs at a time.
class DataMgrIap : public DataMgrFamily
{
public:
    using Mask = std::function<void()>;
    template <class T>
    using Reply = std::pair<ProtoBuf::ErrorCode, std::shared_ptr<T>>;

    // Status polling: tries after the first, seconds per try.
    static constexpr int CheckOrderTries = 3;
    static constexpr int CheckOrderPeriod = 3;

    // The re-check of failed publisher bills; nothing to re-check in this game.
    void tqSdkCheckBill();

    // Buys one shop item for money; true when goods were delivered (older paid orders delivered
    // now count as the outcome, and no new order is made). False at once, with no order, while
    // another purchase runs.
    Platform::Task<bool> iapPay(int shopId, Mask showMask = {}, Mask hideMask = {});
    // Delivers every paid but undelivered order and finishes the ones already delivered; true when
    // at least one was granted. Joins a check that is running.
    Platform::Task<bool> loginCheckIap();
    // Confirms and delivers one order.
    Platform::Task<bool> CheckOrderReward(ProtoBuf::PayOrderInfo orderInfo, bool isUseSafePop);
    // Polls one order: maxCnt + 1 tries, each padded to delayTime seconds; None when it never was
    // Paid or Finished.
    Platform::Task<ProtoBuf::OrderState> CheckOrder(std::string orderId, int maxCnt, int delayTime);

    Platform::Task<Reply<ProtoBuf::S2CPayOrder>> RequestOrder(int shopId);
    Platform::Task<Reply<ProtoBuf::S2CPayStatusCheck>> RequestPayCheck(std::string orderId);
    Platform::Task<Reply<ProtoBuf::S2CPayOrderFinish>> RequestPayFinish(std::vector<std::string> orderIds);
    // The account's unfinished (paid) orders, oldest first.
    Platform::Task<Reply<ProtoBuf::S2CPayAllUnfinishedOrdersGet>> RequestPayCheckAllUnfinished();

    // Orders delivered on this device and not yet known finished.
    std::vector<std::string> DeliveredOrders() const;
    bool IsIapPayRunning() const { return *m_PayRunning; }
    bool IsLoginCheckRunning() const { return m_RunningCheck.has_value(); }

    // The device-store key of the delivered-order marks of a player.
    static std::string DeliveredOrdersKey(int uid) { return "IapDelivered_" + std::to_string(uid); }

private:
    Platform::Task<bool> JoinOrRunCheck();
    Platform::Task<bool> RunCheck();
    // Finishes a delivered order on the server and drops its mark; false when it is still open.
    // Unless it was just seen Paid, its state is asked for first.
    Platform::Task<bool> FinishDelivered(std::string orderId, bool knownPaid);
    // A new mark is written only together with the record (WriteRecordAndMarks).
    void SetDelivered(const std::string& orderId, bool delivered, bool write);
    // The record and the marks together, now.
    void WriteRecordAndMarks();

    std::shared_ptr<bool> m_PayRunning = std::make_shared<bool>(false);
    std::optional<Platform::CompletionSource<bool>> m_RunningCheck;
    std::set<std::string> m_Delivering;
};

}  // namespace Ostrand::Game
