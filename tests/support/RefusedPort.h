#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Ostrand::Game::Testing
{

// A loopback port that refuses connections for as long as this lives, and that nothing else on the
// machine takes meanwhile: it is bound, never listening. A port read off a socket that was closed
// again is free for any other test running in parallel to bind or to connect from. A server that
// binds with SO_REUSEADDR may still start on this one, and then answers on it.
class RefusedPort
{
public:
    RefusedPort()
    {
        m_Fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        ::setsockopt(m_Fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_Fd >= 0 && ::bind(m_Fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(m_Fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        {
            m_Port = ntohs(address.sin_port);
        }
    }
    ~RefusedPort()
    {
        if (m_Fd >= 0)
        {
            ::close(m_Fd);
        }
    }
    RefusedPort(const RefusedPort&) = delete;
    RefusedPort& operator=(const RefusedPort&) = delete;

    // 0 when no port could be bound.
    int Number() const { return m_Port; }

private:
    int m_Fd = -1;
    int m_Port = 0;
};

}  // namespace Ostrand::Game::Testing
