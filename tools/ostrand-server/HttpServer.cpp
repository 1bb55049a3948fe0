/*
 * Serves HTTP on the loopback address through libmicrohttpd (MHD), whose C callbacks hand each
 * event to the HttpServer object. Access first sees a request once its head is in, then again with
 * each piece of a POST body and a last time when the body is complete; only then does the post
 * handler run. Completed gives back what the request held, whether it was answered or broke off.
 * Body memory is counted in one atomic total shared by the worker threads. Beside them a watchdog
 * thread reads the connection table under m_WatchMutex and shuts down sockets whose request head
 * takes too long.
 */
#include "HttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include <microhttpd.h>

#include "ServerLog.h"

namespace Ostrand::Server
{

// Made by the first Access call of a request, kept in MHD's per-request state slot and deleted in
// Completed.
struct HttpServer::Request
{
    std::string Body;
    std::size_t Reserved = 0;  // bytes counted against the shared budget of bodies
    // Set once the outcome is decided; any later call for the same request only discards input.
    bool Answered = false;
};

namespace
{

// Consumes the response: destroying it drops only this reference, and MHD keeps its own while the
// answer is queued. If queueing fails, the response is freed here.
bool Queue(MHD_Connection* connection, unsigned status, MHD_Response* response)
{
    if (response == nullptr)
    {
        return false;
    }
    const bool ok = MHD_queue_response(connection, status, response) == MHD_YES;
    MHD_destroy_response(response);
    return ok;
}

bool AnswerEmpty(MHD_Connection* connection, unsigned status)
{
    return Queue(connection, status, MHD_create_response_from_buffer(0, nullptr, MHD_RESPMEM_PERSISTENT));
}

MHD_Result Result(bool ok)
{
    return ok ? MHD_YES : MHD_NO;
}

// Bytes the socket has received so far, or none where the kernel does not count them.
std::optional<std::uint64_t> BytesReceived(int fd)
{
    tcp_info info{};
    socklen_t length = sizeof info;
    // The kernel writes back how many bytes it filled in. A length that stops short of the end of
    // this field means the count was not supplied, even though the call succeeded.
    constexpr std::size_t needed = offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received;
    if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0 || length < needed)
    {
        return std::nullopt;
    }
    return info.tcpi_bytes_received;
}

// Gives 0 when fstat fails, so a descriptor closed since does not match an inode recorded while
// its socket was open.
ino_t InodeOf(int fd)
{
    struct stat st{};
    return ::fstat(fd, &st) == 0 ? st.st_ino : 0;
}

}  // namespace

// The C callbacks of libmicrohttpd, handed on to the server.
struct HttpCallbacks
{
    static MHD_Result Access(void* self, MHD_Connection* connection, const char* url, const char* method,
                             const char*, const char* upload, std::size_t* uploadSize, void** state)
    {
        // A reference into MHD's own slot, not a copy: the pointer Access stores through it is
        // what the next call and Completed find.
        auto*& request = reinterpret_cast<HttpServer::Request*&>(*state);
        return Result(static_cast<HttpServer*>(self)->Access(connection, url, method, upload, uploadSize, request));
    }

    static void Completed(void* self, MHD_Connection* connection, void** state, MHD_RequestTerminationCode)
    {
        // The request is over, so a connection that stays open waits for its next head from here.
        static_cast<HttpServer*>(self)->HeadDone(connection, false);
        auto* request = static_cast<HttpServer::Request*>(*state);
        // Null when the request ended before Access was ever called, for example while its head
        // was still incomplete.
        if (request != nullptr)
        {
            static_cast<HttpServer*>(self)->Release(*request);
            delete request;
            *state = nullptr;
        }
    }

    static void Notify(void* self, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code)
    {
        static_cast<HttpServer*>(self)->WatchConnection(connection, code == MHD_CONNECTION_NOTIFY_STARTED);
    }

    static void Log(void*, const char* format, va_list args)
    {
        char text[512];
        std::vsnprintf(text, sizeof text, format, args);
        std::string line = text;
        // The library's messages end in a newline and may quote a whole HTML error page.
        if (const auto page = line.find(" ('<html>"); page != std::string::npos)
        {
            line.erase(page);
        }
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        {
            line.pop_back();
        }
        LogLine("http: " + line);
    }
};

