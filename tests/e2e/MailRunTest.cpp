// A fixture account against the real server: a mail posted by the admin call is taken once by the
// headless player through the mail window, deleted, and gone after a restart; its reward is in the
// stored record once.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FixtureAccount.h"
#include "GameRun.h"
#include "Packet.pb.h"
#include "Protocols.pb.h"
#include "StoreFiles.h"
#include "../support/RawHttp.h"

namespace Ostrand::EndToEnd
{
namespace
{

// The server's test-only call that posts a mail (it answers only with --test-admin).
constexpr std::int32_t AdminPostMailMsg = 90801;
// A prop nothing below its stage grants or spends: what the mail pays is all the record holds.
constexpr int TraitKey = 26;
constexpr const char* MailId = "mail-run-1";

int Played(const std::string& played, const std::string& move)
{
    const std::string key = move + ":";
    for (size_t at = 0; (at = played.find(key, at)) != std::string::npos; at += key.size())
    {
        if (at == 0 || played[at - 1] == ',')
        {
            return std::stoi(played.substr(at + key.size()));
        }
    }
    return 0;
}

// The lines of the output that report an error, a missing text or a missing asset.
std::vector<std::string> Complaints(const std::string& output)
{
    std::vector<std::string> lines;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line))
    {
        std::string lower = line;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (lower.find("[error]") != std::string::npos || lower.find("missing") != std::string::npos ||
            line.find("GetLanguage Cfg Failed") != std::string::npos)
        {
            lines.push_back(line);
        }
    }
    return lines;
}

std::int32_t RealNow()
{
    return static_cast<std::int32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

// The real server with its admin calls.
std::unique_ptr<Game::Testing::ServerProcess> AdminServer(const std::filesystem::path& serverDir)
{
    return std::make_unique<Game::Testing::ServerProcess>(
        serverDir, std::vector<std::string>{"--package", BuildPath("content").string(), "--test-admin"});
}

// Posts a mail with a text and a reward to every account of the server.
void PostMail(int port)
{
    ProtoBuf::MailData mail;
    mail.set_id(MailId);
    mail.set_title("Welcome back");
    mail.set_content("A key for the trials");
    mail.set_sendername("Ostrand");
    mail.set_starttime(RealNow() - 60);
    mail.set_endtime(RealNow() + 7 * 86400);
    (*mail.mutable_rewards())[TraitKey] = "7";
    ProtoBuf::C2SPacket packet;
    packet.set_guid("mail-run-admin");
    packet.set_msgid(AdminPostMailMsg);
    packet.set_data(mail.SerializeAsString());
    Game::Testing::RawConnection connection(port);
    ASSERT_TRUE(connection.Send(Game::Testing::PostRequest(packet.SerializeAsString(), true)));
    const auto answer = connection.Read();
    ASSERT_TRUE(answer && answer->Status == 200);
    ProtoBuf::S2CPacket reply;
    ASSERT_TRUE(reply.ParseFromString(answer->Body));
    ASSERT_EQ(reply.error(), ProtoBuf::ErrorCode_None);
    ASSERT_EQ(reply.data(), MailId);
}

// The server's state of the mail for the account ("" when it has none: new).
std::string MailState(const std::filesystem::path& serverDir, const std::string& uid)
{
    return One(ReadOnly(ServerDb(serverDir), "SELECT state FROM mail_states WHERE uid = " + uid +
                                                 " AND CAST(mail_id AS TEXT) = '" + MailId + "'"));
}

// The amount of the prop in the server's copy of the record ("" when it holds none).
std::string StoredAmount(const std::filesystem::path& serverDir, const std::string& uid, int propsId)
{
    const auto record = nlohmann::json::parse(ServerRecord(serverDir, uid), nullptr, false);
    if (!record.is_object() || !record.contains("PropsPackage"))
    {
        return "no record";
    }
    const auto& props = record["PropsPackage"];
    const std::string key = std::to_string(propsId);
    if (!props.contains(key))
    {
        return "";
    }
    return props[key].is_string() ? props[key].get<std::string>() : props[key].dump();
}

TEST(MailRunEndToEnd, AServerMailIsTakenOnceThroughTheWindowDeletedAndGoneAfterARestart)
{
    const std::filesystem::path dir = FreshDir("MailRunEndToEnd");
    const auto serverDir = dir / "server";
    const auto client = dir / "client";
    const FixtureAccount account = MakeFixtureAccount(dir, 6, [](nlohmann::ordered_json& record)
    {
        record["PropsPackage"].erase(std::to_string(TraitKey));
    });
    ASSERT_FALSE(account.Uid.empty());
    const std::string uid = account.Uid;

    auto server = AdminServer(serverDir);
    ASSERT_NE(server->Port(), 0) << server->Output();
    PostMail(server->Port());
    const GameResult first = RunGame(client, {"--server", server->Url(), "--seconds", "400"});
    std::ofstream(dir / "first.log", std::ios::binary) << first.Output;
    ASSERT_EQ(first.ExitCode, 0) << first.Output;
    EXPECT_EQ(first["uid"], uid);
    const std::string played = first["played"];
    EXPECT_GE(Played(played, "open_mail"), 1) << played;
    EXPECT_GE(Played(played, "read_mail"), 1) << played;
    EXPECT_GE(Played(played, "claim_mail_detail"), 1) << played;
    EXPECT_GE(Played(played, "delete_read_mail"), 1) << played;
    EXPECT_EQ(MailState(serverDir, uid), "3") << "the server mail was not deleted";
    EXPECT_EQ(StoredAmount(serverDir, uid, TraitKey), "7");
    EXPECT_EQ(Complaints(first.Output), std::vector<std::string>{});

    // A restarted server and a second run: the mail is not offered again, nothing is asked twice.
    server = AdminServer(serverDir);
    ASSERT_NE(server->Port(), 0) << server->Output();
    const GameResult second = RunGame(client, {"--server", server->Url(), "--seconds", "400"});
    std::ofstream(dir / "second.log", std::ios::binary) << second.Output;
    ASSERT_EQ(second.ExitCode, 0) << second.Output;
    EXPECT_EQ(second["uid"], uid);
    EXPECT_EQ(MailState(serverDir, uid), "3");
    EXPECT_EQ(StoredAmount(serverDir, uid, TraitKey), "7");
    EXPECT_EQ(server->Output().find("refused"), std::string::npos) << server->Output();
    EXPECT_EQ(Complaints(second.Output), std::vector<std::string>{});
}

}  // namespace
}  // namespace Ostrand::EndToEnd
