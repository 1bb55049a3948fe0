#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>

#include "Packet.pb.h"
#include "Protocols.pb.h"
#include "ServerStore.h"
#include "ShopCatalog.h"

namespace Ostrand::Server
{

// When the publisher's paid notice for an order arrives, simulated at its status checks.
enum class PayMode
{
    FirstCheck,   // paid at its first status check (local play)
    AfterChecks,  // paid at the status check after PayAfterChecks ones
    Never,        // never by itself; the test admin call may still mark it paid
};

struct GameServerSettings
{
    ProtoBuf::ServerState State = ProtoBuf::ServerState_Opening;
    // Unix seconds; 0 keeps the opening time stored in the data directory (the first start).
    std::int64_t OpenTime = 0;
    // Largest player record an upload may store, in bytes of its text.
    std::size_t MaxRecordBytes = 2 * 1024 * 1024;
    PayMode Pay = PayMode::FirstCheck;
    int PayAfterChecks = 0;
    // Test-only: answers the admin messages (AdminMarkPaidMsg) without a token.
    bool TestAdmin = false;
    // Test-only fault: the first request of this message id is applied and its reply dropped.
    std::int32_t DropReplyOnce = 0;
    // Seconds the server's clock runs ahead of the system's from the start (runs that cross days);
    // the admin shift adds to it.
    std::int64_t ClockShift = 0;
};

// Longest texts a request may carry; anything longer is refused before it reaches the database.
struct TextLimits
{
    static constexpr std::size_t Guid = 64;
    static constexpr std::size_t Token = 64;
    static constexpr std::size_t DeviceUId = 128;
    static constexpr std::size_t Version = 64;
    static constexpr std::size_t Auth = 64;
    static constexpr std::size_t Code = 64;
    static constexpr std::size_t CostEvent = 128;
    static constexpr std::size_t CostAmount = 1024;
};

// The protocol side of the loopback game server: one serialised C2SPacket in, one serialised
// S2CPacket out. Requests are dispatched by message id; later subsystems add their handlers to
// the table. Safe to call from several HTTP worker threads.
class GameServer
{
public:
    using Clock = std::function<std::int64_t()>;  // unix seconds
    // Fills `reply` (its Data, or its Error) for a request whose token has been checked.
    using Handler =
        std::function<void(const ProtoBuf::C2SPacket& request, Account* account, ProtoBuf::S2CPacket& reply)>;

    // A resend of the login that created an account is still answered as its owner this long after.
    static constexpr std::int64_t CreateRetrySeconds = 600;

    // Test admin: the request's Data is an order id (none: every UnPaid order); an UnPaid order
    // becomes Paid, as the publisher's notice would make it.
    static constexpr std::int32_t AdminMarkPaidMsg = 90600;
    // Test admin: the request's Data is a signed number of seconds (decimal text) the server's clock
    // moves by from then on; the reply's Data is the new server time.
    static constexpr std::int32_t AdminShiftClockMsg = 90700;
    // Longest order id a request may name.
    static constexpr std::size_t MaxOrderIdBytes = 64;
    // Most order ids one finish request may name.
    static constexpr int MaxFinishIds = 32;
    // Test admin: the request's Data is a MailData to post; the packet's token names the one
    // account it is for (none: every account). The answer's Data is the mail's id.
    static constexpr std::int32_t AdminPostMailMsg = 90801;
    // Most mail ids one mail-state request may name.
    static constexpr int MaxMailIds = 100;

    GameServer(GameServerSettings settings, Clock clock = {});

    // The offers orders are made for; without them every order is refused.
    void SetCatalog(ShopCatalog catalog) { m_Catalog = std::move(catalog); }

    // HandlePacket, or none when the reply-drop fault takes this request's reply.
    std::optional<std::string> Answer(const std::string& body);

    bool Open(const std::filesystem::path& dataDir, std::string* error);

    // `tokenFree` handlers run without a logged-in account (server state and login).
    void AddHandler(std::int32_t msgId, Handler handler, bool tokenFree = false);

    std::string HandlePacket(const std::string& body);

    ServerStore& Store() { return m_Store; }
    // The server clock now, unix seconds (moved by the test admin's clock shift).
    std::int64_t Now() const { return m_Clock(); }
    std::int64_t OpenTime() const { return m_OpenTime; }

private:
    struct Route
    {
        Handler Run;
        bool TokenFree = false;
    };

    std::string Handle(const std::string& body, bool& dropReply);
    void OnServerState(const ProtoBuf::C2SPacket& request, ProtoBuf::S2CPacket& reply);
    void OnLogin(const ProtoBuf::C2SPacket& request, ProtoBuf::S2CPacket& reply);
    void OnUploadData(const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply);
    void OnPropsCostUpdate(const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply);
    void OnPayOrder(const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply);
    void OnPayStatusCheck(const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply);
    void OnPayOrderFinish(const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply);
    void OnPayAllUnfinished(const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply);
    void OnAdminMarkPaid(const ProtoBuf::C2SPacket& request, ProtoBuf::S2CPacket& reply);
    void OnAdminShiftClock(const ProtoBuf::C2SPacket& request, ProtoBuf::S2CPacket& reply);
    void DatabaseError(const char* what, ProtoBuf::S2CPacket& reply);
    // Server mails (MailHandler.cpp).
    void AddMailHandlers();
    bool FillLoginMails(const Account& account, std::int64_t now, ProtoBuf::LoginData& data);
    void OnOpMailDatas(const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply);
    void OnAdminPostMail(const ProtoBuf::C2SPacket& request, ProtoBuf::S2CPacket& reply);

    std::string NewSecret();
    std::string NewGuid();

    GameServerSettings m_Settings;
    Clock m_Clock;
    std::int64_t m_ClockShift = 0;
    ServerStore m_Store;
    std::int64_t m_OpenTime = 0;
    std::map<std::int32_t, Route> m_Routes;
    ShopCatalog m_Catalog;
    bool m_DropDone = false;
    std::random_device m_Random;
    std::mutex m_Mutex;
};

}  // namespace Ostrand::Server
