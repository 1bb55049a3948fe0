#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

#include <sys/types.h>

struct MHD_Daemon;
struct MHD_Connection;

namespace Ostrand::Server
{

struct HttpLimits
{
    // Largest request body; a longer one is refused as soon as it passes this, chunked or not.
    std::size_t MaxBody = 8 * 1024 * 1024;
    // Request line and headers of one request share a buffer of this size: a request line that does
    // not fit is answered 414, headers that do not fit 431, before more of them is read.
    std::size_t MaxHead = 32 * 1024;
    unsigned MaxHeaders = 100;
    // Bodies held at once over all connections; past it further bodies are refused.
    std::size_t MaxBufferedBodies = 64 * 1024 * 1024;
    unsigned MaxConnections = 1000;
    // A connection that sends and receives nothing for this long is closed.
    unsigned IdleSeconds = 10;
    // The request line and headers must be in this long after their first byte, however steadily
    // they trickle in; past it the connection is closed, so slow peers cannot keep the slots. 0: none.
    unsigned HeadSeconds = 10;
    unsigned Threads = 2;
};

// The HTTP side of the loopback server, event-driven (libmicrohttpd over epoll): a few threads
// serve every connection, so slow or stalled peers hold no thread, a stop closes them all at once,
// and a reply leaves in one send with TCP_NODELAY. POST to any path goes to `post`; GET and HEAD
// serve the file `files` maps the path to, or 404.
class HttpServer
{
public:
    // The reply body of a POST body, or nullopt for a 500 answer.
    using PostHandler = std::function<std::optional<std::string>(const std::string& body)>;
    using FileResolver = std::function<std::optional<std::filesystem::path>(const std::string& path)>;

    HttpServer(HttpLimits limits, PostHandler post, FileResolver files);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Listens on 127.0.0.1:`port`, 0 for a free port. The port, or -1 with `error` set.
    int Start(int port, std::string* error);
    // Closes every connection and returns once no request runs any more.
    void Stop();

private:
    struct Request;
    friend struct HttpCallbacks;

    // False closes the connection without an answer.
    bool Access(MHD_Connection* connection, const char* url, const char* method, const char* upload,
                std::size_t* uploadSize, Request*& request);
    bool AnswerFile(MHD_Connection* connection, const char* url);
    bool Reserve(Request& request, std::size_t bytes);
    void Release(Request& request);

    // The head deadline: MHD has none (its timeout restarts with every byte), so a watchdog thread
    // looks at each connection that awaits a head and shuts down the ones past their deadline.
    struct HeadWatch
    {
        int Fd = -1;
        ino_t Inode = 0;           // the socket's identity: the number may be reused once closed
        bool AwaitingHead = true;  // between requests, or since the accept
        std::uint64_t Mark = 0;    // bytes received when the wait began; more means a head began
        std::chrono::steady_clock::time_point Begun{};  // first byte of the head, if seen
        bool Cut = false;
    };
    void WatchConnection(MHD_Connection* connection, bool opened);
    void HeadDone(MHD_Connection* connection, bool done);
    void WatchHeads();

    HttpLimits m_Limits;
    PostHandler m_Post;
    FileResolver m_Files;
    MHD_Daemon* m_Daemon = nullptr;
    std::atomic<std::size_t> m_Buffered{0};
    std::mutex m_WatchMutex;
    std::condition_variable m_WatchWake;
    bool m_WatchStop = false;
    std::unordered_map<MHD_Connection*, HeadWatch> m_Watches;
    std::thread m_Watchdog;
};

}  // namespace Ostrand::Server