HttpServer::HttpServer(HttpLimits limits, PostHandler post, FileResolver files)
    : m_Limits(limits), m_Post(std::move(post)), m_Files(std::move(files))
{
}

HttpServer::~HttpServer()
{
    // MHD's threads and the watchdog hold a pointer to this object, so both must have ended before
    // its members go.
    Stop();
}

int HttpServer::Start(int port, std::string* error)
{
    // Nonblocking, since several pool threads accept from this one socket and a blocking accept
    // could stall the one that finds the connection already taken.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
    {
        *error = std::string("no socket: ") + std::strerror(errno);
        return -1;
    }
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // getsockname overwrites the address with the bound one, so a request for port 0 returns the
    // port the kernel picked.
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 511) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        *error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + std::strerror(errno);
        ::close(fd);
        return -1;
    }
    // The options are read as C varargs, so the type of each value matters: size_t for the memory
    // limit, unsigned int for the connection limit, timeout and pool size. The logger comes first
    // so that it also receives complaints about later options. The SIGPIPE option is a promise
    // that the process itself ignores or handles that signal.
    m_Daemon = MHD_start_daemon(
        MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ITC | MHD_USE_ERROR_LOG, 0, nullptr, nullptr,
        &HttpCallbacks::Access, this, MHD_OPTION_EXTERNAL_LOGGER, &HttpCallbacks::Log, this,
        MHD_OPTION_LISTEN_SOCKET, fd, MHD_OPTION_CONNECTION_MEMORY_LIMIT, m_Limits.MaxHead,
        MHD_OPTION_CONNECTION_LIMIT, m_Limits.MaxConnections, MHD_OPTION_CONNECTION_TIMEOUT,
        m_Limits.IdleSeconds, MHD_OPTION_NOTIFY_COMPLETED, &HttpCallbacks::Completed, this,
        MHD_OPTION_NOTIFY_CONNECTION, &HttpCallbacks::Notify, this,
        MHD_OPTION_THREAD_POOL_SIZE, m_Limits.Threads, MHD_OPTION_SIGPIPE_HANDLED_BY_APP, 1, MHD_OPTION_END);
    if (m_Daemon == nullptr)
    {
        *error = "cannot start the HTTP server on 127.0.0.1:" + std::to_string(port);
        ::close(fd);
        return -1;
    }
    // Connections accepted before this point are in the table already, and the first pass looks at
    // them. With 0 no thread runs and the table is kept but not acted on.
    if (m_Limits.HeadSeconds > 0)
    {
        m_WatchStop = false;
        m_Watchdog = std::thread([this] { WatchHeads(); });
    }
    return ntohs(address.sin_port);
}

// The watchdog ends first, so it cannot touch sockets while MHD closes them. A second call finds
// nothing to join or stop and does nothing.
void HttpServer::Stop()
{
    if (m_Watchdog.joinable())
    {
        {
            // Setting the flag under the lock keeps the wake-up from falling between the
            // watchdog's test of it and its sleep. The lock is released before the join, because
            // the watchdog needs it to leave its wait.
            std::lock_guard lock(m_WatchMutex);
            m_WatchStop = true;
        }
        m_WatchWake.notify_all();
        m_Watchdog.join();
    }
    if (m_Daemon != nullptr)
    {
        // Completed and Notify still run for open connections during this call, so the table and
        // the byte budget must be alive until it returns.
        MHD_stop_daemon(m_Daemon);
        m_Daemon = nullptr;
    }
}

void HttpServer::WatchConnection(MHD_Connection* connection, bool opened)
{
    std::lock_guard lock(m_WatchMutex);
    if (!opened)
    {
        // MHD reports the close before it closes the socket: from here on the number is not ours.
        m_Watches.erase(connection);
        return;
    }
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    if (info == nullptr)
    {
        return;
    }
    // A new watch awaits a head with a mark of 0, so the first byte on the connection starts the
    // clock.
    HeadWatch watch;
    watch.Fd = info->connect_fd;
    watch.Inode = InodeOf(watch.Fd);
    m_Watches[connection] = watch;
}

