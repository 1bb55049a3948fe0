// Loading or creating the record at login: which copy wins, broken copies, the credential.
#include <fstream>
#include <iterator>

#include "DataFixture.h"
#include "PropsFixture.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Platform::LogType;

constexpr int Uid = 42;
constexpr const char* Token = "tok-secret-123";
constexpr const char* Auth = "auth-secret-456";

// The text says player 5 while the tests log in as 42, and the name tells afterwards which copy
// was loaded.
std::string RecordNamed(const std::string& name)
{
    AccountData record;
    record.NickName = name;
    record.UId = 5;  // the login's player id replaces whatever the text says
    return RecordJson::ToJson(record);
}

// Masks the record with the token that travels in the same reply, so Login can undo it: EnDecrypt
// is its own inverse. An empty serverRecord stays empty and stands for a server without a copy.
ProtoBuf::S2CLogin LoginReply(const std::string& serverRecord, const std::string& token = Token)
{
    ProtoBuf::S2CLogin reply;
    auto* login = reply.mutable_logindata();
    login->set_uid(Uid);
    login->set_token(token);
    login->set_auth(Auth);
    login->set_servertime(1700000000);
    std::string masked = serverRecord;
    DataMgr::EnDecrypt(masked, token);
    reply.set_data(masked);
    return reply;
}

class DataMgrLoginTest : public DataTest
{
protected:
    LogCapture m_Logs;
};

