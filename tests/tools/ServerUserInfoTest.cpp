// Another player's card from the real ostrand-server: read from that player's last upload, its texts
// bounded and cleaned, the asker's token checked.
#include "ServerFixture.h"

#include "core/record/AccountData.h"
#include "core/record/RecordJson.h"

namespace Ostrand::Game::Testing
{
namespace
{

// Asks a running server for player cards. Each test starts the server itself, logs in its
// accounts, uploads records for them and then asks with a token of its choice. The uploads are
// plain text, so a test can also store something that is no record.
class ServerUserInfoTest : public ServerFixture
{
protected:
    ProtoBuf::S2CPacket Ask(std::int32_t uid, const std::string& token)
    {
        ProtoBuf::C2SGetUserInfo ask;
        ask.set_uid(uid);
        return Exchange(Packet(ProtoBuf::Msg_C2S_GetUserInfo, ask, token));
    }
    // Expects the upload to be accepted whatever the text holds. A failed ASSERT here leaves only
    // this helper, not the calling test.
    void Upload(const ProtoBuf::LoginData& who, const std::string& record)
    {
        ASSERT_EQ(Exchange(UploadPacket(who.token(), record)).error(), ProtoBuf::ErrorCode_None);
    }

    // Builds a full record whose values tell the fields apart, such as 5301, 5402 and 5503 for the
    // three decoration ids, so that a mix-up in the card shows.
    static AccountData Player(std::int32_t uid)
    {
        AccountData r;
        r.UId = uid;
        r.NickName = "Nia";
        r.Region = "Oslo";
        r.LeaderId = 3;
        r.Power = "12.5K";
        r.PlayerDecoData->UsingHeadId = 5301;
        r.PlayerDecoData->UsingHeadBoxId = 5402;
        r.PlayerDecoData->UsingPlayerTitleId = 5503;
        r.StatsStrs = {{0, "1.2K"}, {4, "150%"}};
        // The optional part has to be created by emplace before a field can be set; the next line
        // then writes into the same object.
        r.EquipData.emplace().UsingWeaponId = 2;
        r.EquipData->UsingArmorId = 4;
        // The zeros are part of the data: a card has to return them in place, so that 7 stays in
        // the third slot.
        r.PetData.emplace().UsingPetIds = {3, 0, 7, 0, 0};
        r.SkillData.emplace().UsingSkillIds = {0, 6, 0, 0, 0, 1};
        r.RelicData.emplace().UsingRelicIds = {0, 0, 9};
        r.TraitData.emplace().Entry = std::vector<KeyValuePair<int, int>>{{2, 1}, {1, 3}};
        r.TraitData->Effects = Platform::OrderedMap<int, int>{{0, 3}, {1, 1}};
        return r;
    }
};

TEST_F(ServerUserInfoTest, ASecondAccountGetsTheCardOfTheLastUploadAndNothingElse)
{
    Start();
    const auto owner = Login("device-owner");
    const auto asker = Login("device-asker");
    ASSERT_TRUE(owner && asker);
    AccountData first = Player(owner->uid());
    // The first upload differs in its name alone, so a card that still says Old was read from the
    // wrong upload.
    first.NickName = "Old";
    Upload(*owner, RecordJson::ToJson(first));
    Upload(*owner, RecordJson::ToJson(Player(owner->uid())));

    const auto reply = Ask(owner->uid(), asker->token());
    ASSERT_EQ(reply.error(), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(reply.msgid(), ProtoBuf::Msg_S2C_GetUserInfo);
    ProtoBuf::S2CGetUserInfo card;
    ASSERT_TRUE(card.ParseFromString(reply.data()));
    const auto& base = card.basedata();
    EXPECT_EQ(base.uid(), owner->uid());
    EXPECT_EQ(base.nickname(), "Nia");
    EXPECT_EQ(base.platformname(), "");
    EXPECT_EQ(base.platformhead(), "");
    EXPECT_EQ(base.headid(), 5301);
    EXPECT_EQ(base.headbox(), 5402);
    EXPECT_EQ(base.playertitle(), 5503);
    EXPECT_EQ(base.leaderid(), 3);
    EXPECT_EQ(base.power(), "12.5K");
    EXPECT_EQ(base.region(), "Oslo");
    EXPECT_EQ(card.stats_size(), 2);
    EXPECT_EQ(card.stats().at(0), "1.2K");
    EXPECT_EQ(card.stats().at(4), "150%");
    EXPECT_EQ(card.weaponid(), 2);
    EXPECT_EQ(card.armorid(), 4);
    // Compared as whole lists, because dropping the zeros would move the later ids into other
    // slots.
    EXPECT_EQ(std::vector<int>(card.petids().begin(), card.petids().end()),
              (std::vector<int>{3, 0, 7, 0, 0}));
    EXPECT_EQ(std::vector<int>(card.skillids().begin(), card.skillids().end()),
              (std::vector<int>{0, 6, 0, 0, 0, 1}));
    EXPECT_EQ(std::vector<int>(card.relicids().begin(), card.relicids().end()), (std::vector<int>{0, 0, 9}));
    ASSERT_EQ(card.traitentry_size(), 2);
    // The entries keep the order of the upload, keys 2 and then 1. Sorted by key, the second entry
    // would be 2 and this check would fail.
    EXPECT_EQ(card.traitentry(1).key(), 1);
    EXPECT_EQ(card.traitentry(1).value(), 3);
    ASSERT_EQ(card.traiteffecs_size(), 2);
    EXPECT_EQ(card.traiteffecs().at(0), 3);
    // The card has no place for the owner's credential or token, and the reply carries neither.
    EXPECT_EQ(reply.data().find(owner->auth()), std::string::npos);
    EXPECT_EQ(reply.data().find(owner->token()), std::string::npos);
}

TEST_F(ServerUserInfoTest, NameAndRegionAreBoundedAndStrippedOfTagsAndControlCharacters)
{
    Start();
    const auto owner = Login("device-owner");
    ASSERT_TRUE(owner);
    AccountData r = Player(owner->uid());
    // Holds two tags, an escape character, a tab and a two-byte letter before a tail that is far
    // too long.
    r.NickName = "<color=#ff0000>Bo\x1b[2Jb</color>\t\xc3\xa9" + std::string(100, 'x');
    r.Region = "<size=200>Os\x7flo</size>\xff";
    r.Power = "<b>9</b>" + std::string(500, '9');
    Upload(*owner, RecordJson::ToJson(r));

    ProtoBuf::S2CGetUserInfo card;
    ASSERT_TRUE(card.ParseFromString(Ask(owner->uid(), owner->token()).data()));
    // The escape character goes but the plain [2J after it stays. That makes six characters, the
    // accented letter is the seventh, and 25 of the 100 x fill up to 32. Counted in bytes the
    // result is 33, so the limit is on characters.
    EXPECT_EQ(card.basedata().nickname(), "Bo[2Jb\xc3\xa9" + std::string(25, 'x'));  // 32 characters
    // The delete character is dropped, while the stray byte 0xff, which is not valid UTF-8, comes
    // back as the replacement character.
    EXPECT_EQ(card.basedata().region(), "Oslo\xef\xbf\xbd");
    // The tags are removed before the text is cut. Cutting to 32 first would leave only 25 nines.
    EXPECT_EQ(card.basedata().power(), std::string(32, '9'));
}

TEST_F(ServerUserInfoTest, BadAsksAndUnreadableRecordsGetAnErrorAndTheServerGoesOn)
{
    Start();
    const auto owner = Login("device-owner");
    const auto silent = Login("device-silent");  // never uploads
    const auto broken = Login("device-broken");
    ASSERT_TRUE(owner && silent && broken);
    Upload(*owner, RecordJson::ToJson(Player(owner->uid())));
    // The upload of an unreadable text is accepted; the error appears only when somebody asks for
    // the card.
    Upload(*broken, "{\"NickName\": [not a record");

    ProtoBuf::C2SPacket garbled;
    garbled.set_msgid(ProtoBuf::Msg_C2S_GetUserInfo);
    garbled.set_token(owner->token());
    // These bytes do not parse as a request. The token sent with them is valid, so the Param_Error
    // below is about the body.
    garbled.set_data("\xff\xff\xff");
    struct Asked
    {
        const char* name;
        std::int32_t uid;
        ProtoBuf::ErrorCode error;
    };
    // The table separates two causes: no card to be had gives Param_Error, while a stored record
    // that cannot be read gives Server_Error. Each row is asked with a valid token, so no token
    // error can hide the result.
    for (const Asked& c :
         {Asked{"an unknown uid", owner->uid() + 1000, ProtoBuf::ErrorCode_Param_Error},
          Asked{"uid 0", 0, ProtoBuf::ErrorCode_Param_Error},
          Asked{"a negative uid", -1, ProtoBuf::ErrorCode_Param_Error},
          Asked{"an account that never uploaded", silent->uid(), ProtoBuf::ErrorCode_Param_Error},
          Asked{"a record that does not read", broken->uid(), ProtoBuf::ErrorCode_Server_Error}})
    {
        const auto reply = Ask(c.uid, owner->token());
        EXPECT_EQ(reply.error(), c.error) << c.name;
        // An error must not bring along a partly filled card.
        EXPECT_TRUE(reply.data().empty()) << c.name;
    }
    EXPECT_EQ(Ask(owner->uid(), "").error(), ProtoBuf::ErrorCode_Token_Error);
    EXPECT_EQ(Ask(owner->uid(), "0123456789abcdef").error(), ProtoBuf::ErrorCode_Token_Error);
    EXPECT_EQ(Exchange(garbled.SerializeAsString()).error(), ProtoBuf::ErrorCode_Param_Error);
    // Comes last to show that the server still answers after the bad requests. It also shows that
    // an account with an unreadable record of its own may ask for others.
    EXPECT_EQ(Ask(owner->uid(), broken->token()).error(), ProtoBuf::ErrorCode_None);
}

}  // namespace
}  // namespace Ostrand::Game::Testing
