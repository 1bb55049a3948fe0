#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Ostrand::Platform
{

enum class LogType
{
    Log = 0,  // information
    Warning = 1,
    Error = 2,
    Exception = 3,
};

// Process-wide log with a level filter. Texts are kept verbatim (Chinese text, colour tags).
class Log
{
public:
    using Sink = std::function<void(LogType, std::string_view text)>;
    // Receives (text, stack trace, type) for every message that passes the filter.
    using Hook = std::function<void(std::string_view text, std::string_view stackTrace, LogType)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(std::string_view text, std::string_view stackTrace = {});

    // Messages below this level are dropped (start-up keeps only warnings and errors).
    static void SetFilter(LogType minimum);
    static LogType Filter();

    // The sink writes accepted messages; by default to stderr. Returns the previous sink.
    static Sink SetSink(Sink sink);
    static int AddHook(Hook hook);
    static void RemoveHook(int id);

private:
    static void Write(LogType type, std::string_view text, std::string_view stackTrace);
};

}  // namespace Ostrand::Platform