TEST_F(DataMgrLoginTest, PicksTheCopyToLoad)
{
    struct Case
    {
        const char* name;
        std::optional<std::string> device;
        std::string server;
        std::string expectedName;  // empty: a new record
        bool keptAside;
    };
    // The broken texts fail in different ways: a cut-off object and plain "garbage" are no JSON,
    // while {"PetData":7} is valid JSON with a value of the wrong type.
    const Case cases[] = {
        {"device copy wins over the server's", RecordNamed("device"), RecordNamed("server"), "device", false},
        {"server copy without a device copy", std::nullopt, RecordNamed("server"), "server", false},
        {"an empty device text counts as none", std::string(), RecordNamed("server"), "server", false},
        {"new record when neither exists", std::nullopt, "", "", false},
        {"broken device copy falls back to the server's", std::string("{\"UId\":"), RecordNamed("server"),
         "server", true},
        {"mistyped device copy falls back to the server's", std::string(R"({"PetData":7})"),
         RecordNamed("server"), "server", true},
        {"broken device copy and no server copy: a new record", std::string("garbage"), "", "", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The fixture is set up again by hand for each row, because the record saved by one row
        // would be the device copy of the next. gtest's own TearDown closes the last round.
        TearDown();
        m_Dir = FreshDir(TestName());
        SetUp();
        if (c.device)
        {
            m_Local->SetString(DataMgr::RecordKey(Uid), *c.device, true);
        }
        // m_Logs outlives these rounds, so lines from earlier rows still count: the second broken
        // row starts at 1 and must end at 2.
        const int errorsBefore = m_Logs.Count(LogType::Error, "kept as \"42.corrupt\"");
        m_Data->Login(LoginReply(c.server));
        ASSERT_NE(m_Data->Data(), nullptr);
        EXPECT_EQ(m_Data->Data()->UId, Uid);
        EXPECT_EQ(m_Data->Data()->NickName, c.expectedName);
        if (c.expectedName.empty())
        {
            EXPECT_EQ(m_Data->Data()->MainStageId, 1);
            EXPECT_EQ(m_Data->Data()->MaxGemStageId, 1);
            EXPECT_TRUE(m_Data->Data()->SettingData);
        }
        // The record is saved at the next frame, and a broken device copy is still on the device.
        Step();
        EXPECT_NE(StoredRecord(Uid).find("\"UId\":42"), std::string::npos);
        const std::string aside = m_Local->GetString("42.corrupt", "", true);
        EXPECT_EQ(!aside.empty(), c.keptAside);
        if (c.keptAside)
        {
            EXPECT_EQ(aside, *c.device);
            EXPECT_EQ(m_Logs.Count(LogType::Error, "kept as \"42.corrupt\""), errorsBefore + 1);
        }
    }
}

TEST_F(DataMgrLoginTest, SecondBrokenCopyIsKeptBesideTheFirst)
{
    // "42.corrupt" is taken, so the broken text "second" goes to "42.corrupt-1". Using the first
    // name again would lose the earlier copy.
    m_Local->SetString("42.corrupt", "first", true);
    m_Local->SetString("42", "second", true);
    m_Data->Login(LoginReply(RecordNamed("server")));
    EXPECT_EQ(m_Local->GetString("42.corrupt", "", true), "first");
    EXPECT_EQ(m_Local->GetString("42.corrupt-1", "", true), "second");
}

TEST_F(DataMgrLoginTest, ANewAccountLeavesAnotherAccountsCopyUnderItsUidAside)
{
    // A server with a new data dir numbers its accounts from 1 again: the device's copy under the
    // same uid is another account's.
    m_Local->SetString("42", RecordNamed("old account"), true);
    ProtoBuf::S2CLogin reply = LoginReply("");
    // Without isnew the readable device copy would win, as in PicksTheCopyToLoad. With it the copy
    // moves to "42.other", with a warning instead of the error a broken copy gets.
    reply.mutable_logindata()->set_isnew(true);
    m_Data->Login(reply);
    ASSERT_NE(m_Data->Data(), nullptr);
    EXPECT_EQ(m_Data->Data()->NickName, "");
    EXPECT_EQ(m_Local->GetString("42.other", "", true), RecordNamed("old account"));
    EXPECT_EQ(m_Logs.Count(LogType::Warning, "kept as \"42.other\""), 1);
}

TEST_F(DataMgrLoginTest, ServerCopyThatDoesNotReadFailsTheLogin)
{
    // There is no device copy here, and an unreadable server copy does not lead to a new record:
    // the parse error reaches the caller.
    EXPECT_THROW(m_Data->Login(LoginReply("{\"PetData\":[]}")), RecordJsonError);
}

TEST_F(DataMgrLoginTest, RecordWithoutTokenToUnmaskItFailsTheLogin)
{
    ProtoBuf::S2CLogin reply = LoginReply(RecordNamed("server"));
    // The data is already masked, and without the token nothing can undo it. Login reports this as
    // DataLoginError, while a text that is unmasked but does not read gives RecordJsonError.
    reply.mutable_logindata()->clear_token();
    EXPECT_THROW(m_Data->Login(reply), DataLoginError);
}

TEST_F(DataMgrLoginTest, CredentialIsKeptProtectedAndNeverLogged)
{
    m_Local->SetString(DataMgr::RecordKey(Uid), RecordNamed("device"), true);
    m_Data->Login(LoginReply(RecordNamed("server")));
    EXPECT_EQ(m_Time->ServerTimeStamp(), 1700000000);
    Steps(4);
    m_Local->Save();
    EXPECT_EQ(m_Store->GetCredential(), Auth);
    EXPECT_EQ(m_Local->GetString("AuthKey", "", true), Auth);
    // The local data still returns the credential in plain form, yet the stored text of the global
    // scope must not contain it; the store's credential entry holds it instead.
    EXPECT_EQ(m_Store->GetString("GlobalData").find(Auth), std::string::npos);
    // Without these two checks the loop below could pass on a log where the record was never
    // written.
    EXPECT_TRUE(m_Logs.Contains("AccountData: "));
    EXPECT_TRUE(m_Logs.Contains("AccountD:"));
    for (const auto& line : m_Logs.Lines)
    {
        EXPECT_EQ(line.Text.find(Token), std::string::npos) << line.Text;
        EXPECT_EQ(line.Text.find(Auth), std::string::npos) << line.Text;
        if (line.Text.starts_with("AccountData: ") || line.Text.starts_with("AccountD:") ||
            line.Text.starts_with("Sync: "))
        {
            EXPECT_EQ(line.Type, LogType::Log) << "the record goes to the log at information level only";
        }
    }
}

TEST_F(DataMgrLoginTest, LoginSetsUpTheAccountScopeAndTheSettings)
{
    m_Local->SetString(DataMgr::RecordKey(Uid), RecordNamed("device"), true);
    // The key "42" serves two places: here the account scope, directly in the store, and above the
    // record inside the global scope. GetInt with false reads the account scope, and its default
    // is 0, so the 1 comes from this text.
    m_Store->SetString("42", R"({"IntDatas":{"OpenShowed":1},"FloatDatas":{},"StringDatas":{}})");
    m_Data->Login(LoginReply(""));
    EXPECT_EQ(m_Local->AccountDataKey(), std::optional<std::string>("42"));
    EXPECT_EQ(m_Local->GetInt("OpenShowed", 0, false), 1);
    // A record saved without settings gets the defaults at login.
    ASSERT_TRUE(m_Data->Data()->SettingData);
    EXPECT_TRUE(m_Data->IsShake() && m_Data->IsPlayMusic() && m_Data->IsPlaySound() && m_Data->IsPower());
}

TEST_F(DataMgrLoginTest, LoginNetAsksTheServerAndKeepsTheToken)
{
    m_Transport.Script.push_back(Testing::Reply(10101, LoginReply(RecordNamed("server"))));
    auto task = m_Data->LoginNet();
    Steps(5);
    ASSERT_TRUE(task.IsDone());
    task.Result();
    EXPECT_EQ(m_Net->Token(), Token);
    EXPECT_EQ(m_Data->Data()->NickName, "server");
    ASSERT_TRUE(m_Data->LoginData);
    EXPECT_EQ(m_Data->LoginData->uid(), Uid);
}

TEST_F(DataMgrLoginTest, NewPlayerRecordMatchesGoldenText)
{
    // The starting values the golden text shows: guide 101 running, leader 3, 800 gold (a later
    // entry replacing the 500 before it) and 20 gems.
    GameTables tables({{"global_tbprops", Rows({PropsRow(1, "Gold", 0), PropsRow(2, "Gem", 0)})},
                       {"global_tbguide", Rows({R"({"Id": 101, "Conditions": [], "Triggers": [], "StartUI": "",
        "FirstStep": 0, "IsWeak": false, "ShowFailedTips": false})"})},
                       {"battle_tbleader", Rows({R"({"Id": 3, "UnlockGem": 0, "Quality": "B", "Effects": [],
        "Skill": 0, "UnitStyleId": 0, "Name": 0, "IconPath": "", "GrayIconPath": ""})"})},
                       {"global_tbinitial", Rows({R"({"InitialLeaderId": 3, "InitialGuide": 101,
        "InitialResources": [{"Id": 1, "Num": "500"}, {"Id": 2, "Num": "20"}, {"Id": 1, "Num": "800"}],
        "InitialStats": [["ATK", "10"], ["HP", "100"]], "InitialPickaxe": 20, "MaxPickaxe": 50,
        "InitialDrill": 1, "InitialBomb": 1,
        "InitialEquipments": [["Weapon", 1], ["Shield", 1], ["Necklace", 0], ["Ring", 0]]})"})}});
    // The empty record text asks for a new record, which takes its starting values from the tables
    // above, so they must exist first.
    m_Data->Login(1001, "");
    std::ifstream in(std::string(OSTRAND_TEST_SOURCE_DIR) + "/golden/new_player.json", std::ios::binary);
    std::string golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!golden.empty() && golden.back() == '\n')
    {
        golden.pop_back();
    }
    // A golden file that cannot be opened reads as empty text; this stops the test here instead of
    // at a long text mismatch.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(RecordJson::ToJson(*m_Data->Data()), golden);
}

class DataMgrRegionTest : public DataTest
{
protected:
    DataMgrRegionTest() { m_RegionUrl = "http://127.0.0.1:9/region"; }
};

TEST_F(DataMgrRegionTest, NewPlayerStoresTheCleanedCity)
{
    struct Case
    {
        const char* name;
        long code;
        std::string body;
        std::string region;
    };
    const std::string longCity(200, 'x');
    // In the tags row two complete tags go and the unclosed "<b" is dropped too, leaving "Bergen".
    // The oversized reply is valid JSON with a usable city, so its empty result comes from its
    // length.
    const Case cases[] = {
        {"city", 200, R"({"data":{"city":"Bergen"}})", "Bergen"},
        {"rich-text tags are dropped", 200, R"({"data":{"city":"<color=red>Ber</color>gen<b"}})", "Bergen"},
        {"long text is cut", 200, R"({"data":{"city":")" + longCity + R"("}})", std::string(64, 'x')},
        {"other status", 404, R"({"data":{"city":"Bergen"}})", ""},
        {"no city", 200, R"({"data":{}})", ""},
        {"not JSON", 200, "<html>", ""},
        {"oversized reply", 200, R"({"data":{"city":"Bergen"},"pad":")" + std::string(20000, ' ') + "\"}",
         ""},
    };
    int uid = 100;
    for (const Case& c : cases)
    {
        // Each row is a new player, 101 to 107, so a row that stores nothing cannot show the city
        // of the row before.
        m_Data->Login(++uid, "");
        ASSERT_FALSE(m_Transport.GetStates.empty()) << c.name;
        EXPECT_EQ(m_Transport.Gets.back(), "http://127.0.0.1:9/region");
        m_Transport.GetStates.back()->Result = {c.code == 200, c.code, c.body, ""};
        m_Transport.GetStates.back()->Done = true;
        Steps(2);
        EXPECT_EQ(m_Data->Data()->Region, c.region) << c.name;
    }
    // A loaded record does not look its region up again.
    const std::size_t gets = m_Transport.Gets.size();
    // The last row left Region empty, so this also shows that a loaded record with an empty region
    // starts no request.
    m_Data->Login(uid, RecordJson::ToJson(*m_Data->Data()));
    EXPECT_EQ(m_Transport.Gets.size(), gets);
}

}  // namespace
}  // namespace Ostrand::Game
