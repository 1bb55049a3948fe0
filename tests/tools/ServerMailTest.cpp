// Server mails of the real ostrand-server: the live mails of the login reply, mail-state requests
// applied whole or not at all, taken once inside their window, replays by Guid, and the mail tables
// added to a database of the previous layout.
#include "ServerFixture.h"

#include <sqlite3.h>

#include <chrono>

#include "GameServer.h"

namespace Ostrand::Game::Testing
{
namespace
{

std::int32_t Now()
{
    return static_cast<std::int32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

class ServerMailTest : public ServerFixture
{
protected:
    ServerProcess& StartMail() { return Start({"--test-admin"}); }

    // Logs the device in (with its credential after the first time); its live server mails.
    std::vector<ProtoBuf::MailData> LogIn(const std::string& device = "device-a")
    {
        const auto login = Login(device, m_Auth[device]);
        EXPECT_TRUE(login) << device;
        if (!login)
        {
            return {};
        }
        m_Token[device] = login->token();
        m_Auth[device] = login->auth();
        return {login->maildatas().begin(), login->maildatas().end()};
    }

    // Posts a mail to the device's account (none: every account); its id, empty when refused.
    std::string Post(ProtoBuf::MailData mail, const std::string& device = "device-a",
                     ProtoBuf::ErrorCode* error = nullptr)
    {
        ProtoBuf::C2SPacket packet;
        packet.set_guid("admin-mail");
        packet.set_msgid(Server::GameServer::AdminPostMailMsg);
        packet.set_data(mail.SerializeAsString());
        packet.set_token(device.empty() ? std::string() : m_Token[device]);
        const auto reply = Exchange(packet.SerializeAsString());
        if (error != nullptr)
        {
            *error = reply.error();
        }
        return reply.error() == ProtoBuf::ErrorCode_None ? reply.data() : std::string();
    }

    static ProtoBuf::MailData Gift(std::int32_t start, std::int32_t end, const std::string& amount = "1.5A")
    {
        ProtoBuf::MailData mail;
        mail.set_title("Welcome");
        mail.set_content("A gift");
        mail.set_sendername("Ostrand");
        mail.set_starttime(start);
        mail.set_endtime(end);
        (*mail.mutable_rewards())[1] = amount;
        return mail;
    }

    ProtoBuf::ErrorCode Op(const std::vector<std::string>& ids, ProtoBuf::MailState state,
                           const std::string& device = "device-a", std::string guid = {})
    {
        ProtoBuf::C2SOpMailDatas ask;
        for (const std::string& id : ids)
        {
            ask.add_ids(id);
        }
        ask.set_mailstate(state);
        return Exchange(Packet(ProtoBuf::Msg_C2S_OpMailDatas, ask, m_Token[device], std::move(guid))).error();
    }

    // The state each live mail of the device's next login has, by id.
    std::map<std::string, int> States(const std::string& device = "device-a")
    {
        std::map<std::string, int> out;
        for (const auto& mail : LogIn(device))
        {
            out[mail.id()] = mail.mailstate();
        }
        return out;
    }

    std::map<std::string, std::string> m_Token;
    std::map<std::string, std::string> m_Auth;
};

TEST_F(ServerMailTest, AMailIsTakenOnceEvenAcrossARestartAndIsGoneOnceDeleted)
{
    StartMail();
    EXPECT_TRUE(LogIn().empty());  // a new account has no server mail
    const std::string id = Post(Gift(Now() - 60, Now() + 3600));
    ASSERT_FALSE(id.empty());

    const auto mails = LogIn();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].id(), id);
    EXPECT_EQ(mails[0].mailstate(), ProtoBuf::MailState_None);
    EXPECT_EQ(mails[0].title(), "Welcome");
    EXPECT_EQ(mails[0].rewards().at(1), "1.5A");

