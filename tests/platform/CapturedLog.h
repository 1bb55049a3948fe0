/*
 * Records log lines in memory by swapping the current sink for one that appends to a vector, which
 * the two query methods then scan. The destructor puts the old sink back before the vector dies.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"

namespace Ostrand::Platform::Testing
{

// Collects log lines for the life of a test and restores the sink and filter afterwards.
struct CapturedLog
{
    std::vector<std::pair<LogType, std::string>> lines;
    Log::Sink previous;
    LogType previousFilter;

    CapturedLog()
    {
        previousFilter = Log::Filter();
        // The sink holds this object's address, so the object must stay where it was built; the
        // destructor of a copy would end the capture.
        previous =
            Log::SetSink([this](LogType type, std::string_view text) { lines.emplace_back(type, text); });
    }
    ~CapturedLog()
    {
        Log::SetSink(previous);
        Log::SetFilter(previousFilter);
    }

    bool Contains(LogType type, std::string_view part) const
    {
        for (const auto& [t, text] : lines)
        {
            if (t == type && text.find(part) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> Texts(LogType type) const
    {
        std::vector<std::string> texts;
        for (const auto& [t, text] : lines)
        {
            if (t == type)
            {
                texts.push_back(text);
            }
        }
        return texts;
    }
};

}  // namespace Ostrand::Platform::Testing
