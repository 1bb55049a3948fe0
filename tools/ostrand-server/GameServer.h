#pragma once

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

// Masks or unmasks bytes in place: byte i XOR the low 8 bits of token character i mod length.
void MaskWithToken(std::string& data, const std::string& token);

}  // namespace Ostrand::Server
