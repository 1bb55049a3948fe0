/*
 * Appends analytics events to a file as JSON lines. The file is opened by the first Write and
 * stays open until the destructor. The first failure in opening or writing goes through Fail,
 * which sets m_Failed so that later writes return at once without a retry.
 */
#include "sdk/AnalyticsSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
            // The error code is not read: a directory that could not be made shows up as a failed
            // open below.
            std::filesystem::create_directories(m_File.parent_path(), ec);
        }
        // The events carry the player's ids: private from the first byte, and a file left with
        // looser modes is narrowed. A link is not followed.
        const int fd = ::open(m_File.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
        {
            Fail(std::strerror(errno));
            return;
        }
        struct stat st
        {
        };
        const char* refused = nullptr;
        // The mode given to open applies only to a file it creates, so an existing one, say 0644,
        // is narrowed here. Working on the descriptor keeps the check on the very file that was
        // opened.
        if (::fstat(fd, &st) != 0 || ((st.st_mode & 07777) != 0600 && ::fchmod(fd, 0600) != 0))
        {
            refused = std::strerror(errno);
        }
        else if (!S_ISREG(st.st_mode))
        {
            refused = "not a regular file";
        }
        if (refused != nullptr)
        {
            ::close(fd);
            Fail(refused);
            return;
        }
        m_Stream = ::fdopen(fd, "a");
        if (m_Stream == nullptr)
        {
            // Saved first, since close may overwrite errno. After a successful fdopen the stream
            // owns the descriptor and fclose closes it.
            const int error = errno;
            ::close(fd);
            Fail(std::strerror(error));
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
