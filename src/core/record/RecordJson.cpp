/*
 * Builds the reader's error texts: Fail joins member and reason and throws, while Describe words
 * the value that was found.
 */
#include "core/record/RecordJson.h"

namespace Ostrand::Game
{

void RecordJson::Fail(std::string_view member, std::string_view what)
{
    std::string text;
    text.reserve(member.size() + what.size() + 2);
    text.append(member).append(": ").append(what);
    throw RecordJsonError(text);
}

}  // namespace Ostrand::Game

namespace Ostrand::Game::RecordJsonDetail
{

std::string Scalar::Describe() const
{
    switch (kind)
    {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return b ? "true" : "false";
        case Kind::Int:
            return std::to_string(i);
        case Kind::UInt:
            return std::to_string(u);
        case Kind::Float:
            return std::to_string(d);
        case Kind::String:
            // The content is left out, so a long string does not swell the message.
            return "a string";
    }
    // Reached only when kind holds a number outside its enumerators.
    return "a value";
}

}  // namespace Ostrand::Game::RecordJsonDetail
