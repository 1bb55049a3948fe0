#include "net/PacketTypeRegistry.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "Protocols.pb.h"
#include "platform/Log.h"

namespace Ostrand::Game
{
namespace
{

// Drops "<EnumName>_" and then every remaining underscore.
std::string ShortName(const google::protobuf::EnumValueDescriptor* value)
{
    std::string_view name = value->name();
    const std::string& enumName = value->type()->name();
    if (name.size() > enumName.size() && name.substr(0, enumName.size()) == enumName &&
        name[enumName.size()] == '_')
    {
        name.remove_prefix(enumName.size() + 1);
    }
    std::string result;
    result.reserve(name.size());
    for (char c : name)
    {
        if (c != '_')
        {
            result.push_back(c);
        }
    }
    return result;
}

}  // namespace

std::string MsgShortName(std::int32_t msgId)
{
    const auto* value = ProtoBuf::Msg_descriptor()->FindValueByNumber(msgId);
    return value != nullptr ? ShortName(value) : std::string();
}

std::string ErrorCodeShortName(std::int32_t code)
{
    const auto* value = ProtoBuf::ErrorCode_descriptor()->FindValueByNumber(code);
    return value != nullptr ? ShortName(value) : std::to_string(code);
}

void PacketTypeRegistry::Init()
{
    m_ServerToClientPacketTypes.clear();
    const auto* msgEnum = ProtoBuf::Msg_descriptor();
    std::vector<const google::protobuf::EnumValueDescriptor*> ascending;
    for (int i = 0; i < msgEnum->value_count(); ++i)
    {
        ascending.push_back(msgEnum->value(i));
    }
    std::stable_sort(ascending.begin(), ascending.end(),
                     [](const auto* a, const auto* b) { return a->number() < b->number(); });
    const auto* pool = google::protobuf::DescriptorPool::generated_pool();
    for (const auto* value : ascending)
    {
        const std::int32_t id = value->number();
        const std::string shortName = ShortName(value);
        if (auto it = m_ServerToClientPacketTypes.find(id); it != m_ServerToClientPacketTypes.end())
        {
            Platform::Log::Warning("Already exist packet type '" + shortName + "', check '" +
                                   it->second->full_name() + "'?.");
            continue;
        }
        if (const auto* type = pool->FindMessageTypeByName("ProtoBuf." + shortName))
        {
            m_ServerToClientPacketTypes.emplace(id, type);
        }
    }
}

const google::protobuf::Descriptor* PacketTypeRegistry::GetServerToClientPacketType(std::int32_t id) const
{
    auto it = m_ServerToClientPacketTypes.find(id);
    return it != m_ServerToClientPacketTypes.end() ? it->second : nullptr;
}

}  // namespace Ostrand::Game
