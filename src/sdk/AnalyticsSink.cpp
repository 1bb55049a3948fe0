#include "sdk/AnalyticsSink.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/Log.h"

namespace Ostrand::Game
{

AnalyticsSink::AnalyticsSink(std::filesystem::path file) : m_File(std::move(file)) {}

AnalyticsSink::~AnalyticsSink()
{
    if (m_Stream != nullptr)
    {
        std::fclose(m_Stream);
    }
}

void AnalyticsSink::Fail(const std::string& what)
{
    m_Failed = true;
    Platform::Log::Error("analytics sink " + m_File.string() + ": " + what + "; further events are dropped");
}

void AnalyticsSink::Write(const std::string& eventName, const SdkDict& params)
{
    if (m_Failed)
    {
        return;
    }
    if (m_Stream == nullptr)
    {
        std::error_code ec;
        if (m_File.has_parent_path())
        {
            std::filesystem::create_directories(m_File.parent_path(), ec);
        }
        m_Stream = std::fopen(m_File.c_str(), "a");
        if (m_Stream == nullptr)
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
    if (std::fwrite(text.data(), 1, text.size(), m_Stream) != text.size() || std::fflush(m_Stream) != 0)
    {
        Fail(std::strerror(errno));
    }
}

}  // namespace Ostrand::Game
