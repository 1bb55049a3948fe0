#include "net/ProtoLogJson.h"

#include <set>
#include <string_view>
#include <utility>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/util/json_util.h>
#include <nlohmann/json.hpp>

namespace Ostrand::Game
{
namespace
{

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using Json = nlohmann::ordered_json;

// Fields that carry the token or the credential. The record copies are masked with the token, and
// the record text is logged in the clear elsewhere, so their bytes would give the token away too.
bool IsSecret(const FieldDescriptor* field)
{
    static const std::set<std::pair<std::string_view, std::string_view>> secrets = {
        {"ProtoBuf.C2SPacket", "Token"}, {"ProtoBuf.C2SLogin", "Auth"}, {"ProtoBuf.LoginData", "Auth"},
        {"ProtoBuf.LoginData", "Token"}, {"ProtoBuf.S2CLogin", "Data"}, {"ProtoBuf.C2SUploadData", "Data"},
    };
    return secrets.count({field->containing_type()->full_name(), field->name()}) != 0;
}

void Redact(const Descriptor* type, Json& node);

void RedactValue(const FieldDescriptor* field, Json& value)
{
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
    {
        Redact(field->message_type(), value);
    }
}

// Walks the JSON beside the schema, so only the named fields of the named messages change.
void Redact(const Descriptor* type, Json& node)
{
    if (!node.is_object())
    {
        return;
    }
    for (int i = 0; i < type->field_count(); ++i)
    {
        const FieldDescriptor* field = type->field(i);
        auto it = node.find(field->name());
        if (it == node.end())
        {
            continue;
        }
        if (IsSecret(field))
        {
            *it = RedactedText;
        }
        else if (field->is_map())
        {
            const FieldDescriptor* valueField = field->message_type()->map_value();
            for (auto& entry : it->items())
            {
                RedactValue(valueField, entry.value());
            }
        }
        else if (field->is_repeated())
        {
            for (auto& element : *it)
            {
                RedactValue(field, element);
            }
        }
        else
        {
            RedactValue(field, *it);
        }
    }
}

}  // namespace

std::string ToLogJson(const google::protobuf::Message& message)
{
    google::protobuf::util::JsonPrintOptions options;
    options.preserve_proto_field_names = true;
    std::string text;
    if (!google::protobuf::util::MessageToJsonString(message, &text, options).ok())
    {
        return {};
    }
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded())
    {
        return {};
    }
    Redact(message.GetDescriptor(), json);
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Ostrand::Game