// Access calls this with true when a head is in, Completed with false when the request is over.
// Clearing Begun both times gives each head on a reused connection its own full deadline.
void HttpServer::HeadDone(MHD_Connection* connection, bool done)
{
    std::lock_guard lock(m_WatchMutex);
    const auto it = m_Watches.find(connection);
    if (it == m_Watches.end())
    {
        return;
    }
    HeadWatch& watch = it->second;
    watch.AwaitingHead = !done;
    watch.Begun = {};
    if (!done)
    {
        // What came with this request does not start the next head; a later byte does.
        watch.Mark = BytesReceived(watch.Fd).value_or(0);
    }
}

void HttpServer::WatchHeads()
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = std::chrono::seconds(m_Limits.HeadSeconds);
    // A head is seen to begin, and cut, within this much of the moment it does or is due.
    const auto step = std::min<Clock::duration>(std::chrono::milliseconds(250), deadline / 4);
    std::vector<int> due;
    std::unique_lock lock(m_WatchMutex);
    // The wait gives up the lock while it sleeps, and the rest of the pass holds it. With a 10 s
    // limit and 250 ms steps, a first byte may be noticed 250 ms late and the cut may come another
    // step later, so about 10.5 s after that byte.
    while (!m_WatchWake.wait_for(lock, step, [this] { return m_WatchStop; }))
    {
        const auto now = Clock::now();
        due.clear();
        for (auto& [connection, watch] : m_Watches)
        {
            // A cut connection stays in the table until MHD reports its close; the flag keeps it
            // from being logged and shut down again on each pass.
            if (!watch.AwaitingHead || watch.Cut)
            {
                continue;
            }
            // A zero time point means that no byte of the head has been seen. With a mark of 900,
            // an idle connection stays at 900 and is left to MHD's idle timeout, while a count of
            // 901 starts the clock.
            if (watch.Begun == Clock::time_point{})
            {
                // Without the kernel's count the wait itself counts as the head.
                const auto received = BytesReceived(watch.Fd);
                if (!received || *received > watch.Mark)
                {
                    watch.Begun = now;
                }
                continue;
            }
            if (now - watch.Begun >= deadline && InodeOf(watch.Fd) == watch.Inode)
            {
                watch.Cut = true;
                due.push_back(watch.Fd);
            }
        }
        if (due.empty())
        {
            continue;
        }
        // Logged first: each close is logged by MHD too, and the log's rate limit would drop this line.
        LogLine("http: " + std::to_string(due.size()) + " connection(s) closed, their request head took longer than " +
                std::to_string(m_Limits.HeadSeconds) + " s");
        for (const int fd : due)
        {
            // MHD sees the end of the stream and closes the connection on its own thread. It reports
            // the close (which waits for this lock) before it closes the socket, and the inode check
            // above keeps a reused number safe besides.
            ::shutdown(fd, SHUT_RDWR);
        }
    }
}

// Takes the request's new total, not an increment: with 1000 bytes reserved, asking for 1500 adds
// 500. On refusal Reserved is unchanged, so Release gives back exactly what was granted.
bool HttpServer::Reserve(Request& request, std::size_t bytes)
{
    if (bytes <= request.Reserved)
    {
        return true;
    }
    const std::size_t more = bytes - request.Reserved;
    // Adding before comparing keeps two threads from both passing on the same old total. With 60
    // of 64 MiB held, a request for 8 reaches 68, is undone and refused.
    if (m_Buffered.fetch_add(more) + more > m_Limits.MaxBufferedBodies)
    {
        m_Buffered.fetch_sub(more);
        return false;
    }
    request.Reserved = bytes;
    return true;
}

void HttpServer::Release(Request& request)
{
    m_Buffered.fetch_sub(request.Reserved);
    // Zeroing makes a second call harmless, which happens for each handled POST: Access releases
    // after the handler, Completed again at the end.
    request.Reserved = 0;
    // Give the memory back now rather than when the connection is reused.
    std::string().swap(request.Body);
}

