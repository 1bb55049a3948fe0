#include "platform/HttpClient.h"

#include "platform/OperationSystem.h"

#include <algorithm>

namespace Ostrand::Platform
{

void HttpOperation::OnStart()
{
    m_Thread->Submit(m_Transfer);
}

void HttpOperation::OnUpdate()
{
    if (!m_Transfer->Done.load())
    {
        return;
    }
    m_Response = std::move(m_Transfer->Response);
    SetProgress(1.0f);
    if (m_Response.IsSuccess())
    {
        SetStatus(EOperationStatus::Succeed);
    }
    else
    {
        SetError(m_Response.Error);
        SetStatus(EOperationStatus::Failed);
    }
}

void HttpOperation::OnAbort()
{
    m_Transfer->Cancelled.store(true);
    m_Thread->Wake();
    m_Response.Error = "aborted";
    SetError(m_Response.Error);
}

HttpClient::HttpClient(OperationSystem& operations) : HttpClient(operations, Settings{}) {}

HttpClient::HttpClient(OperationSystem& operations, Settings settings)
    : m_Operations(operations),
      m_Settings(settings),
      m_Thread(std::make_shared<HttpTransferThread>(operations.SharedOffThread()))
{
}

HttpClient::~HttpClient()
{
    m_Thread->Shutdown();
}

std::shared_ptr<HttpOperation> HttpClient::Send(HttpRequest request)
{
    if (!(request.Timeout > 0))
    {
        request.Timeout = m_Settings.Timeout;
    }
    if (!(request.ConnectTimeout > 0))
    {
        request.ConnectTimeout = m_Settings.ConnectTimeout;
    }
    request.ConnectTimeout = std::min(request.ConnectTimeout, request.Timeout);
    if (request.MaxResponseBytes == 0)
    {
        request.MaxResponseBytes = m_Settings.MaxResponseBytes;
    }
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->Request = std::move(request);
    auto operation = std::make_shared<HttpOperation>(m_Thread, std::move(transfer));
    m_Operations.StartOperation(operation);
    return operation;
}

std::shared_ptr<HttpOperation> HttpClient::Get(std::string url, double timeout)
{
    HttpRequest request;
    request.Url = std::move(url);
    request.Timeout = timeout;
    return Send(std::move(request));
}

std::shared_ptr<HttpOperation> HttpClient::Post(std::string url, std::string body, std::string contentType,
                                                double timeout)
{
    HttpRequest request;
    request.Method = HttpMethod::Post;
    request.Url = std::move(url);
    request.Body = std::move(body);
    request.Headers.emplace_back("Content-Type", std::move(contentType));
    request.Timeout = timeout;
    return Send(std::move(request));
}

}  // namespace Ostrand::Platform
