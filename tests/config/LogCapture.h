/*
 * Redirects the log into a list for one object's lifetime, then puts the earlier sink back.
 */
#pragma once

#include "platform/Log.h"

#include <string>
#include <utility>
#include <vector>

// Collects every log line while it lives.
struct LogCapture
{
    std::vector<std::pair<Ostrand::Platform::LogType, std::string>> Lines;
    Ostrand::Platform::Log::Sink Previous;

    LogCapture()
    {
        // The sink keeps this object's address, so the object must stay in place, and nested
        // captures must end in reverse order.
        Previous =
            Ostrand::Platform::Log::SetSink([this](Ostrand::Platform::LogType type, std::string_view text)
                                            { Lines.emplace_back(type, text); });
    }
    ~LogCapture() { Ostrand::Platform::Log::SetSink(Previous); }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& line : Lines)
            texts.push_back(line.second);
        return texts;
    }
};
