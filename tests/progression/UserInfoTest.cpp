/*
 * Checks the player card that GetUserInfo builds from the record, and that another player receives
 * the same card from the server. The first tests compare the card with the record field by field
 * and confirm that building it changes nothing. The last one runs a real server process: two
 * devices log in, the owner uploads a masked record, and the asker requests the owner's card by
 * uid. Its steps depend on their order, because the server can only answer from what was uploaded.
 */
#include <gtest/gtest.h>

#include "../support/RawHttp.h"
#include "../support/ServerProcess.h"
#include "Packet.pb.h"
#include "ProgressionFixture.h"
#include "Protocols.pb.h"
#include "config/battle/CfgStats.h"
#include "core/util/BigIntegerFormatter.h"
#include "core/util/StatsValueFormatter.h"
#include "net/TokenMask.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::StatsType;

// Adds the client side of the server's protocol to the fixture: Exchange wraps a message in an
// envelope and posts it, and Login uses it to obtain a uid and token.
class UserInfoTest : public ProgressionTest
{
protected:
    // One request to the server on a connection of its own; an empty envelope when none came back.
    static ProtoBuf::S2CPacket Exchange(const ServerProcess& server, ProtoBuf::Msg msg,
                                        const google::protobuf::Message& data, const std::string& token = {})
    {
        ProtoBuf::C2SPacket packet;
        // Adding the counter to a twelve-digit number keeps the last group of the guid at its full
        // width: the first request ends in 100000000001.
        packet.set_guid("cccccccc-0000-0000-0000-" + std::to_string(100000000000 + ++m_Guids));
        packet.set_msgid(msg);
        packet.set_data(data.SerializeAsString());
        packet.set_token(token);
        RawConnection connection(server.Port());
        ProtoBuf::S2CPacket reply;
        // Set before sending, so a failed send, a missing answer or a status other than 200 leaves
        // an error in the reply and cannot pass for success.
        reply.set_error(ProtoBuf::ErrorCode_RequestError);
        if (connection.Send(PostRequest(packet.SerializeAsString(), true)))
        {
            const auto answer = connection.Read();
            if (answer && answer->Status == 200)
            {
                reply.ParseFromString(answer->Body);
            }
        }
        return reply;
    }
    // A failed exchange carries no data, which parses as an empty message. The caller then gets
    // uid 0 and an empty token, so it has to check them before going on.
    static ProtoBuf::LoginData Login(const ServerProcess& server, const std::string& device)
    {
        ProtoBuf::C2SLogin login;
        login.set_deviceuid(device);
        login.set_version("1.0.0");
        ProtoBuf::S2CLogin answer;
        // The returned envelope is a temporary whose data lives only until the end of this
        // statement, so it is parsed right here.
        answer.ParseFromString(Exchange(server, ProtoBuf::Msg_C2S_Login, login).data());
        return answer.logindata();
    }

    // Static, so the numbers keep rising across the tests of one run and no guid is sent twice.
    static inline int m_Guids = 0;
};

TEST_F(UserInfoTest, TheOwnCardIsFilledFromTheRecordWithThePowerOfTheMomentAndChangesNothing)
{
    AccountData& r = Record();
    r.NickName = "Nia";
    r.Region = "Oslo";
    r.LeaderId = 3;
    r.PlayerDecoData->UsingHeadId = 5301;
    r.PlayerDecoData->UsingHeadBoxId = 5402;
    r.PlayerDecoData->UsingPlayerTitleId = 5503;
    r.EquipData->UsingWeaponId = 2;
    r.EquipData->UsingArmorId = 4;
    // The zeros stand between used places on purpose: the card must keep each id at its position,
    // not close the gaps.
    r.PetData->UsingPetIds = {3, 0, 7, 0, 0};
    r.SkillData->UsingSkillIds = {0, 6, 0, 0, 0, 1};
    r.RelicData->UsingRelicIds = {0, 0, 9};
    // Key 2 comes before key 1, so sorting the entries by key would be noticed.
    r.TraitData->Entry = std::vector<KeyValuePair<int, int>>{{2, 1}, {1, 3}};
    r.TraitData->Effects = Platform::OrderedMap<int, int>{{0, 3}, {1, 1}};
    // A wrong power text serves two checks: the card must show the power computed now, and the
    // record must still hold this text afterwards.
    r.Power = "stale";
    // Taken after the last edit to the record, so any difference at the end comes from
    // GetUserInfo.
    const std::string before = RecordJson::ToJson(r);
    const float syncTimer = m_Data->syncTimer;

    const ProtoBuf::S2CGetUserInfo card = m_Data->GetUserInfo();
    const ProtoBuf::PlayerBaseData& base = card.basedata();
    EXPECT_EQ(base.uid(), Uid);
    EXPECT_EQ(base.nickname(), "Nia");
    EXPECT_EQ(base.platformname(), "");
    EXPECT_EQ(base.platformhead(), "");
    EXPECT_EQ(base.headid(), 5301);
    EXPECT_EQ(base.headbox(), 5402);
    EXPECT_EQ(base.playertitle(), 5503);
    EXPECT_EQ(base.leaderid(), 3);
    EXPECT_EQ(base.power(), BigIntegerFormatter::AAFormat(m_Data->GetFightPower()));
    EXPECT_EQ(base.region(), "Oslo");
    EXPECT_EQ(card.weaponid(), 2);
    EXPECT_EQ(card.armorid(), 4);
    EXPECT_EQ(std::vector<int>(card.petids().begin(), card.petids().end()),
              (std::vector<int>{3, 0, 7, 0, 0}));
    EXPECT_EQ(std::vector<int>(card.skillids().begin(), card.skillids().end()),
              (std::vector<int>{0, 6, 0, 0, 0, 1}));
    EXPECT_EQ(std::vector<int>(card.relicids().begin(), card.relicids().end()), (std::vector<int>{0, 0, 9}));
    ASSERT_EQ(card.traitentry_size(), 2);
    EXPECT_EQ(card.traitentry(0).key(), 2);
    EXPECT_EQ(card.traitentry(0).value(), 1);
    EXPECT_EQ(card.traitentry(1).key(), 1);
    EXPECT_EQ(card.traitentry(1).value(), 3);
    ASSERT_EQ(card.traiteffecs_size(), 2);
    EXPECT_EQ(card.traiteffecs().at(0), 3);
    EXPECT_EQ(card.traiteffecs().at(1), 1);

    // Growth stats only, each under its number, as the stat panel formats them.
    int growth = 0;
    // Walks the whole stat table, so a newly added row is covered without changing the test. Rows
    // without growth must be absent from the card.
    for (const auto* row : Cfg::Battle::TbStats::Instance()->DataList())
    {
        const int key = static_cast<int>(row->StatsType);
        if (!row->Growth)
        {
            EXPECT_FALSE(card.stats().contains(key)) << key;
            continue;
        }
        ++growth;
        ASSERT_TRUE(card.stats().contains(key)) << key;
        EXPECT_EQ(card.stats().at(key),
                  StatsValueFormatter::Format(row->StatsType, m_Data->GetFinalStatsValue(row->StatsType)));
    }
    // Without a growth row the loop would check no value at all and still pass. The size check
    // below then rules out extra entries under numbers the table does not have.
    EXPECT_GT(growth, 0);
    EXPECT_EQ(card.stats_size(), growth);

    EXPECT_EQ(RecordJson::ToJson(r), before);
    EXPECT_EQ(m_Data->syncTimer, syncTimer);
}

