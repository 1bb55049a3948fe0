/*
 * Passes messages that clear the level filter to one sink, or to stderr when none is set, and then
 * to the hooks. The level methods all go through Write, which reads the filter, sink and hooks
 * from one shared state. A stack trace reaches the hooks only.
 */
#include "platform/Log.h"

#include "platform/ConsoleText.h"

#include <cstdio>
#include <map>
#include <utility>

namespace Ostrand::Platform
{
namespace
{

struct LogState
{
    LogType filter = LogType::Log;
    Log::Sink sink;
    std::map<int, Log::Hook> hooks;
    int nextHookId = 1;
};

// The local static is built on first use, so logging also works while other static objects are
// being initialised.
LogState& State()
{
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogType::Log, text, {}); }
void Log::Warning(std::string_view text) { Write(LogType::Warning, text, {}); }
void Log::Error(std::string_view text) { Write(LogType::Error, text, {}); }
void Log::Exception(std::string_view text, std::string_view stackTrace)
{
    Write(LogType::Exception, text, stackTrace);
}

void Log::SetFilter(LogType minimum) { State().filter = minimum; }
LogType Log::Filter() { return State().filter; }

// Setting an empty sink brings back the output to stderr.
Log::Sink Log::SetSink(Sink sink) { return std::exchange(State().sink, std::move(sink)); }

int Log::AddHook(Hook hook)
{
    auto& state = State();
    // Ids are not handed out again after removal, so an old id cannot remove a newer hook.
    int id = state.nextHookId++;
    state.hooks.emplace(id, std::move(hook));
    return id;
}

void Log::RemoveHook(int id) { State().hooks.erase(id); }

void Log::Write(LogType type, std::string_view text, std::string_view stackTrace)
{
    auto& state = State();
    if (static_cast<int>(type) < static_cast<int>(state.filter))
    {
        return;
    }
    if (state.sink)
    {
        state.sink(type, text);
    }
    else
    {
        const std::string_view prefix = LogPrefix(type);
        // The lengths are passed along because a string_view need not end in a null character.
        std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(),
                     static_cast<int>(text.size()), text.data());
    }
    // Copy: a hook may add or remove hooks.
    auto hooks = state.hooks;
    // Hooks run in the order they were added. One removed during this loop still gets the current
    // message, and one added gets only later messages.
    for (auto& [id, hook] : hooks)
    {
        hook(text, stackTrace, type);
    }
}

}  // namespace Ostrand::Platform
