#pragma once

#include "platform/AsyncOperation.h"
#include "platform/HttpTransfer.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Ostrand::Platform
{

class OperationSystem;

// One HTTP request as an asynchronous operation: the transfer runs on the client's thread and the
// operation finishes on the main thread, in the operation system's step. It succeeds when a 2xx
// response arrived; otherwise it fails with the transport error or "HTTP <code>", and the response
// (code and body of an error reply) stays readable.
class HttpOperation final : public AsyncOperationBase
{
public:
    const HttpRequest& Request() const { return m_Transfer->Request; }
    // Filled once the operation is done.
    const HttpResponse& Response() const { return m_Response; }

    HttpOperation(std::shared_ptr<HttpTransferThread> thread, std::shared_ptr<HttpTransfer> transfer)
        : m_Thread(std::move(thread)), m_Transfer(std::move(transfer))
    {
    }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnAbort() override;

private:
    std::shared_ptr<HttpTransferThread> m_Thread;
    std::shared_ptr<HttpTransfer> m_Transfer;
    HttpResponse m_Response;
};

// HTTP GET and POST on libcurl. Requests run on one background thread, so a slow peer never blocks
// a frame; each is started on the operation system and completes there. Every request carries a
// connect and a total time-out and a bound on the response size.
class HttpClient
{
public:
    struct Settings
    {
        double ConnectTimeout = 10;  // seconds
        double Timeout = 30;         // seconds, the whole request
        std::size_t MaxResponseBytes = 64u << 20;
    };

    explicit HttpClient(OperationSystem& operations);
    HttpClient(OperationSystem& operations, Settings settings);
    // Requests still running fail with an error; the thread is joined.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // A time-out or size of 0 in the request takes the client's setting.
    std::shared_ptr<HttpOperation> Send(HttpRequest request);
    std::shared_ptr<HttpOperation> Get(std::string url, double timeout = 0);
    std::shared_ptr<HttpOperation> Post(std::string url, std::string body,
                                        std::string contentType = "application/octet-stream",
                                        double timeout = 0);

    const Settings& GetSettings() const { return m_Settings; }
    void SetSettings(const Settings& value) { m_Settings = value; }

private:
    OperationSystem& m_Operations;
    Settings m_Settings;
    std::shared_ptr<HttpTransferThread> m_Thread;
};

}  // namespace Ostrand::Platform
