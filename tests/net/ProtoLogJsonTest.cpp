/*
 * Checks the JSON text that messages are turned into for the log. Fields appear under their schema
 * names, unset ones are left out, and secret values are replaced by "***" at whatever depth the
 * tests place them. The expected strings are compared whole, so field order and spacing count too.
 */
#include "net/ProtoLogJson.h"

#include <gtest/gtest.h>

#include "Packet.pb.h"
#include "Protocols.pb.h"

namespace Ostrand::Game
{
namespace
{

TEST(ProtoLogJson, UsesSchemaNamesEnumNamesAndStringsFor64BitNumbers)
{
    ProtoBuf::S2CServerState state;
    state.set_state(ProtoBuf::ServerState_NotOpen);
    state.add_params("17");
    EXPECT_EQ(ToLogJson(state), R"({"State":"ServerState_NotOpen","Params":["17"]})");

    ProtoBuf::PropsCostData cost;
    cost.set_time(1700000000);
    cost.set_id(3);
    cost.set_cost("5");
    // Time is a 64-bit field and comes out quoted, while the smaller Id stays a bare number.
    EXPECT_EQ(ToLogJson(cost), R"({"Time":"1700000000","Id":3,"Cost":"5"})");

    EXPECT_EQ(ToLogJson(ProtoBuf::S2CUploadData()), "{}");
}

TEST(ProtoLogJson, SecretsAreRedactedWhereverTheyAreSet)
{
    ProtoBuf::C2SLogin login;
    login.set_deviceuid("dev");
    login.set_auth("credential-1");
    EXPECT_EQ(ToLogJson(login), R"({"DeviceUId":"dev","Auth":"***"})");

    ProtoBuf::S2CLogin reply;
    // The secrets sit one level down in LoginData, so redaction has to follow nested messages; the
    // UId beside them stays readable.
    reply.mutable_logindata()->set_auth("credential-1");
    reply.mutable_logindata()->set_token("token-1");
    reply.mutable_logindata()->set_uid(42);
    reply.set_data("masked");
    const std::string json = ToLogJson(reply);
    EXPECT_EQ(json, R"({"LoginData":{"Auth":"***","Token":"***","UId":42},"Data":"***"})");

    ProtoBuf::C2SUploadData upload;
    upload.set_data("masked");
    EXPECT_EQ(ToLogJson(upload), R"({"Data":"***"})");

    ProtoBuf::C2SPacket packet;
    packet.set_msgid(10200);
    packet.set_token("token-1");
    EXPECT_EQ(ToLogJson(packet), R"({"MsgId":10200,"Token":"***"})");

    // A field of the same name in another message is not a secret.
    ProtoBuf::C2SServerState version;
    version.set_version("1.0");
    EXPECT_EQ(ToLogJson(version), R"({"Version":"1.0"})");
}

TEST(ProtoLogJson, NestedListsAndMapsAreRendered)
{
    ProtoBuf::S2CGetUserInfo info;
    info.mutable_basedata()->set_nickname("n");
    (*info.mutable_stats())[2] = "10";
    info.add_petids(3);
    info.add_traitentry()->set_key(1);
    // A map becomes an object, so its numeric key 2 turns into the string "2", while numbers in a
    // list stay bare.
    EXPECT_EQ(ToLogJson(info),
              R"({"BaseData":{"NickName":"n"},"Stats":{"2":"10"},"PetIds":[3],"TraitEntry":[{"Key":1}]})");
}

}  // namespace
}  // namespace Ostrand::Game
