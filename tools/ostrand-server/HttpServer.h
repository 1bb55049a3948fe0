#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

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

    HttpLimits m_Limits;
    PostHandler m_Post;
    FileResolver m_Files;
    MHD_Daemon* m_Daemon = nullptr;
    std::atomic<std::size_t> m_Buffered{0};
};

}  // namespace Ostrand::Server
