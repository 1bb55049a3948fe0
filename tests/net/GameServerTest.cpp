/*
 * Runs the game server inside the test process, handing serialized packets to HandlePacket and
 * checking the replies, the store and the database file. The fixture gives each test its own
 * directory and a clock, m_Now, that moves only when the test changes it. Start replaces the
 * server over the current directory, so whatever is still known afterwards was read from disk. A
 * login returns the token that later uploads need, both to be accepted and to mask the record, and
 * another login makes the earlier token useless. The tests at the end work without the fixture, on
 * damaged store files and on content paths.
 */
#include "GameServer.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "ContentServer.h"
#include "net/TokenMask.h"

namespace Ostrand::Server
{
namespace
{

namespace fs = std::filesystem;
using Game::MaskWithToken;

// Deletes whatever an earlier run left under this name, so two tests that can run at the same time
// must not share a name.
fs::path FreshDir(const std::string& name)
{
    const fs::path dir = fs::path(OSTRAND_BINARY_DIR) / "test-tmp" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

class GameServerTest : public ::testing::Test
{
protected:
    // Each test begins with default settings; one that needs others calls Start again.
    void SetUp() override { Start({}); }

    void Start(GameServerSettings settings)
    {
        // The clock callback reads m_Now on each call, so changing the member moves the server's
        // time without a restart.
        m_Server = std::make_unique<GameServer>(settings, [this] { return m_Now; });
        std::string error;
        // The assignment above has already destroyed the previous server, so two servers do not
        // have the directory open together. A failure here leaves only Start, and a test that
        // called it from its body goes on.
        ASSERT_TRUE(m_Server->Open(m_Dir, &error)) << error;
    }

    // Every request gets its own Guid unless one is given, as the client's do.
    ProtoBuf::S2CPacket Send(ProtoBuf::Msg msg, const google::protobuf::Message& data,
                             const std::string& token = {}, std::string guid = {})
    {
        if (guid.empty())
        {
            // Room for 36 characters and the terminator: the fixed part is 24 long and the counter
            // is padded to 12 digits, so the first Guid ends in 000000000001.
            char text[37];
            std::snprintf(text, sizeof text, "00000000-0000-0000-0000-%012d", ++m_Guids);
            guid = text;
        }
        ProtoBuf::C2SPacket packet;
        packet.set_guid(guid);
        packet.set_msgid(msg);
        packet.set_data(data.SerializeAsString());
        packet.set_token(token);
        ProtoBuf::S2CPacket reply;
        EXPECT_TRUE(reply.ParseFromString(m_Server->HandlePacket(packet.SerializeAsString())));
        return reply;
    }

    // Without a credential this works only for a device that has no account yet; a returning
    // device has to pass the auth from its first login. The record in the answer is still masked
    // with the new token.
    ProtoBuf::S2CLogin Login(const std::string& device, const std::string& auth = {})
    {
        ProtoBuf::C2SLogin login;
        login.set_deviceuid(device);
        login.set_version("1.0.0");
        login.set_auth(auth);
        const auto reply = Send(ProtoBuf::Msg_C2S_Login, login);
        EXPECT_EQ(reply.error(), ProtoBuf::ErrorCode_None);
        EXPECT_EQ(reply.msgid(), ProtoBuf::Msg_S2C_Login);
        ProtoBuf::S2CLogin answer;
        EXPECT_TRUE(answer.ParseFromString(reply.data()));
        return answer;
    }

    ProtoBuf::S2CPacket Upload(const std::string& record, const std::string& token, const std::string& guid = {})
    {
        ProtoBuf::C2SUploadData upload;
        std::string masked = record;
        // Masks in place. The same call with the same token also takes the mask off, which is how
        // RecordAfterLogin reads a record back.
        MaskWithToken(masked, token);
        upload.set_data(masked);
        return Send(ProtoBuf::Msg_C2S_UploadData, upload, token, guid);
    }

    // Logs in as a side effect, so a token the test obtained earlier for this account no longer
    // works after the call.
    std::string RecordAfterLogin(const std::string& device, const std::string& auth)
    {
        const auto login = Login(device, auth);
        std::string data = login.data();
        MaskWithToken(data, login.logindata().token());
        return data;
    }

    int m_Guids = 0;
    // Seconds since 1970, equal to 22:13:20 UTC; tests that cross a day depend on that time of
    // day.
    std::int64_t m_Now = 1'700'000'000;
    fs::path m_Dir = FreshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Declared after the clock and the directory, so it is destroyed before them and its callback
    // never reads a dead member.
    std::unique_ptr<GameServer> m_Server;
};

TEST_F(GameServerTest, BadRequestsGetErrorReplies)
{
    struct Case
    {
        std::string body;
        ProtoBuf::ErrorCode error;
        int replyId;
    };
    ProtoBuf::C2SPacket unknown;
    // This packet carries a token that is no good either, yet a server error is expected: an
    // unknown id is reported before the token is looked at.
    unknown.set_msgid(10300);
    unknown.set_token("x");
    ProtoBuf::C2SPacket noToken;
    noToken.set_msgid(10200);
    ProtoBuf::C2SPacket wrongToken = noToken;
    wrongToken.set_token("not-a-token");
    // A reply's id is the request's id plus one, as in 10200 and 10201. The first body is three
    // bytes that each announce a further byte, so it cannot be parsed, there is no request id to
    // answer and the reply carries 0.
    const Case cases[] = {
        {"\xff\xff\xff", ProtoBuf::ErrorCode_Param_Error, 0},
        {unknown.SerializeAsString(), ProtoBuf::ErrorCode_Server_Error, 10301},
        {noToken.SerializeAsString(), ProtoBuf::ErrorCode_Token_Error, 10201},
        {wrongToken.SerializeAsString(), ProtoBuf::ErrorCode_Token_Error, 10201},
    };
    for (const Case& c : cases)
    {
        ProtoBuf::S2CPacket reply;
        ASSERT_TRUE(reply.ParseFromString(m_Server->HandlePacket(c.body)));
        EXPECT_EQ(reply.error(), c.error) << reply.ShortDebugString();
        EXPECT_EQ(reply.msgid(), c.replyId);
        EXPECT_EQ(reply.data(), "");
        // Even a reply to an unreadable packet has a full-length Guid.
        EXPECT_EQ(reply.guid().size(), 36u);
    }
}

TEST_F(GameServerTest, DatabaseIsReadableOnlyByItsOwner)
{
    const auto perms = fs::status(m_Dir / "server.db").permissions();
    // Fails if a single read, write or execute bit is set for the group or for others.
    EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(GameServerTest, ServerStateReportsTheSettingAndTheOpeningTime)
{
    EXPECT_EQ(m_Server->OpenTime(), m_Now);
    ProtoBuf::S2CServerState state;
    ASSERT_TRUE(
        state.ParseFromString(Send(ProtoBuf::Msg_C2S_ServerState, ProtoBuf::C2SServerState()).data()));
    EXPECT_EQ(state.state(), ProtoBuf::ServerState_Opening);
    EXPECT_EQ(state.params_size(), 0);

    // Reopens the same directory with a planned opening time. The time comes back as decimal text
    // in the first parameter, which the open state leaves out.
    Start({ProtoBuf::ServerState_NotOpen, 1'800'000'000});
    ASSERT_TRUE(
        state.ParseFromString(Send(ProtoBuf::Msg_C2S_ServerState, ProtoBuf::C2SServerState()).data()));
    EXPECT_EQ(state.state(), ProtoBuf::ServerState_NotOpen);
    ASSERT_EQ(state.params_size(), 1);
    EXPECT_EQ(state.params(0), "1800000000");
}

TEST_F(GameServerTest, NewAndReturningDevices)
{
    // No credential and an unknown device: the account is created here, and with no record
    // uploaded yet the data comes back empty.
    const auto first = Login("device-a");
    const auto& a = first.logindata();
    EXPECT_TRUE(a.isnew());
    EXPECT_GT(a.uid(), 0);
    EXPECT_EQ(a.token().size(), 32u);
    EXPECT_EQ(a.auth().size(), 32u);
    EXPECT_EQ(a.logindays(), 1);
    EXPECT_EQ(a.serverdays(), 1);
    EXPECT_EQ(a.servertime(), m_Now);
    EXPECT_EQ(a.initialversion(), "1.0.0");
    EXPECT_EQ(a.serverid(), 1);
    EXPECT_EQ(first.data(), "");

    EXPECT_NE(Login("device-b").logindata().uid(), a.uid());

    // In UTC the clock goes from 22:13:20 to 23:13:20; a step of two hours would already pass
    // midnight and raise the login days.
    m_Now += 3600;  // same day: the login days stay
    const auto again = Login("device-a", a.auth()).logindata();
    EXPECT_FALSE(again.isnew());
    EXPECT_EQ(again.uid(), a.uid());
    EXPECT_NE(again.token(), a.token());
    EXPECT_EQ(again.logindays(), 1);
    // The time of the previous login, not of this one: 1,700,000,000 while the clock stands at
    // 1,700,003,600.
    EXPECT_EQ(again.lastlogintimestamp(), a.servertime());

    m_Now += 86400;  // next day, by credential
    // The credential decides which account opens; the unfamiliar device id neither blocks the
    // login nor creates an account.
    const auto byAuth = Login("another-device", a.auth()).logindata();
    EXPECT_EQ(byAuth.uid(), a.uid());
    EXPECT_EQ(byAuth.logindays(), 2);
    EXPECT_EQ(byAuth.serverdays(), 2);

    // A wrong credential is refused outright, with no fallback to the device id, although that id
    // does have an account.
    ProtoBuf::C2SLogin forged;
    forged.set_deviceuid("device-a");
    forged.set_auth("not-a-credential");
    EXPECT_EQ(Send(ProtoBuf::Msg_C2S_Login, forged).error(), ProtoBuf::ErrorCode_Param_Error);
}

TEST_F(GameServerTest, UploadedRecordComesBackMaskedWithTheNextToken)
{
    const auto login = Login("device-a").logindata();
    const std::string record = R"({"UId":1,"NickName":"n"})";
    const auto reply = Upload(record, login.token());
    EXPECT_EQ(reply.error(), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(reply.msgid(), ProtoBuf::Msg_S2C_UploadData);

    Start({});  // the record is on disk, not in memory
    // The helper logs in again and unmasks with the token of that login, so a match shows that the
    // server stored the plain record and not the bytes masked with the old token.
    EXPECT_EQ(RecordAfterLogin("device-a", login.auth()), record);
    // The old token no longer opens the account.
    EXPECT_EQ(Upload(record, login.token()).error(), ProtoBuf::ErrorCode_Token_Error);
}

TEST_F(GameServerTest, ARecordBeyondTheLimitIsRefusedAndTheStoredOneStays)
{
    GameServerSettings settings;
    // The limit is inclusive: 64 bytes are accepted and 65 are refused.
    settings.MaxRecordBytes = 64;
    Start(settings);
    const auto login = Login("device-a").logindata();
    ASSERT_EQ(Upload(std::string(64, 'a'), login.token()).error(), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(Upload(std::string(65, 'b'), login.token()).error(), ProtoBuf::ErrorCode_Param_Error);
    // Still the letters of the accepted upload, so the refusal came before anything was written.
    EXPECT_EQ(RecordAfterLogin("device-a", login.auth()), std::string(64, 'a'));
}

TEST_F(GameServerTest, AResentUploadIsAcceptedWithoutOverwritingANewerRecord)
{
    const auto login = Login("device-a").logindata();
    const std::string first = "1111-1111-1111";
    ASSERT_EQ(Upload("old", login.token(), first).error(), ProtoBuf::ErrorCode_None);
    ASSERT_EQ(Upload("new", login.token(), "2222-2222-2222").error(), ProtoBuf::ErrorCode_None);
    // The server remembers the first Guid although a newer upload came in between, so it confirms
    // the resend without writing. Were it handled as a new upload, "old" would replace "new".
    const auto resent = Upload("old", login.token(), first);
    EXPECT_EQ(resent.error(), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(resent.msgid(), ProtoBuf::Msg_S2C_UploadData);
    EXPECT_EQ(RecordAfterLogin("device-a", login.auth()), "new");

    // Another account may use the same Guid: Guids belong to their account.
    const auto other = Login("device-b").logindata();
    ASSERT_EQ(Upload("b's", other.token(), first).error(), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(RecordAfterLogin("device-b", other.auth()), "b's");
}

TEST_F(GameServerTest, UploadGuidsKeptPerAccountStayBounded)
{
    const auto login = Login("device-a").logindata();
    // Goes ten past the limit. Send makes a new Guid for each upload, so none of them counts as a
    // resend.
    for (int i = 0; i < ServerStore::KeptUploadGuids + 10; ++i)
    {
        ASSERT_EQ(Upload("r" + std::to_string(i), login.token()).error(), ProtoBuf::ErrorCode_None);
    }
    sqlite3* db = nullptr;
    // A second, read-only connection to the file the running server still has open; it sees what
    // the server has committed.
    ASSERT_EQ(sqlite3_open_v2((m_Dir / "server.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM uploads", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    // Only one account has uploaded, so the count over the whole table is the count of that
    // account.
    EXPECT_EQ(sqlite3_column_int(count, 0), ServerStore::KeptUploadGuids);
    sqlite3_finalize(count);

    // Each Guid keeps the request it came with: large records are kept by bytes, not by count, and
    // the latest one's resend is still known.
    const std::size_t large = ServerStore::KeptUploadBytes / 5;
    std::string guid;
    for (int i = 0; i < 12; ++i)
    {
        // The Guid of the last round, large-11, is kept after the loop for the resend below.
        guid = "large-" + std::to_string(i);
        ASSERT_EQ(Upload(std::string(large, static_cast<char>('a' + i)), login.token(), guid).error(),
                  ProtoBuf::ErrorCode_None);
    }
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*), SUM(length(replay_key)) FROM uploads", -1, &count, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    // Each record is a fifth of the byte limit, so no more than five could fit. Four are expected,
    // which leaves room for what a key holds besides the record. The small uploads from before are
    // gone as well.
    EXPECT_EQ(sqlite3_column_int(count, 0), 4);
    EXPECT_LE(sqlite3_column_int64(count, 1), ServerStore::KeptUploadBytes);
    // Statements are finalized before the close, since sqlite3_close refuses while one is still
    // open.
    sqlite3_finalize(count);
    sqlite3_close(db);
    // Letter 'a' plus 11 is 'l', the content of the twelfth upload, so Guid and content both match
    // and the resend is confirmed.
    EXPECT_EQ(Upload(std::string(large, static_cast<char>('a' + 11)), login.token(), guid).error(),
              ProtoBuf::ErrorCode_None);
    // The same Guid with other content is not a resend and is refused; the stored record stays, as
    // the next check shows.
    EXPECT_EQ(Upload("another", login.token(), guid).error(), ProtoBuf::ErrorCode_Param_Error);
    EXPECT_EQ(RecordAfterLogin("device-a", login.auth()), std::string(large, static_cast<char>('a' + 11)));
}

TEST_F(GameServerTest, ADeviceIdAloneDoesNotOpenAnAccountThatHasACredential)
{
    ProtoBuf::C2SLogin login;
    login.set_deviceuid("device-a");
    login.set_version("1.0.0");
    // Fixed by hand because the same Guid has to be sent again later; Send would otherwise make a
    // new one for each request.
    const std::string creating = "cccccccc-0000-0000-0000-000000000001";
    const auto created = Send(ProtoBuf::Msg_C2S_Login, login, {}, creating);
    ProtoBuf::S2CLogin owner;
    ASSERT_TRUE(owner.ParseFromString(created.data()));
    const ProtoBuf::LoginData& a = owner.logindata();

    // Neither no credential nor a wrong one opens it, and the owner's token stays valid.
    for (const std::string& auth : {std::string(), std::string("ffffffffffffffffffffffffffffffff")})
    {
        login.set_auth(auth);
        const auto refused = Send(ProtoBuf::Msg_C2S_Login, login);
        EXPECT_EQ(refused.error(), ProtoBuf::ErrorCode_Param_Error) << auth;
        EXPECT_EQ(refused.data(), "");
    }
    // The refused logins must not have issued a new token, or the owner would be thrown out by a
    // stranger who knows the device id.
    EXPECT_EQ(Upload("mine", a.token()).error(), ProtoBuf::ErrorCode_None);

    // The creating request resent (its reply was lost on the way) is the owner's, within a while.
    login.clear_auth();
    // With auth cleared the login has the same content as the creating one, and the Guid matches
    // too; the refused attempts above came with other Guids.
    const auto resent = Send(ProtoBuf::Msg_C2S_Login, login, {}, creating);
    ASSERT_EQ(resent.error(), ProtoBuf::ErrorCode_None);
    ProtoBuf::S2CLogin again;
    ASSERT_TRUE(again.ParseFromString(resent.data()));
    EXPECT_EQ(again.logindata().uid(), a.uid());
    EXPECT_EQ(again.logindata().auth(), a.auth());
    EXPECT_TRUE(again.logindata().isnew());
    // The answer repeats that of the creation: still new, with no earlier login to report.
    EXPECT_EQ(again.logindata().lastlogintimestamp(), 0);
    // One second past the retry window, after which the creating request gets no better answer
    // than any other login without a credential.
    m_Now += GameServer::CreateRetrySeconds + 1;
    EXPECT_EQ(Send(ProtoBuf::Msg_C2S_Login, login, {}, creating).error(), ProtoBuf::ErrorCode_Param_Error);

    EXPECT_EQ(Login("device-a", a.auth()).logindata().uid(), a.uid());
}

TEST_F(GameServerTest, OverlongTextsAreRefusedBeforeTheyAreStored)
{
    struct Case
    {
        const char* what;
        std::string device, version, auth, code;
    };
    const std::string longText(200, 'x');
    // Each case spoils one field and keeps the others valid. The 200 characters must stay above
    // the limits for device id, credential and code, while the version case is exactly one over
    // its own.
    const Case cases[] = {
        {"device id", longText, "1.0.0", "", ""},
        {"version", "device-a", longText.substr(0, TextLimits::Version + 1), "", ""},
        {"credential", "device-a", "1.0.0", longText, ""},
        {"code", "device-a", "1.0.0", "", longText},
        {"empty device id", "", "1.0.0", "", ""},
    };
    for (const Case& c : cases)
    {
        ProtoBuf::C2SLogin login;
        login.set_deviceuid(c.device);
        login.set_version(c.version);
        login.set_auth(c.auth);
        login.set_code(c.code);
        EXPECT_EQ(Send(ProtoBuf::Msg_C2S_Login, login).error(), ProtoBuf::ErrorCode_Param_Error) << c.what;
    }
    // A refused login must leave no account behind; 1 is the server id that new accounts get.
    EXPECT_FALSE(m_Server->Store().FindByDevice(longText, 1));
    ProtoBuf::C2SLogin fits;
    // Texts of exactly the maximum length are accepted, so the limits are inclusive.
    fits.set_deviceuid(std::string(TextLimits::DeviceUId, 'd'));
    fits.set_version(std::string(TextLimits::Version, 'v'));
    EXPECT_EQ(Send(ProtoBuf::Msg_C2S_Login, fits).error(), ProtoBuf::ErrorCode_None);

    const auto login = Login("device-a").logindata();
    // The Guid is checked too, one character over its limit, in a request whose token is valid.
    EXPECT_EQ(Upload("r", login.token(), std::string(TextLimits::Guid + 1, 'g')).error(),
              ProtoBuf::ErrorCode_Param_Error);
}

TEST_F(GameServerTest, TheLargestMessageIdGetsAnErrorReplyWithoutAnId)
{
    ProtoBuf::C2SPacket packet;
    // The usual reply id would be this plus one, which does not fit in 32 bits, so the reply
    // carries 0 instead.
    packet.set_msgid(std::numeric_limits<std::int32_t>::max());
    ProtoBuf::S2CPacket reply;
    ASSERT_TRUE(reply.ParseFromString(m_Server->HandlePacket(packet.SerializeAsString())));
    EXPECT_EQ(reply.error(), ProtoBuf::ErrorCode_Server_Error);
    EXPECT_EQ(reply.msgid(), 0);
}

TEST_F(GameServerTest, SpendingRecordsAreStoredOncePerGuidOfTheirAccount)
{
    const auto login = Login("device-a").logindata();
    ProtoBuf::C2SPropsCostUpdate update;
    // Four entries, two stored: the second g1 is a repeat and the one with an empty Guid is left
    // out.
    for (const char* guid : {"g1", "g2", "g1", ""})
    {
        auto* cost = update.add_costdatas();
        cost->set_guid(guid);
        cost->set_time(m_Now);
        cost->set_event("Cost_PetUpgrade");
        cost->set_id(3);
        cost->set_cost("10");
    }
    // Oversized texts leave only their own record out.
    auto* oversized = update.add_costdatas();
    oversized->set_guid("g3");
    oversized->set_cost(std::string(TextLimits::CostAmount + 1, '9'));
    // The oversized entry does not turn the whole update into an error; the other entries are
    // still stored.
    EXPECT_EQ(Send(ProtoBuf::Msg_C2S_PropsCostUpdate, update, login.token()).error(),
              ProtoBuf::ErrorCode_None);
    // The same records again under a new packet Guid. They are recognised by their own Guids, so
    // the count below stays at two.
    EXPECT_EQ(Send(ProtoBuf::Msg_C2S_PropsCostUpdate, update, login.token()).msgid(), 11002);
    const auto costs = m_Server->Store().Costs(login.uid());
    ASSERT_EQ(costs.size(), 2u);
    EXPECT_EQ(costs[0].Guid, "g1");
    EXPECT_EQ(costs[0].Event, "Cost_PetUpgrade");
    EXPECT_EQ(costs[0].Cost, "10");
    EXPECT_EQ(costs[1].Guid, "g2");

    // Another account's record with the same Guid is its own.
    const auto other = Login("device-b").logindata();
    // Only the first g1 entry changes to 7 while the later one still says 10. Reading back 7 shows
    // that the first entry with a Guid wins.
    update.mutable_costdatas(0)->set_cost("7");
    EXPECT_EQ(Send(ProtoBuf::Msg_C2S_PropsCostUpdate, update, other.token()).error(), ProtoBuf::ErrorCode_None);
    const auto otherCosts = m_Server->Store().Costs(other.uid());
    ASSERT_EQ(otherCosts.size(), 2u);
    EXPECT_EQ(otherCosts[0].Cost, "7");
    // The other account's upload has added nothing to the first account.
    EXPECT_EQ(m_Server->Store().Costs(login.uid()).size(), 2u);
}

TEST_F(GameServerTest, ADatabaseOfTheFirstLayoutIsCarriedOver)
{
    const fs::path old = FreshDir("FirstLayout");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((old / "server.db").c_str(), &db), SQLITE_OK);
    // In this layout a cost's Guid is the primary key by itself, so two accounts could not both
    // hold g1, and there is no table for upload Guids. The rows give account 7 a credential, a
    // record and one cost to look for after the upgrade.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE accounts (uid INTEGER PRIMARY KEY AUTOINCREMENT, device_uid BLOB NOT NULL, "
                           "server_id INTEGER NOT NULL, auth BLOB NOT NULL UNIQUE, token BLOB NOT NULL, "
                           "initial_version BLOB NOT NULL, initial_login_time INTEGER NOT NULL, "
                           "last_login_time INTEGER NOT NULL, login_days INTEGER NOT NULL, "
                           "record BLOB NOT NULL, UNIQUE(device_uid, server_id));"
                           "CREATE TABLE costs (guid BLOB PRIMARY KEY, uid INTEGER NOT NULL, time INTEGER NOT NULL, "
                           "event BLOB NOT NULL, id INTEGER NOT NULL, cost BLOB NOT NULL);"
                           "CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                           // The server binds its texts as blobs.
                           "INSERT INTO accounts VALUES (7, CAST('device-a' AS BLOB), 1, CAST('the-auth' AS BLOB), "
                           "CAST('the-token' AS BLOB), CAST('1.0.0' AS BLOB), 1, 2, 3, CAST('the record' AS BLOB));"
                           "INSERT INTO costs VALUES (CAST('g1' AS BLOB), 7, 5, CAST('Cost_PetUpgrade' AS BLOB), 3, "
                           "CAST('10' AS BLOB));",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // Points the fixture at the old database; the Start that follows opens it and brings it to the
    // current layout.
    m_Dir = old;
    Start({});
    EXPECT_EQ(RecordAfterLogin("device-a", "the-auth"), "the record");
    const auto costs = m_Server->Store().Costs(7);
    ASSERT_EQ(costs.size(), 1u);
    EXPECT_EQ(costs[0].Cost, "10");
    // The same Guid under account 8. The old key would have rejected it, so one added row shows
    // that Guids now count per account.
    CostRecord same{"g1", 8, 5, "Cost_PetUpgrade", 3, "20"};
    EXPECT_EQ(m_Server->Store().AddCosts({same}), 1);
    // A second opening meets a database that is already upgraded, and must neither repeat the
    // conversion nor lose rows.
    Start({});  // opening again changes nothing
    EXPECT_EQ(m_Server->Store().Costs(7).size(), 1u);
    EXPECT_EQ(m_Server->Store().Costs(8).size(), 1u);
}

TEST(ServerStoreFiles, DamageIsRefusedAtOpenAndLooseModesAreNarrowed)
{
    const fs::path dir = FreshDir("ServerStoreFiles");
    {
        GameServer server({});
        std::string error;
        ASSERT_TRUE(server.Open(dir, &error)) << error;
        // 200 records of 2000 bytes make about 400,000 bytes, enough pages for the damage further
        // down to land well inside the file.
        for (int i = 0; i < 200; ++i)
        {
            Account account;
            account.DeviceUId = "device-" + std::to_string(i);
            account.Auth = "auth-" + std::to_string(i);
            account.Record = std::string(2000, 'r');
            ASSERT_TRUE(server.Store().Create(account));
        }
    }
    const fs::path db = dir / "server.db";
    for (const char* name : {"server.db", "server.db-wal", "server.db-shm"})
    {
        // Opening for append creates the file if it is missing and leaves existing content alone,
        // so there is something to set permissions on even if the side files were removed when the
        // server closed.
        std::ofstream(dir / name, std::ios::app).flush();
        fs::permissions(dir / name, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                        fs::perms::others_read);
    }
    {
        ServerStore store;
        std::string error;
        ASSERT_TRUE(store.Open(dir, &error)) << error;
        // Checked while the store is still open, since SQLite may remove the side files when the
        // last connection closes.
        for (const char* name : {"server.db", "server.db-wal", "server.db-shm"})
        {
            EXPECT_EQ(fs::status(dir / name).permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write)
                << name;
        }
    }
    // Garbage over pages in the middle of the file.
    const auto size = fs::file_size(db);
    // Above 65,536 bytes the middle lies beyond 32,768, so the 12,288 bytes of garbage end before
    // the file does.
    ASSERT_GT(size, 16 * 4096u);
    {
        std::fstream file(db, std::ios::in | std::ios::out | std::ios::binary);
        // The start of the file keeps its valid header, so the damage shows only if Open examines
        // the pages behind it.
        file.seekp(static_cast<std::streamoff>(size / 2));
        const std::string garbage(3 * 4096, '\x5a');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    ServerStore damaged;
    std::string error;
    EXPECT_FALSE(damaged.Open(dir, &error));
    EXPECT_NE(error.find("is damaged"), std::string::npos) << error;

    // A file that is no database at all.
    const fs::path other = FreshDir("ServerStoreFiles-header");
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // Open reads them.
    std::ofstream(other / "server.db") << std::string(8192, 'x');
    ServerStore notADatabase;
    EXPECT_FALSE(notADatabase.Open(other, &error));
    EXPECT_NE(error.find("is damaged"), std::string::npos) << error;
}

TEST(ContentServer, ResolvesOnlyFilesInsideThePackage)
{
    const fs::path root = FreshDir("content");
    const fs::path package = root / "package";
    fs::create_directories(package / "Assets/Res");
    std::ofstream(package / "manifest.json") << "{}";
    std::ofstream(package / "Assets/Res/a.bytes") << "a";
    // Lies right beside the package, so the paths with ".." below lead to a file that exists and
    // are not refused merely for being missing.
    std::ofstream(root / "secret.txt") << "s";
    // The link itself sits inside the package but its target does not, so checking the text of the
    // path alone would let it through.
    fs::create_symlink(root / "secret.txt", package / "Assets/Res/link.bytes");

    struct Case
    {
        std::string path;
        bool found;
    };
    // A path needs the platform, a version and then a file. A directory is not served, nor is
    // another platform or a path without a version. In the double slash case the rest is the
    // absolute path /etc/passwd, which would replace the package root if simply joined to it.
    const Case cases[] = {
        {"/CDN/PC/1.0.0/manifest.json", true},
        {"/CDN/PC/1.0.0/Assets/Res/a.bytes", true},
        {"/CDN/PC/1.0.0/Assets/Res/missing.bytes", false},
        {"/CDN/PC/1.0.0/Assets/Res", false},
        {"/CDN/PC/1.0.0/../secret.txt", false},
        {"/CDN/PC/1.0.0/Assets/../../secret.txt", false},
        {"/CDN/PC/1.0.0//etc/passwd", false},
        {"/CDN/PC/../secret.txt", false},
        {"/CDN/PC/manifest.json", false},
        {"/CDN/Android/1.0.0/manifest.json", false},
        {"/CDN/PC/1.0.0/Assets/Res/link.bytes", false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ResolveContentPath(package, c.path).has_value(), c.found) << c.path;
    }
}

}  // namespace
}  // namespace Ostrand::Server
