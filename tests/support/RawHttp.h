#pragma once

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Patience.h"

namespace Ostrand::Game::Testing
{

struct HttpAnswer
{
    int Status = 0;
    std::string Head;
    std::string Body;
};

// One TCP connection to 127.0.0.1 that writes and reads raw HTTP: for requests no well-behaved
// client would send. Every wait is bounded.
class RawConnection
{
public:
    explicit RawConnection(int port)
    {
        m_Fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_Fd >= 0 && ::connect(m_Fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        {
            ::close(m_Fd);
            m_Fd = -1;
        }
    }
    ~RawConnection()
    {
        if (m_Fd >= 0)
        {
            ::close(m_Fd);
        }
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool IsOpen() const { return m_Fd >= 0; }

    // False once the server closed or reset the connection.
    bool Send(std::string_view bytes)
    {
        while (!bytes.empty())
        {
            pollfd fd{m_Fd, POLLOUT, 0};
            if (m_Fd < 0 || ::poll(&fd, 1, 5000) <= 0 || (fd.revents & (POLLERR | POLLHUP)) != 0)
            {
                return false;
            }
            const ssize_t n = ::send(m_Fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && errno != EAGAIN && errno != EINTR)
            {
                return false;
            }
            if (n > 0)
            {
                bytes.remove_prefix(static_cast<std::size_t>(n));
            }
        }
        return true;
    }

    // True when the server has written something (or closed) that is not read yet.
    bool HasInput() const
    {
        pollfd fd{m_Fd, POLLIN, 0};
        return m_Fd >= 0 && ::poll(&fd, 1, 0) > 0;
    }

    // One answer: its head, then a body of its Content-Length. Nullopt when the connection closed
    // first or `seconds` passed.
    std::optional<HttpAnswer> Read(double seconds = PatientSeconds)
    {
        const auto end = DeadlineIn(seconds);
        std::size_t headEnd;
        while ((headEnd = m_Input.find("\r\n\r\n")) == std::string::npos)
        {
            if (!Receive(end))
            {
                return std::nullopt;
            }
        }
        HttpAnswer answer;
        answer.Head = m_Input.substr(0, headEnd + 4);
        if (answer.Head.rfind("HTTP/1.", 0) == 0 && answer.Head.size() > 12)
        {
            answer.Status = std::atoi(answer.Head.c_str() + 9);
        }
        std::size_t length = 0;
        for (const char* name : {"Content-Length: ", "content-length: "})
        {
            if (const auto at = answer.Head.find(name); at != std::string::npos)
            {
                length = static_cast<std::size_t>(std::atoll(answer.Head.c_str() + at + std::strlen(name)));
            }
        }
        while (m_Input.size() < headEnd + 4 + length)
        {
            if (!Receive(end))
            {
                return std::nullopt;
            }
        }
        answer.Body = m_Input.substr(headEnd + 4, length);
        m_Input.erase(0, headEnd + 4 + length);
        return answer;
    }

    // True when the server closes the connection within `seconds` (what it sent before is kept).
    bool WaitForClose(double seconds = PatientSeconds)
    {
        const auto end = DeadlineIn(seconds);
        while (Receive(end))
        {
        }
        return m_Closed;
    }

private:
    bool Receive(std::chrono::steady_clock::time_point end)
    {
        if (m_Fd < 0 || m_Closed)
        {
            return false;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd fd{m_Fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&fd, 1, static_cast<int>(left.count())) <= 0)
        {
            return false;
        }
        char buffer[65536];
        const ssize_t n = ::recv(m_Fd, buffer, sizeof buffer, 0);
        if (n <= 0)
        {
            m_Closed = true;
            return false;
        }
        m_Input.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    int m_Fd = -1;
    bool m_Closed = false;
    std::string m_Input;
};

// A POST of `body` to /game, as the client sends it.
inline std::string PostRequest(std::string_view body, bool close = false)
{
    return "POST /game HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) +
           (close ? "\r\nConnection: close" : "") + "\r\n\r\n" + std::string(body);
}

// Under AddressSanitizer freed memory waits in quarantine and every byte has shadow memory: the
// memory bounds of the server hold only for a build without it.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool MemoryBoundsApply = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool MemoryBoundsApply = false;
#else
inline constexpr bool MemoryBoundsApply = true;
#endif
#else
inline constexpr bool MemoryBoundsApply = true;
#endif

// Peak and current resident memory of a process, in MiB, from /proc/<pid>/status.
struct ProcessMemory
{
    double PeakMiB = 0;
    double ResidentMiB = 0;
};

inline ProcessMemory MemoryOf(pid_t pid)
{
    ProcessMemory memory;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.rfind("VmHWM:", 0) == 0)
        {
            memory.PeakMiB = std::atof(line.c_str() + 6) / 1024;
        }
        else if (line.rfind("VmRSS:", 0) == 0)
        {
            memory.ResidentMiB = std::atof(line.c_str() + 6) / 1024;
        }
    }
    return memory;
}

}  // namespace Ostrand::Game::Testing