    EXPECT_EQ(Op({id}, ProtoBuf::MailState_Read), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(Op({id}, ProtoBuf::MailState_Receive, "device-a", "take-1"), ProtoBuf::ErrorCode_None);
    // The same request again (its answer was lost) gets the first answer; a new one is refused.
    EXPECT_EQ(Op({id}, ProtoBuf::MailState_Receive, "device-a", "take-1"), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(Op({id}, ProtoBuf::MailState_Receive), ProtoBuf::ErrorCode_Param_Error);
    EXPECT_EQ(Op({id}, ProtoBuf::MailState_Read), ProtoBuf::ErrorCode_None);  // a read keeps it taken
    EXPECT_EQ(States(), (std::map<std::string, int>{{id, ProtoBuf::MailState_Receive}}));

    ASSERT_EQ(m_Server->Terminate(), 0);
    StartMail();
    EXPECT_EQ(States(), (std::map<std::string, int>{{id, ProtoBuf::MailState_Receive}}));
    EXPECT_EQ(Op({id}, ProtoBuf::MailState_Receive), ProtoBuf::ErrorCode_Param_Error);

    EXPECT_EQ(Op({id}, ProtoBuf::MailState_Del), ProtoBuf::ErrorCode_None);
    EXPECT_TRUE(LogIn().empty());
    EXPECT_EQ(Op({id}, ProtoBuf::MailState_Del), ProtoBuf::ErrorCode_None);  // deleting twice: no change
    for (auto state : {ProtoBuf::MailState_Read, ProtoBuf::MailState_Receive})
    {
        EXPECT_EQ(Op({id}, state), ProtoBuf::ErrorCode_Param_Error) << state;
    }
    ASSERT_EQ(m_Server->Terminate(), 0);
    StartMail();
    EXPECT_TRUE(LogIn().empty());
}

TEST_F(ServerMailTest, OnlyTheAddresseesSeeAMailAndOnlyInsideItsWindow)
{
    StartMail();
    LogIn("device-a");
    LogIn("device-b");
    const std::string own = Post(Gift(Now() - 60, Now() + 3600), "device-a");
    const std::string early = Post(Gift(Now() + 3600, Now() + 7200), "device-a");
    const std::string over = Post(Gift(Now() - 7200, Now() - 1), "device-a");
    const std::string everyone = Post(Gift(Now() - 60, Now() + 3600), "");
    ASSERT_FALSE(own.empty() || early.empty() || over.empty() || everyone.empty());

    EXPECT_EQ(States("device-a"), (std::map<std::string, int>{{own, 0}, {everyone, 0}}));
    EXPECT_EQ(States("device-b"), (std::map<std::string, int>{{everyone, 0}}));
    LogIn("device-c");  // made after the post: a mail for every account reaches it too
    EXPECT_EQ(States("device-c"), (std::map<std::string, int>{{everyone, 0}}));

    struct Case
    {
        std::string id;
        std::string device;
        ProtoBuf::MailState state;
    };
    const Case refused[] = {
        {early, "device-a", ProtoBuf::MailState_Receive},  // not begun
        {over, "device-a", ProtoBuf::MailState_Receive},   // ended
        {own, "device-b", ProtoBuf::MailState_Receive},    // another account's
        {own, "device-b", ProtoBuf::MailState_Del},
        {"no-such-mail", "device-a", ProtoBuf::MailState_Read},
    };
    for (const Case& c : refused)
    {
        EXPECT_EQ(Op({c.id}, c.state, c.device), ProtoBuf::ErrorCode_Param_Error) << c.id << " " << c.device;
    }
    EXPECT_EQ(States("device-a"), (std::map<std::string, int>{{own, 0}, {everyone, 0}}));

    // Each account takes a mail for every account once, on its own.
    EXPECT_EQ(Op({everyone}, ProtoBuf::MailState_Receive, "device-a"), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(Op({everyone}, ProtoBuf::MailState_Receive, "device-b"), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(Op({everyone}, ProtoBuf::MailState_Receive, "device-b"), ProtoBuf::ErrorCode_Param_Error);
    EXPECT_EQ(States("device-c"), (std::map<std::string, int>{{everyone, 0}}));
    // An ended mail can still be deleted.
    EXPECT_EQ(Op({over}, ProtoBuf::MailState_Del, "device-a"), ProtoBuf::ErrorCode_None);
}

TEST_F(ServerMailTest, ARequestIsAppliedWholeOrNotAtAll)
{
    StartMail();
    LogIn();
    const std::string first = Post(Gift(Now() - 60, Now() + 3600));
    const std::string second = Post(Gift(Now() - 60, Now() + 3600));
    const std::string later = Post(Gift(Now() + 3600, Now() + 7200));
    ASSERT_FALSE(first.empty() || second.empty() || later.empty());

    std::vector<std::string> tooMany(Server::GameServer::MaxMailIds + 1, first);
    for (std::size_t i = 0; i < tooMany.size(); ++i)
    {
        tooMany[i] += "-" + std::to_string(i);
    }
    struct Case
    {
        const char* what;
        std::vector<std::string> ids;
        ProtoBuf::MailState state;
    };
    const Case refused[] = {
        {"one not begun", {first, later}, ProtoBuf::MailState_Receive},
        {"one unknown", {first, second, "no-such-mail"}, ProtoBuf::MailState_Del},
        {"named twice", {first, first}, ProtoBuf::MailState_Receive},
        {"an empty id", {first, ""}, ProtoBuf::MailState_Receive},
        {"an id too long", {first, std::string(200, 'x')}, ProtoBuf::MailState_Del},
        {"no ids", {}, ProtoBuf::MailState_Del},
        {"too many ids", tooMany, ProtoBuf::MailState_Del},
        {"no change", {first}, ProtoBuf::MailState_None},
        {"no state", {first}, static_cast<ProtoBuf::MailState>(9)},
    };
    for (const Case& c : refused)
    {
        EXPECT_EQ(Op(c.ids, c.state), ProtoBuf::ErrorCode_Param_Error) << c.what;
    }
    EXPECT_EQ(States(), (std::map<std::string, int>{{first, 0}, {second, 0}}));

    EXPECT_EQ(Op({first, second}, ProtoBuf::MailState_Receive), ProtoBuf::ErrorCode_None);
    // A taken mail beside an untaken one refuses both: the untaken one stays untaken.
    const std::string third = Post(Gift(Now() - 60, Now() + 3600));
    EXPECT_EQ(Op({third, first}, ProtoBuf::MailState_Receive), ProtoBuf::ErrorCode_Param_Error);
    EXPECT_EQ(States(), (std::map<std::string, int>{{first, 2}, {second, 2}, {third, 0}}));
}

TEST_F(ServerMailTest, AGuidSentAgainWithAnotherBodyIsANewRequest)
{
    StartMail();
    LogIn();
    const std::string id = Post(Gift(Now() - 60, Now() + 3600));
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(Op({id}, ProtoBuf::MailState_Receive, "device-a", "one-guid"), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(Op({id}, ProtoBuf::MailState_Del, "device-a", "one-guid"), ProtoBuf::ErrorCode_None);
    EXPECT_TRUE(LogIn().empty());
    // The first body again is still a replay of its answer, not a new take of a deleted mail.
    EXPECT_EQ(Op({id}, ProtoBuf::MailState_Receive, "device-a", "one-guid"), ProtoBuf::ErrorCode_None);
    EXPECT_TRUE(LogIn().empty());
}

TEST_F(ServerMailTest, TheAdminCallRefusesMailsTheClientCouldNotUseAndNeedsItsSwitch)
{
    Start();
    LogIn();
    ProtoBuf::ErrorCode error = ProtoBuf::ErrorCode_None;
    EXPECT_TRUE(Post(Gift(Now() - 60, Now() + 3600), "device-a", &error).empty());
    EXPECT_EQ(error, ProtoBuf::ErrorCode_Server_Error);  // no admin without --test-admin
    ASSERT_EQ(m_Server->Terminate(), 0);

    StartMail();
    LogIn();
    ProtoBuf::MailData named = Gift(Now() - 60, Now() + 3600);
    named.set_id("mail-1");
    ASSERT_EQ(Post(named), "mail-1");
    ProtoBuf::MailData noProps = Gift(Now() - 60, Now() + 3600);
    noProps.mutable_rewards()->clear();
    (*noProps.mutable_rewards())[0] = "5";
    struct Case
    {
        const char* what;
        ProtoBuf::MailData mail;
        std::string device;
    };
    const Case refused[] = {
        {"a taken id", named, "device-a"},
        {"ends before it starts", Gift(Now() + 60, Now() - 60), "device-a"},
        {"an amount that is no number", Gift(Now() - 60, Now() + 3600, "lots"), "device-a"},
        {"an amount of nothing", Gift(Now() - 60, Now() + 3600, "0"), "device-a"},
        {"a negative amount", Gift(Now() - 60, Now() + 3600, "-5"), "device-a"},
        {"no props id", noProps, "device-a"},
        {"an unknown token", Gift(Now() - 60, Now() + 3600), "device-z"},
    };
    m_Token["device-z"] = "no-such-token";
    for (const Case& c : refused)
    {
        EXPECT_TRUE(Post(c.mail, c.device, &error).empty()) << c.what;
        EXPECT_EQ(error, ProtoBuf::ErrorCode_Param_Error) << c.what;
    }
    EXPECT_EQ(States(), (std::map<std::string, int>{{"mail-1", 0}}));

    // Left out times take the post time and a week.
    ProtoBuf::MailData plain = Gift(0, 0);
    const std::string id = Post(plain);
    const auto mails = LogIn();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[1].id(), id);
    EXPECT_NEAR(mails[1].starttime(), Now(), 5);
    EXPECT_EQ(mails[1].endtime() - mails[1].starttime(), 7 * 86400);
}

TEST_F(ServerMailTest, ADatabaseOfThePreviousLayoutGainsTheMailTablesAndKeepsItsAccounts)
{
    StartMail();
    LogIn();
    ASSERT_EQ(m_Server->Terminate(), 0);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((DataDir() / "data" / "server.db").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "DROP TABLE mail_states; DROP TABLE mails; PRAGMA user_version = 2", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    StartMail();
    EXPECT_TRUE(LogIn().empty());  // the credential still names the account
    const std::string id = Post(Gift(Now() - 60, Now() + 3600));
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(Op({id}, ProtoBuf::MailState_Receive), ProtoBuf::ErrorCode_None);
    EXPECT_EQ(States(), (std::map<std::string, int>{{id, 2}}));
}

}  // namespace
}  // namespace Ostrand::Game::Testing
