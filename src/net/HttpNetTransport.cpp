/*
 * Turns POST and GET calls into platform HTTP requests and wraps each running operation in an
 * exchange that the caller polls. Post and Get differ only in method and body and both end in
 * Send. The caller asks IsDone until it is true and then reads Result, which copies the response
 * on first use.
 */
#include "net/HttpNetTransport.h"

namespace Ostrand::Game
{
namespace
{

class HttpNetExchange final : public INetExchange
{
public:
    explicit HttpNetExchange(std::shared_ptr<Platform::HttpOperation> operation)
        : m_Operation(std::move(operation))
    {
    }

    bool IsDone() const override { return m_Operation->IsFinished(); }

    // Before completion this returns the untouched default result. The first call after it copies
    // the response, and later calls return the same object, so the reference holds as long as the
    // exchange lives.
    const NetExchangeResult& Result() const override
    {
        if (!m_Filled && IsDone())
        {
            const Platform::HttpResponse& response = m_Operation->Response();
            m_Result.Succeeded = response.IsSuccess();
            m_Result.ResponseCode = response.ResponseCode;
            // Body stays unset when no response was received, so callers can tell that from an
            // empty reply.
            if (response.Received)
            {
                m_Result.Body = response.Body;
            }
            m_Result.Error = response.Error;
            m_Filled = true;
        }
        return m_Result;
    }

private:
    std::shared_ptr<Platform::HttpOperation> m_Operation;
    mutable NetExchangeResult m_Result;
    mutable bool m_Filled = false;
};

}  // namespace

std::unique_ptr<INetExchange> HttpNetTransport::Post(const std::string& url, const std::string& body,
                                                     double timeoutSeconds)
{
    Platform::HttpRequest request;
    request.Method = Platform::HttpMethod::Post;
    request.Url = url;
    request.Body = body;
    request.Timeout = timeoutSeconds;
    return Send(std::move(request));
}

std::unique_ptr<INetExchange> HttpNetTransport::Get(const std::string& url, double timeoutSeconds)
{
    Platform::HttpRequest request;
    request.Method = Platform::HttpMethod::Get;
    request.Url = url;
    request.Timeout = timeoutSeconds;
    return Send(std::move(request));
}

std::unique_ptr<INetExchange> HttpNetTransport::Send(Platform::HttpRequest request)
{
    return std::make_unique<HttpNetExchange>(m_Client.Send(std::move(request)));
}

}  // namespace Ostrand::Game
