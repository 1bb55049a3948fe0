// Reply envelopes from the game server are untrusted: parsing, reply conversion and the log
// rendering must never crash on them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Packet.pb.h"
#include "Protocols.pb.h"
#include "net/PacketTypeRegistry.h"
#include "net/ProtoLogJson.h"

namespace
{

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Ostrand::Game::PacketTypeRegistry registry = [] {
        Ostrand::Game::PacketTypeRegistry r;
        r.Init();
        return r;
    }();
    ProtoBuf::S2CPacket packet;
    if (!packet.ParseFromArray(data, static_cast<int>(size)))
    {
        return 0;
    }
    Ostrand::Game::ErrorCodeShortName(packet.error());
    Ostrand::Game::ToLogJson(packet);
    // The reply classes with nested records, lists and maps.
    Convert<ProtoBuf::S2CServerState>(registry, packet);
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
