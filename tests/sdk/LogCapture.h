#pragma once

#include <string>
#include <vector>

#include "../platform/CapturedLog.h"

namespace Ostrand::Game::Testing
{

// Every log line of all levels while alive, read as "<level>: <text>".
class LogCapture
{
public:
    LogCapture() { Platform::Log::SetFilter(Platform::LogType::Log); }

    std::vector<std::string> Lines() const
    {
        static constexpr const char* kNames[] = {"info", "warning", "error", "exception"};
        std::vector<std::string> lines;
        for (const auto& [type, text] : m_Captured.lines)
        {
            lines.push_back(std::string(kNames[static_cast<int>(type)]) + ": " + text);
        }
        return lines;
    }

private:
    Platform::Testing::CapturedLog m_Captured;  // restores the sink and the filter
};

}  // namespace Ostrand::Game::Testing
