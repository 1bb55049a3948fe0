// Reply envelopes from the game server are untrusted: parsing, reply conversion and the log
// rendering must never crash on them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Packet.pb.h"
#include "Protocols.pb.h"
#include "net/NetMgr.h"
#include "net/PacketTypeRegistry.h"
#include "net/ProtoLogJson.h"
#include "platform/Log.h"

namespace
{

// Tries to read the packet's payload as T. An empty result is an accepted outcome and is skipped;
// a converted reply is rendered for the log and serialized again, with both results dropped.
template <class T>
void Convert(const Ostrand::Game::PacketTypeRegistry& registry, const ProtoBuf::S2CPacket& packet)
{
    std::string error;
    if (auto reply = registry.Convert2ProtoData<T>(packet.msgid(), packet.data(), &error))
    {
        Ostrand::Game::ToLogJson(*reply);
        reply->SerializeAsString();
    }
}

// Answers every post at once with the fuzz input as the reply body.
class ReplyTransport final : public Ostrand::Game::INetTransport
{
public:
    // Rewritten for each input before any request is made. Post and Get copy it into the exchange,
    // so a later change does not reach an exchange already handed out.
    Ostrand::Game::NetExchangeResult Reply;

    std::unique_ptr<Ostrand::Game::INetExchange> Post(const std::string&, const std::string&, double) override
    {
        return std::make_unique<Answer>(Reply);
    }
    std::unique_ptr<Ostrand::Game::INetExchange> Get(const std::string&, double) override
    {
        return std::make_unique<Answer>(Reply);
    }

private:
    struct Answer final : Ostrand::Game::INetExchange
    {
        explicit Answer(Ostrand::Game::NetExchangeResult r) : R(std::move(r)) {}
        // Done from the start, so the caller never has to wait for a reply.
        bool IsDone() const override { return true; }
        const Ostrand::Game::NetExchangeResult& Result() const override { return R; }
        // Owned by the exchange; the reference from Result() is valid only while the exchange
        // lives.
        Ostrand::Game::NetExchangeResult R;
    };
};

// The whole reply path of the request queue, log lines included.
template <class T>
void Queue(Ostrand::Game::NetMgr& mgr, ProtoBuf::Msg msg)
{
    // Set before every request because the manager is kept between inputs, so each request starts
    // from the same token.
    mgr.SetToken("token");
    auto operation = mgr.Request<T>(msg, ProtoBuf::C2SServerState());
    // At most ten updates, so a request that never finishes cannot hang the run; it is simply left
    // behind.
    for (int frame = 0; frame < 10 && !operation->IsFinished(); ++frame)
    {
        mgr.OnUpdate();
    }
}

// Transport is declared before Mgr because Mgr receives its address: it is constructed first and
// destroyed last. The callbacks return constants, which keeps a run repeatable.
struct Harness
{
    ReplyTransport Transport;
    Ostrand::Game::NetMgr Mgr{
        {"http://fuzz/", 15.0, "1.0.0"},
        {&Transport, nullptr, [] { return std::string(36, 'a'); }, [] { return 0.0; }, {}, {}}};

    Harness()
    {
        Ostrand::Platform::Log::SetSink([](Ostrand::Platform::LogType, std::string_view) {});
        Ostrand::Platform::Log::SetFilter(Ostrand::Platform::LogType::Log);
        Mgr.OnCreate();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Ostrand::Game::PacketTypeRegistry registry = []
    {
        Ostrand::Game::PacketTypeRegistry r;
        r.Init();
        return r;
    }();
    // Lives for the whole process, so the manager's state carries over from one input to the next.
    static Harness harness;
    ReplyTransport& transport = harness.Transport;
    Ostrand::Game::NetMgr& mgr = harness.Mgr;
    // Must come before the Queue calls, since Post copies Reply. The explicit size keeps zero
    // bytes in the body.
    transport.Reply = {true, 200, std::string(reinterpret_cast<const char*>(data), size), ""};
    Queue<ProtoBuf::S2CLogin>(mgr, ProtoBuf::Msg_C2S_Login);
    Queue<ProtoBuf::S2CGetUserInfo>(mgr, ProtoBuf::Msg_C2S_GetUserInfo);

    ProtoBuf::S2CPacket packet;
    // Bytes that are no valid envelope stop here, but they have already gone through the request
    // queue above.
    if (!packet.ParseFromArray(data, static_cast<int>(size)))
    {
        return 0;
    }
    Ostrand::Game::ErrorCodeShortName(packet.error());
    Ostrand::Game::ToLogJson(packet);
    // The reply classes with nested records, lists and maps.
    Convert<ProtoBuf::S2CServerState>(registry, packet);
    // The same id and payload are offered to one reply class after another, whether or not the id
    // belongs to that class.
    Convert<ProtoBuf::S2CLogin>(registry, packet);
    Convert<ProtoBuf::S2CGetServerData>(registry, packet);
    Convert<ProtoBuf::S2CGetUserInfo>(registry, packet);
    Convert<ProtoBuf::S2CGetAlltRankingInfos>(registry, packet);
    Convert<ProtoBuf::S2CGetRankingDetails>(registry, packet);
    Convert<ProtoBuf::S2CSettleRanking>(registry, packet);
    Convert<ProtoBuf::S2CPayOrder>(registry, packet);
    Convert<ProtoBuf::S2CPayStatusCheck>(registry, packet);
    Convert<ProtoBuf::S2CPayAllUnfinishedOrdersGet>(registry, packet);
    Convert<ProtoBuf::S2CExchangeCodeRewards>(registry, packet);
    Convert<ProtoBuf::S2CUploadData>(registry, packet);
    return 0;
}
