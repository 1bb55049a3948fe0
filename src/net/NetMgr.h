#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/NetPresenter.h"
#include "net/NetRequestOperation.h"
#include "net/NetTransport.h"
#include "net/PacketTypeRegistry.h"
#include "platform/ObjectPool.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/SingletonRegistry.h"
#include "platform/Task.h"

namespace Ostrand::Game
{

struct NetSettings
{
    // URL of the game server (the common settings table's official address).
    std::string ServiceAddress;
    // Longest wait for one exchange; a stalled one counts as failed and is tried again.
    double RequestTimeoutSeconds = 15.0;
    std::string AppVersion;
};

// What NetMgr uses of the platform; the start-up wiring fills it, tests use fakes.
struct NetServices
{
    INetTransport* Transport = nullptr;
    INetPresenter* Presenter = nullptr;
    std::function<std::string()> NewGuid;     // 36-character lower-case GUID text; own source if unset
    std::function<double()> Realtime;         // monotonic seconds
    std::function<std::string()> DeviceUId;   // the device's unique identifier
    std::function<std::string()> StoredAuth;  // the credential stored under "AuthKey", or empty
};

// The server refused the login itself (a credential it does not know, or a device id without the
// credential its account needs): sending the same login again cannot pass.
class LoginRefusedError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The one way to the game server: requests are queued and sent strictly one at a time, in order,
// each with up to two further attempts after a failed exchange.
class NetMgr : public Platform::ServiceSingleton<NetMgr>
{
public:
    // The create parameter of the service singleton.
    struct Setup
    {
        NetSettings Settings;
        NetServices Services;
    };

    static constexpr int RetryCount = 2;
    static constexpr int PoolCapacity = 10;
    static constexpr std::size_t PoolMaxKept = 10000;

    NetMgr() = default;
    NetMgr(NetSettings settings, NetServices services);
    ~NetMgr() override;

    // Singleton hooks: creation takes a `Setup` (when given), reads the address and builds the reply
    // type registry; the per-frame hook is the pump.
    void OnCreate(const std::any& createParam = {}) override;
    void OnUpdate() override;
    void OnDestroy() override {}

    template <class T>
    std::shared_ptr<NetRequestOperation<T>> Request(ProtoBuf::Msg msg, const google::protobuf::Message& data);

    // The pump switch: while off no queued request is started (one in flight still completes).
    bool enable = true;
    void Swtich(bool on) { enable = on; }

    const std::string& Token() const { return m_Token; }
    void SetToken(std::string token) { m_Token = std::move(token); }
    const std::string& ServiceAddress() const { return m_ServiceAddress; }
    void SetServiceAddress(std::string address) { m_ServiceAddress = std::move(address); }
    const NetSettings& Settings() const { return m_Settings; }
    // The dialogs and switches of the game-server flows (also the record upload's); none in bare tests.
    INetPresenter* Presenter() const { return m_Services.Presenter; }

    const google::protobuf::Descriptor* GetServerToClientPacketType(std::int32_t id) const
    {
        return m_Registry.GetServerToClientPacketType(id);
    }
    template <class T>
    std::unique_ptr<T> Convert2ProtoData(std::int32_t msgId, const std::string& data,
                                         std::string* error = nullptr) const
    {
        return m_Registry.Convert2ProtoData<T>(msgId, data, error);
    }

    std::size_t QueuedCount() const { return m_Requests.size(); }

    std::shared_ptr<NetRequestOperation<ProtoBuf::S2CLogin>> RequestLogin(bool defaultAuth, int serverId);
    // Logs in; after a failed request shows the network dialog (20101/20102) and, once confirmed,
    // tries again while `untilSuccuss`, else ends with none. A login the server refuses with a
    // parameter error is not the network's fault and no retry passes: it fails with
    // LoginRefusedError, without the network dialog.
    Platform::Task<std::shared_ptr<ProtoBuf::S2CLogin>> Login(bool defaultAuth, int serverId,
                                                              bool untilSuccuss);
    // None when the request failed or the server answered with an error code.
    Platform::Task<std::shared_ptr<ProtoBuf::S2CServerState>> RequestServerState();
    // A plain GET of `url`; calls `onOver` with the HTTP status code (0 when no response came) and the
    // body text once the exchange is over. Start it on a routine host.
    Platform::Routine RequestUrl(std::string url, std::function<void(std::int64_t, std::string)> onOver);

private:
    void OnRequestCompleted(NetRequestOperationBase& operation);
    NetRequestOperationBase::Context MakeContext() const;
    bool PassesTokenGate(ProtoBuf::Msg msg) const;
    static void LogRequestSend(std::int32_t msg, const std::string& guid,
                               const google::protobuf::Message& data);

    NetSettings m_Settings;
    NetServices m_Services;
    std::string m_ServiceAddress;
    std::string m_Token;
    PacketTypeRegistry m_Registry;
    Platform::Random m_GuidRandom;
    std::list<std::shared_ptr<NetRequestOperationBase>> m_Requests;
    std::vector<std::shared_ptr<NetRequestOperationBase>> m_Finishing;
    Platform::ObjectPool<std::unique_ptr<ProtoBuf::C2SPacket>> m_C2sPacketPool{
        {[] { return std::make_unique<ProtoBuf::C2SPacket>(); },
         {},
         [](auto& packet) { packet->Clear(); },
         {}},
        PoolCapacity,
        PoolMaxKept};
    Platform::ObjectPool<std::unique_ptr<ProtoBuf::S2CPacket>> m_S2cPacketPool{
        {[] { return std::make_unique<ProtoBuf::S2CPacket>(); },
         {},
         [](auto& packet) { packet->Clear(); },
         {}},
        PoolCapacity,
        PoolMaxKept};
};

template <class T>
std::shared_ptr<NetRequestOperation<T>> NetMgr::Request(ProtoBuf::Msg msg,
                                                        const google::protobuf::Message& data)
{
    if (!PassesTokenGate(msg))
    {
        return std::make_shared<NetRequestOperation<T>>();
    }
    auto c2s = m_C2sPacketPool.Take();
    c2s->set_guid(m_Services.NewGuid ? m_Services.NewGuid() : std::string());
    c2s->set_msgid(msg);
    c2s->set_data(data.SerializeAsString());
    c2s->set_token(m_Token);
    LogRequestSend(msg, c2s->guid(), data);
    const PacketTypeRegistry* registry = &m_Registry;
    auto operation = std::make_shared<NetRequestOperation<T>>(
        m_ServiceAddress, std::move(c2s), m_S2cPacketPool.Take(),
        [registry](std::int32_t msgId, const std::string& bytes, std::string* error)
        { return registry->Convert2ProtoData<T>(msgId, bytes, error); },
        [this](NetRequestOperationBase& op) { OnRequestCompleted(op); }, RetryCount);
    m_Requests.push_back(operation);
    return operation;
}

}  // namespace Ostrand::Game
