#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <google/protobuf/descriptor.h>

namespace Ostrand::Game
{

// Short name of a `Msg` value: the schema name without "Msg_" and without the other underscores
// ("Msg_C2S_Login" -> "C2SLogin"), which is the name of the message class sent under that id.
// Empty for a number the enum does not list.
std::string MsgShortName(std::int32_t msgId);

// Short name of an `ErrorCode` value ("ErrorCode_Token_Error" -> "TokenError"), or its decimal
// number when the enum does not list it.
std::string ErrorCodeShortName(std::int32_t code);

// The reply type registry: `Msg` id -> the message class named by the id's short name.
class PacketTypeRegistry
{
public:
    // Registers every `Msg` value in ascending order whose short name names a message class.
    void Init();

    const google::protobuf::Descriptor* GetServerToClientPacketType(std::int32_t id) const;
    std::size_t Count() const { return m_ServerToClientPacketTypes.size(); }

    // The reply of `msgId` as T, or null when the id has no class or another class than T. When the
    // class is T but `data` does not parse, returns null and sets `parseError`.
    template <class T>
    std::unique_ptr<T> Convert2ProtoData(std::int32_t msgId, const std::string& data,
                                         std::string* parseError = nullptr) const
    {
        if (GetServerToClientPacketType(msgId) != T::descriptor())
        {
            return nullptr;
        }
        auto reply = std::make_unique<T>();
        if (!reply->MergeFromString(data))
        {
            if (parseError != nullptr)
            {
                *parseError = "Failed to parse " + T::descriptor()->full_name() + " of message " +
                              std::to_string(msgId);
            }
            return nullptr;
        }
        return reply;
    }

private:
    std::map<std::int32_t, const google::protobuf::Descriptor*> m_ServerToClientPacketTypes;
};

}  // namespace Ostrand::Game
