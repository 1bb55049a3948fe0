#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>

#include "Packet.pb.h"
#include "Protocols.pb.h"
#include "ServerStore.h"

namespace Ostrand::Server
{

struct GameServerSettings
{
    ProtoBuf::ServerState State = ProtoBuf::ServerState_Opening;
    // Unix seconds; 0 keeps the opening time stored in the data directory (the first start).
    std::int64_t OpenTime = 0;
    // Largest player record an upload may store, in bytes of its text.
    std::size_t MaxRecordBytes = 2 * 1024 * 1024;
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

    GameServer(GameServerSettings settings, Clock clock = {});

    bool Open(const std::filesystem::path& dataDir, std::string* error);

    // `tokenFree` handlers run without a logged-in account (server state and login).
    void AddHandler(std::int32_t msgId, Handler handler, bool tokenFree = false);

    std::string HandlePacket(const std::string& body);

    ServerStore& Store() { return m_Store; }
    std::int64_t OpenTime() const { return m_OpenTime; }

private:
    struct Route
    {
        Handler Run;
        bool TokenFree = false;
    };

    void OnServerState(const ProtoBuf::C2SPacket& request, ProtoBuf::S2CPacket& reply);
    void OnLogin(const ProtoBuf::C2SPacket& request, ProtoBuf::S2CPacket& reply);
    void OnUploadData(const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply);
    void OnPropsCostUpdate(const ProtoBuf::C2SPacket& request, Account& account, ProtoBuf::S2CPacket& reply);
    void DatabaseError(const char* what, ProtoBuf::S2CPacket& reply);

    std::string NewSecret();
    std::string NewGuid();

    GameServerSettings m_Settings;
    Clock m_Clock;
    ServerStore m_Store;
    std::int64_t m_OpenTime = 0;
    std::map<std::int32_t, Route> m_Routes;
    std::random_device m_Random;
    std::mutex m_Mutex;
};

}  // namespace Ostrand::Server
