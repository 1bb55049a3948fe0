#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "../support/RawHttp.h"
#include "../support/ServerProcess.h"
#include "Packet.pb.h"
#include "Protocols.pb.h"
#include "net/TokenMask.h"

namespace Ostrand::Game::Testing
{

// The real ostrand-server in a fresh data directory of the test, and protocol packets for it.
class ServerFixture : public ::testing::Test
{
protected:
    std::filesystem::path DataDir()
    {
        const auto dir = std::filesystem::path(OSTRAND_BINARY_DIR) / "test-tmp" / "server" /
                         ::testing::UnitTest::GetInstance()->current_test_info()->name();
        return dir;
    }

    void SetUp() override
    {
        std::filesystem::remove_all(DataDir());
        std::filesystem::create_directories(DataDir());
    }

    // The schema step of the stopped server's database; -1 when it does not read.
    int StoreVersion()
    {
        sqlite3* db = nullptr;
        int version = -1;
        if (sqlite3_open_v2((DataDir() / "data" / "server.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK)
        {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW)
            {
                version = sqlite3_column_int(statement, 0);
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return version;
    }

    ServerProcess& Start(std::vector<std::string> args = {})
    {
        m_Server = std::make_unique<ServerProcess>(DataDir() / "data", std::move(args));
        EXPECT_GT(m_Server->Port(), 0) << m_Server->Output();
        return *m_Server;
    }

    std::string Packet(ProtoBuf::Msg msg, const google::protobuf::Message& data, const std::string& token = {},
                       std::string guid = {})
    {
        if (guid.empty())
        {
            char text[37];
            std::snprintf(text, sizeof text, "bbbbbbbb-0000-0000-0000-%012d", ++m_Guids);
            guid = text;
        }
        ProtoBuf::C2SPacket packet;
        packet.set_guid(guid);
        packet.set_msgid(msg);
        packet.set_data(data.SerializeAsString());
        packet.set_token(token);
        return packet.SerializeAsString();
    }

    std::string StatePacket()
    {
        ProtoBuf::C2SServerState state;
        state.set_version("1.0.0");
        return Packet(ProtoBuf::Msg_C2S_ServerState, state);
    }

    std::string LoginPacket(const std::string& device, const std::string& auth = {}, std::string guid = {})
    {
        ProtoBuf::C2SLogin login;
        login.set_deviceuid(device);
        login.set_version("1.0.0");
        login.set_auth(auth);
        return Packet(ProtoBuf::Msg_C2S_Login, login, {}, std::move(guid));
    }

    std::string UploadPacket(const std::string& token, std::string record, std::string guid = {})
    {
        MaskWithToken(record, token);
        ProtoBuf::C2SUploadData upload;
        upload.set_data(record);
        return Packet(ProtoBuf::Msg_C2S_UploadData, upload, token, std::move(guid));
    }

    // One request on a connection of its own; the reply envelope, or an empty one with an error
    // the server never sends (RequestError) when no 200 answer came.
    ProtoBuf::S2CPacket Exchange(const std::string& packet)
    {
        RawConnection connection(m_Server->Port());
        ProtoBuf::S2CPacket reply;
        reply.set_error(ProtoBuf::ErrorCode_RequestError);
        if (!connection.Send(PostRequest(packet, true)))
        {
            return reply;
        }
        const auto answer = connection.Read();
        if (answer && answer->Status == 200)
        {
            reply.ParseFromString(answer->Body);
        }
        return reply;
    }

    std::optional<ProtoBuf::LoginData> Login(const std::string& device, const std::string& auth = {},
                                             std::string* record = nullptr)
    {
        const auto reply = Exchange(LoginPacket(device, auth));
        ProtoBuf::S2CLogin login;
        if (reply.error() != ProtoBuf::ErrorCode_None || !login.ParseFromString(reply.data()))
        {
            return std::nullopt;
        }
        if (record != nullptr)
        {
            *record = login.data();
            MaskWithToken(*record, login.logindata().token());
        }
        return login.logindata();
    }

    std::unique_ptr<ServerProcess> m_Server;
    int m_Guids = 0;
};

}  // namespace Ostrand::Game::Testing
