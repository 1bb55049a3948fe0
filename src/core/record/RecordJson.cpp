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
