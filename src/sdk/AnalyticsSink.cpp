#include "sdk/AnalyticsSink.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/Log.h"

namespace Ostrand::Game
{

AnalyticsSink::AnalyticsSink(std::filesystem::path file) : file(std::move(file)) {}

AnalyticsSink::~AnalyticsSink()
{
    if (stream != nullptr)
    {
        std::fclose(stream);
    }
}

void AnalyticsSink::Fail(const std::string& what)
{
    failed = true;
    Platform::Log::Error("analytics sink " + file.string() + ": " + what + "; further events are dropped");
}

void AnalyticsSink::Write(const std::string& eventName, const SdkDict& params)
{
    if (failed)
    {
        return;
    }
    if (stream == nullptr)
    {
        std::error_code ec;
        if (file.has_parent_path())
        {
            std::filesystem::create_directories(file.parent_path(), ec);
        }
        stream = std::fopen(file.c_str(), "a");
        if (stream == nullptr)
        {
            Fail(std::strerror(errno));
            return;
        }
    }
    SdkDict line;
    line["event"] = eventName;
    line["params"] = params.is_null() ? SdkDict::object() : params;
    std::string text = SdkDictToJson(line);
    text += '\n';
    if (std::fwrite(text.data(), 1, text.size(), stream) != text.size() || std::fflush(stream) != 0)
    {
        Fail(std::strerror(errno));
    }
}

}  // namespace Ostrand::Game
