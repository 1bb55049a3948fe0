/*
 * Pins the wire format of the protocol by comparing messages with hand-written bytes. Some tests
 * parse such bytes and read the fields, others serialize and compare the output, so a changed
 * field number or type in the schema fails here. A tag byte is the field number times 8 plus the
 * wire type: 0 for a varint, 2 for a length-delimited value.
 */
#include <string>

#include <gtest/gtest.h>

#include "Packet.pb.h"
#include "Protocols.pb.h"

namespace
{

using Bytes = std::string;

// Takes ints so that hex numbers and character literals can be mixed, and so that values above 127
// need no cast at the call.
Bytes B(std::initializer_list<int> bytes)
{
    Bytes out;
    for (int b : bytes)
    {
        out.push_back(static_cast<char>(b));
    }
    return out;
}

TEST(ProtocolSchema, ReplyEnvelopeWithoutGuidAndErrorIsSuccess)
{
    // field 3 (MsgId) = 10001, field 4 (Data) = "\x08\x01"
    ProtoBuf::S2CPacket packet;
    // 0x18 is field 3 as a varint; 0x91 0x4E gives 17 + 78 * 128 = 10001. 0x22 is field 4,
    // followed by its length 2. Fields 1 and 2 are absent and read as their defaults, which is
    // what makes this a success.
    ASSERT_TRUE(packet.ParseFromString(B({0x18, 0x91, 0x4E, 0x22, 0x02, 0x08, 0x01})));
    EXPECT_EQ(packet.error(), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(packet.guid(), "");
    EXPECT_EQ(packet.msgid(), 10001);
    ProtoBuf::S2CServerState state;
    ASSERT_TRUE(state.ParseFromString(packet.data()));
    EXPECT_EQ(state.state(), ProtoBuf::ServerState_Opening);
}

TEST(ProtocolSchema, MessagesWithoutFieldsAreZeroBytesAndParseFromZeroBytes)
{
    ProtoBuf::S2CUploadData upload;
    ProtoBuf::S2CUpdateRankingScore score;
    ProtoBuf::S2CPayOrderFinish finish;
    ProtoBuf::S2COpMailDatas mail;
    ProtoBuf::S2CPropsCostUpdate cost;
    ProtoBuf::C2SGetServerData servers;
    for (google::protobuf::Message* m :
         std::initializer_list<google::protobuf::Message*>{&upload, &score, &finish, &mail, &cost, &servers})
    {
        // The type name is printed because the six messages share this one check.
        EXPECT_EQ(m->SerializeAsString(), "") << m->GetTypeName();
        EXPECT_TRUE(m->ParseFromString("")) << m->GetTypeName();
    }
}

TEST(ProtocolSchema, LoginRequestWritesOnlyNonDefaultFields)
{
    ProtoBuf::C2SLogin login;
    login.set_deviceuid("d");
    login.set_version("1.0");
    EXPECT_EQ(login.SerializeAsString(), B({0x0A, 0x01, 'd', 0x22, 0x03, '1', '.', '0'}));
    login.set_auth("a");
    // Fields are written in number order: 0x0A is field 1, 0x22 field 4 and 0x2A field 5. The
    // fields between them are unset and take no bytes.
    EXPECT_EQ(login.SerializeAsString(), B({0x0A, 0x01, 'd', 0x22, 0x03, '1', '.', '0', 0x2A, 0x01, 'a'}));
}

TEST(ProtocolSchema, RepeatedNumbersArePackedAndReadInBothForms)
{
    ProtoBuf::S2CGetUserInfo info;
    info.add_petids(3);
    info.add_petids(7);
    // 42 is field 5 as a length-delimited value (5 * 8 + 2), then the length 2 and both numbers.
    EXPECT_EQ(info.SerializeAsString(), B({42, 2, 3, 7}));

    struct Case
    {
        Bytes wire;
        int field;  // 5 pets, 6 skills, 7 relics
    };
    // In the unpacked form the tag is repeated before each number, such as 40 (5 * 8 + 0) for
    // field 5. A parser has to accept both forms whichever one the schema writes. The packed form
    // of field 5 is pinned above.
    const Case cases[] = {
        {B({40, 3, 40, 7}), 5}, {B({48, 3, 48, 7}), 6}, {B({50, 2, 3, 7}), 6},
        {B({56, 3, 56, 7}), 7}, {B({58, 2, 3, 7}), 7},
    };
    for (const Case& c : cases)
    {
        ProtoBuf::S2CGetUserInfo parsed;
        ASSERT_TRUE(parsed.ParseFromString(c.wire));
        const auto& list = c.field == 5   ? parsed.petids()
                           : c.field == 6 ? parsed.skillids()
                                          : parsed.relicids();
        ASSERT_EQ(list.size(), 2) << c.field;
        EXPECT_EQ(list[0], 3);
        EXPECT_EQ(list[1], 7);
    }
}

TEST(ProtocolSchema, UnlistedEnumNumbersAndUnknownFieldsSurviveARoundTrip)
{
    // Error = 999, then an unknown field 9 (varint 5).
    const Bytes wire = B({0x10, 0xE7, 0x07, 0x48, 0x05});
    ProtoBuf::S2CPacket packet;
    ASSERT_TRUE(packet.ParseFromString(wire));
    // 0xE7 0x07 gives 103 + 7 * 128 = 999, a number the enum does not list; it is kept instead of
    // falling back to the default.
    EXPECT_EQ(static_cast<int>(packet.error()), 999);
    EXPECT_EQ(packet.SerializeAsString(), wire);
}

TEST(ProtocolSchema, MapRepeatedKeyKeepsTheLastValueAnd64BitFieldsKeepTheirRange)
{
    // Rewards {1: "a"}, {1: "b"}
    ProtoBuf::S2CExchangeCodeRewards rewards;
    // Each map entry is a nested message of 5 bytes: key 1 in field 1, then a one-character string
    // in field 2.
    ASSERT_TRUE(rewards.ParseFromString(
        B({0x0A, 0x05, 0x08, 0x01, 0x12, 0x01, 'a', 0x0A, 0x05, 0x08, 0x01, 0x12, 0x01, 'b'})));
    ASSERT_EQ(rewards.rewards().size(), 1u);
    EXPECT_EQ(rewards.rewards().at(1), "b");

    ProtoBuf::C2SUpdateRankingScore score;
    // The largest value would lose bits if the field were narrower than 64 bits.
    score.set_score(UINT64_MAX);
    ProtoBuf::C2SUpdateRankingScore back;
    ASSERT_TRUE(back.ParseFromString(score.SerializeAsString()));
    EXPECT_EQ(back.score(), UINT64_MAX);
}

}  // namespace
