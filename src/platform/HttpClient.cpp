#include "platform/HttpClient.h"

#include "platform/OperationSystem.h"

#include <algorithm>

namespace Ostrand::Platform
{

void HttpOperation::OnStart()
{
    thread->Submit(transfer);
}

void HttpOperation::OnUpdate()
{
    if (!transfer->Done.load())
    {
        return;
    }
    response = std::move(transfer->Response);
    SetProgress(1.0f);
    if (response.IsSuccess())
    {
        SetStatus(EOperationStatus::Succeed);
    }
    else
    {
        SetError(response.Error);
        SetStatus(EOperationStatus::Failed);
    }
}

void HttpOperation::OnAbort()
{
    transfer->Cancelled.store(true);
    thread->Wake();
    response.Error = "aborted";
    SetError(response.Error);
}

HttpClient::HttpClient(OperationSystem& operations) : HttpClient(operations, Settings{}) {}

HttpClient::HttpClient(OperationSystem& operations, Settings settings)
    : operations(operations), settings(settings), thread(std::make_shared<HttpTransferThread>())
{
}

HttpClient::~HttpClient()
{
    thread->Shutdown();
}

std::shared_ptr<HttpOperation> HttpClient::Send(HttpRequest request)
{
    if (!(request.Timeout > 0))
    {
        request.Timeout = settings.Timeout;
    }
    if (!(request.ConnectTimeout > 0))
    {
        request.ConnectTimeout = settings.ConnectTimeout;
    }
    request.ConnectTimeout = std::min(request.ConnectTimeout, request.Timeout);
    if (request.MaxResponseBytes == 0)
    {
        request.MaxResponseBytes = settings.MaxResponseBytes;
    }
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->Request = std::move(request);
    auto operation = std::make_shared<HttpOperation>(thread, std::move(transfer));
    operations.StartOperation(operation);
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