bool HttpServer::Access(MHD_Connection* connection, const char* url, const char* method, const char* upload,
                        std::size_t* uploadSize, Request*& request)
{
    const std::string_view verb = method;
    if (request == nullptr)
    {
        // The request line and headers are in: decide before any of the body is read.
        HeadDone(connection, true);
        request = new Request;
        const int headers = MHD_get_connection_values(connection, MHD_HEADER_KIND, nullptr, nullptr);
        if (headers < 0 || static_cast<unsigned>(headers) > m_Limits.MaxHeaders)
        {
            request->Answered = true;
            return AnswerEmpty(connection, MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE);
        }
        if (verb == MHD_HTTP_METHOD_POST)
        {
            // A chunked body announces no length; it is reserved piece by piece as it arrives.
            if (const char* text = MHD_lookup_connection_value(connection, MHD_HEADER_KIND,
                                                               MHD_HTTP_HEADER_CONTENT_LENGTH))
            {
                std::size_t length = 0;
                const char* end = text + std::strlen(text);
                const auto parsed = std::from_chars(text, end, length);
                if (parsed.ec != std::errc() || length > m_Limits.MaxBody)
                {
                    request->Answered = true;
                    return AnswerEmpty(connection, MHD_HTTP_CONTENT_TOO_LARGE);
                }
                // Reserving the whole announced length now lets a refusal go out as a proper 503,
                // and the pieces that follow fit without a new reservation.
                if (!Reserve(*request, length))
                {
                    LogLine("http: too many request bodies at once; one refused");
                    request->Answered = true;
                    return AnswerEmpty(connection, MHD_HTTP_SERVICE_UNAVAILABLE);
                }
                request->Body.reserve(length);
            }
            // Returning without a queued answer tells MHD to go on and read the body.
            return true;
        }
        request->Answered = true;
        if (verb == MHD_HTTP_METHOD_GET || verb == MHD_HTTP_METHOD_HEAD)
        {
            return AnswerFile(connection, url);
        }
        return AnswerEmpty(connection, MHD_HTTP_METHOD_NOT_ALLOWED);
    }
    if (request->Answered)
    {
        // An answer is queued already; what still comes of the body is dropped.
        *uploadSize = 0;
        return true;
    }
    if (*uploadSize > 0)
    {
        const std::size_t size = request->Body.size() + *uploadSize;
        // MHD accepts an answer only before the body starts or after it ends, so in between
        // closing the connection is the one way to refuse.
        if (size > m_Limits.MaxBody)
        {
            LogLine("http: a request body passed " + std::to_string(m_Limits.MaxBody) + " bytes; connection closed");
            return false;
        }
        if (!Reserve(*request, size))
        {
            LogLine("http: too many request bodies at once; one refused, connection closed");
            return false;
        }
        request->Body.append(upload, *uploadSize);
        *uploadSize = 0;
        return true;
    }
    // No bytes and no answer yet means the body is complete. The handler runs on the MHD worker
    // thread, and that worker's other connections wait until it returns.
    request->Answered = true;
    std::optional<std::string> reply = m_Post(request->Body);
    Release(*request);
    if (!reply)
    {
        return AnswerEmpty(connection, MHD_HTTP_INTERNAL_SERVER_ERROR);
    }
    // The copy is needed because MHD sends after this function has returned and the reply string
    // is gone.
    MHD_Response* response = MHD_create_response_from_buffer(reply->size(), reply->data(), MHD_RESPMEM_MUST_COPY);
    if (response != nullptr)
    {
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/octet-stream");
    }
    return Queue(connection, MHD_HTTP_OK, response);
}

bool HttpServer::AnswerFile(MHD_Connection* connection, const char* url)
{
    const std::optional<std::filesystem::path> file = m_Files ? m_Files(url) : std::nullopt;
    const int fd = file ? ::open(file->c_str(), O_RDONLY | O_CLOEXEC) : -1;
    struct stat st{};
    // Checks the opened descriptor rather than the path, so the file tested is the file sent. A
    // directory can be opened for reading too, and S_ISREG turns it into a 404.
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        if (fd >= 0)
        {
            ::close(fd);
        }
        return AnswerEmpty(connection, MHD_HTTP_NOT_FOUND);
    }
    // The response owns the descriptor and sends the file without copying it into memory.
    MHD_Response* response = MHD_create_response_from_fd64(static_cast<std::uint64_t>(st.st_size), fd);
    if (response == nullptr)
    {
        ::close(fd);
        return AnswerEmpty(connection, MHD_HTTP_INTERNAL_SERVER_ERROR);
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/octet-stream");
    return Queue(connection, MHD_HTTP_OK, response);
}

}  // namespace Ostrand::Server
