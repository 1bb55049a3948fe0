#pragma once

#include <string_view>

namespace Ostrand::Server
{

// Writes "ostrand-server: <text>" as one line on standard error, the server's log. A burst of bad
// requests must not flood it: beyond 100 lines in a burst (refilled at 20 a second) lines are only
// counted, and the count is written once lines pass again.
void LogLine(std::string_view text);

}  // namespace Ostrand::Server
