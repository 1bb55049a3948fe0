#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "sdk/SdkDict.h"

namespace Ostrand::Game
{

// Analytics events of a build without the Android host, one JSON object a line
// ({"event": name, "params": {...}}), so a run can be inspected afterwards.
class AnalyticsSink
{
public:
    // Appends to `file`, creating it and its directory when missing.
    explicit AnalyticsSink(std::filesystem::path file);
    ~AnalyticsSink();
    AnalyticsSink(const AnalyticsSink&) = delete;
    AnalyticsSink& operator=(const AnalyticsSink&) = delete;

    // Each line is flushed at once, so a crash loses at most the line being written. A file that
    // cannot be opened or written is reported once; the events are then dropped.
    void Write(const std::string& eventName, const SdkDict& params);

    const std::filesystem::path& File() const { return m_File; }

    // The file name inside the data directory.
    static constexpr const char* DefaultFileName = "analytics.jsonl";

private:
    void Fail(const std::string& what);

    std::filesystem::path m_File;
    std::FILE* m_Stream = nullptr;
    bool m_Failed = false;
};

}  // namespace Ostrand::Game