// Empty trait lists give empty fields, while the pet list keeps its full length even if its places
// are unused.
TEST_F(UserInfoTest, APlayerWithoutTraitSlotsGetsNoTraitEntries)
{
    const ProtoBuf::S2CGetUserInfo card = m_Data->GetUserInfo();
    EXPECT_EQ(card.traitentry_size(), 0);
    EXPECT_EQ(card.traiteffecs_size(), 0);
    EXPECT_EQ(card.petids_size(), static_cast<int>(Record().PetData->UsingPetIds.size()));
}

TEST_F(UserInfoTest, AnotherPlayerAsksTheServerAndGetsTheCardThePlayerSawAtItsLastUpload)
{
    ServerProcess server(FreshDir("UserInfoTest-server"));
    ASSERT_GT(server.Port(), 0);
    const ProtoBuf::LoginData owner = Login(server, "device-owner");
    const ProtoBuf::LoginData asker = Login(server, "device-asker");
    ASSERT_GT(owner.uid(), 0);
    ASSERT_FALSE(asker.token().empty());

    AccountData& r = Record();
    // The record takes the uid the server gave the owner, or the two cards would differ in it.
    r.UId = owner.uid();
    r.NickName = "Nia";
    r.Region = "Oslo";
    r.EquipData->UsingWeaponId = 2;
    r.PetData->UsingPetIds = {3, 0, 7, 0, 0};
    r.TraitData->Entry = std::vector<KeyValuePair<int, int>>{{2, 1}, {1, 3}};
    r.TraitData->Effects = Platform::OrderedMap<int, int>{{0, 3}, {1, 1}};
    // The trait slots were written straight into the record, so their bonuses have to be worked
    // out before the card and the upload are made.
    m_Data->CalTraitAddition();
    Step();
    // Writes the stat texts into the record before it is serialized; old texts in the upload would
    // make the server's card differ from the local one.
    m_Data->SetStatsStrs();
    const ProtoBuf::S2CGetUserInfo own = m_Data->GetUserInfo();
    std::string upload = RecordJson::ToJson(r);
    // Masks the text in place with the owner's token, the same token that goes with the upload
    // request below.
    MaskWithToken(upload, owner.token());
    ProtoBuf::C2SUploadData data;
    data.set_data(upload);
    ASSERT_EQ(Exchange(server, ProtoBuf::Msg_C2S_UploadData, data, owner.token()).error(),
              ProtoBuf::ErrorCode_None);

    ProtoBuf::C2SGetUserInfo ask;
    ask.set_uid(owner.uid());
    // Asks with the other player's token but the owner's uid.
    const ProtoBuf::S2CPacket reply = Exchange(server, ProtoBuf::Msg_C2S_GetUserInfo, ask, asker.token());
    ASSERT_EQ(reply.error(), ProtoBuf::ErrorCode_None);
    ProtoBuf::S2CGetUserInfo theirs;
    ASSERT_TRUE(theirs.ParseFromString(reply.data()));
    // Comparing the printed messages covers the whole card at once and shows the differing field
    // when it fails.
    EXPECT_EQ(theirs.DebugString(), own.DebugString());
    // Two cards without stats would also match, so this makes sure there was something to compare.
    EXPECT_GT(own.stats_size(), 0);
}

}  // namespace
}  // namespace Ostrand::Game
