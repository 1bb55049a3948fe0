#pragma once

#include <string_view>
#include <vector>

namespace Ostrand::Game
{

// The start-up milestones: the analytics event "game_event" with the int "game_event_id"
// (1000 Boot, 1010/1011 table loading, 2000 first game state, 3000/3001 login, 6000/6001 loading,
// 4000/4001 opening show, 100000 main page), sent through SdkMgr.
class Milestones
{
public:
    static constexpr const char* EventName = "game_event";
    static constexpr const char* IdKey = "game_event_id";

    // Nothing is sent while SdkMgr does not exist.
    static void Send(int gameEventId);
    // The milestone -1 of an unhandled exception, with "msg" = the log text, "\n" and the stack trace.
    static void SendException(std::string_view text, std::string_view stackTrace);
    // The ids sent so far in this run, in order.
    static const std::vector<int>& Sent();
    static void Reset();
};

}  // namespace Ostrand::Game
