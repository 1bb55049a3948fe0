/*
 * Checks how message ids are turned into names and protobuf classes. The registry is filled by
 * Init and then looked up by id, either for the class descriptor or to parse reply bytes into a
 * typed message. Conversion succeeds when the asked class is the one registered for the id and the
 * bytes parse.
 */
#include "net/PacketTypeRegistry.h"

#include <gtest/gtest.h>

#include "Protocols.pb.h"

namespace Ostrand::Game
{
namespace
{

// Names lose their prefix and underscores, so Msg_C2S_PayAllUnfinishedOrdersGet becomes
// C2SPayAllUnfinishedOrdersGet. Unknown numbers differ: a message id gives an empty string, an
// error code its digits.
TEST(PacketTypeRegistry, ShortNames)
{
    EXPECT_EQ(MsgShortName(ProtoBuf::Msg_S2C_ServerState), "S2CServerState");
    EXPECT_EQ(MsgShortName(ProtoBuf::Msg_C2S_PayAllUnfinishedOrdersGet), "C2SPayAllUnfinishedOrdersGet");
    EXPECT_EQ(MsgShortName(ProtoBuf::Msg_Default), "Default");
    EXPECT_EQ(MsgShortName(12345), "");
    EXPECT_EQ(ErrorCodeShortName(0), "None");
    EXPECT_EQ(ErrorCodeShortName(101), "TokenError");
    EXPECT_EQ(ErrorCodeShortName(112), "CodeRewardsUsedError");
    EXPECT_EQ(ErrorCodeShortName(999), "999");
}

TEST(PacketTypeRegistry, RegistersEveryRequestAndReplyIdUnderItsClass)
{
    PacketTypeRegistry registry;
    registry.Init();
    EXPECT_EQ(registry.Count(), 34u);
    EXPECT_EQ(registry.GetServerToClientPacketType(0), nullptr);
    EXPECT_EQ(registry.GetServerToClientPacketType(10100), ProtoBuf::C2SLogin::descriptor());
    EXPECT_EQ(registry.GetServerToClientPacketType(10101), ProtoBuf::S2CLogin::descriptor());
    EXPECT_EQ(registry.GetServerToClientPacketType(11002), ProtoBuf::S2CPropsCostUpdate::descriptor());
    const auto* msgEnum = ProtoBuf::Msg_descriptor();
    // Walks the schema's own enum, so a message id added there without a registration fails here.
    // Id 0 stands for no message and has no class.
    for (int i = 0; i < msgEnum->value_count(); ++i)
    {
        const int id = msgEnum->value(i)->number();
        if (id != 0)
        {
            ASSERT_NE(registry.GetServerToClientPacketType(id), nullptr) << id;
            EXPECT_EQ(registry.GetServerToClientPacketType(id)->name(), MsgShortName(id));
        }
    }
}

TEST(PacketTypeRegistry, ConvertsOnlyToExactlyTheRegisteredClass)
{
    PacketTypeRegistry registry;
    registry.Init();
    ProtoBuf::S2CServerState state;
    state.set_state(ProtoBuf::ServerState_NotOpen);
    state.add_params("1700000000");
    const std::string data = state.SerializeAsString();

    auto converted = registry.Convert2ProtoData<ProtoBuf::S2CServerState>(10001, data);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->params(0), "1700000000");
    // Zero bytes are a valid message with default values, so an empty payload still gives an
    // object.
    EXPECT_NE(registry.Convert2ProtoData<ProtoBuf::S2CServerState>(10001, ""), nullptr);

    // Stays empty through the three mismatches of class or id, which return null without an error
    // text. Bytes that do not parse, such as the unfinished number 0xFF, are what fills it.
    std::string error;
    EXPECT_EQ(registry.Convert2ProtoData<ProtoBuf::C2SServerState>(10001, data, &error), nullptr);
    EXPECT_EQ(registry.Convert2ProtoData<ProtoBuf::S2CServerState>(10000, data, &error), nullptr);
    EXPECT_EQ(registry.Convert2ProtoData<ProtoBuf::S2CServerState>(0, data, &error), nullptr);
    EXPECT_EQ(error, "");
    EXPECT_EQ(registry.Convert2ProtoData<ProtoBuf::S2CServerState>(10001, "\xff", &error), nullptr);
    EXPECT_NE(error, "");
}

}  // namespace
}  // namespace Ostrand::Game
