#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Ostrand::Platform
{

class OffThreadWork;

enum class HttpMethod
{
    Get,
    Post,
};

struct HttpRequest
{
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;  // bytes sent with a POST
    // Seconds; 0 takes the client's setting. Every request has both limits.
    double ConnectTimeout = 0;
    double Timeout = 0;
    // A longer body fails the request; 0 takes the client's setting.
    std::size_t MaxResponseBytes = 0;
};

struct HttpResponse
{
    bool Received = false;  // a whole HTTP response arrived, whatever its status code
    long ResponseCode = 0;
    std::string Body;   // bytes as received
    std::string Error;  // why the request did not succeed; empty when it did

    bool IsSuccess() const { return Received && ResponseCode >= 200 && ResponseCode < 300; }
    const std::string& Text() const { return Body; }
    std::span<const std::byte> Bytes() const { return std::as_bytes(std::span(Body.data(), Body.size())); }
};

// One request travelling between the main thread and the transfer thread. The transfer thread
// writes the response and then sets Done; the main thread reads the response only after Done.
struct HttpTransfer
{
    HttpRequest Request;
    HttpResponse Response;
    std::atomic<bool> Done{false};
    std::atomic<bool> Cancelled{false};
};

// Runs transfers on one background thread (libcurl's multi interface), so no request blocks the
// main thread.
class HttpTransferThread
{
public:
    // `work` (optional) counts the transfers between their submission and their end.
    explicit HttpTransferThread(std::shared_ptr<OffThreadWork> work = nullptr);
    ~HttpTransferThread();  // cancels what is still running and joins the thread
    HttpTransferThread(const HttpTransferThread&) = delete;
    HttpTransferThread& operator=(const HttpTransferThread&) = delete;

    void Submit(std::shared_ptr<HttpTransfer> transfer);
    // Wakes the thread so a cancelled transfer is dropped at once.
    void Wake();
    // Finishes every transfer as failed and stops the thread; later submissions fail at once.
    void Shutdown();

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace Ostrand::Platform
