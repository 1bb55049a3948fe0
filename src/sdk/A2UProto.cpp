#include "sdk/A2UProto.h"

#include <stdexcept>

#include "platform/Json.h"

namespace Ostrand::Game
{

A2UProto A2UProto::FromJson(std::string_view json)
{
    // The parser's own error text is not used: it quotes the input.
    auto parsed = Platform::Json::Parse(json);
    if (!parsed)
    {
        throw std::runtime_error("malformed JSON message");
    }
    const auto& root = *parsed;
    if (!root.is_object())
    {
        throw std::runtime_error("message is not a JSON object");
    }
    A2UProto message;
    auto op = root.find("OpMethod");
    if (op == root.end() || !op->is_string())
    {
        throw std::runtime_error("message has no OpMethod text");
    }
    message.OpMethod = op->get<std::string>();
    auto param = root.find("Param");
    if (param == root.end() || param->is_null())
    {
        return message;  // read as an empty list; a handler that reads an element fails then
    }
    if (!param->is_array())
    {
        throw std::runtime_error("Param is not a list");
    }
    for (const auto& item : *param)
    {
        if (!item.is_string())
        {
            throw std::runtime_error("Param holds a value that is not a text");
        }
        message.Param.push_back(item.get<std::string>());
    }
    return message;
}

}  // namespace Ostrand::Game
