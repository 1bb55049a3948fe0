#pragma once

#include <memory>

#include "net/NetTransport.h"
#include "platform/HttpClient.h"

namespace Ostrand::Game
{

// The game-server client's transport over the platform HTTP client: the requests run off the main
// thread and are polled from the pump. No header is added to a request.
class HttpNetTransport final : public INetTransport
{
public:
    explicit HttpNetTransport(Platform::HttpClient& client) : m_Client(client) {}

    std::unique_ptr<INetExchange> Post(const std::string& url, const std::string& body,
                                       double timeoutSeconds) override;
    std::unique_ptr<INetExchange> Get(const std::string& url, double timeoutSeconds) override;

private:
    std::unique_ptr<INetExchange> Send(Platform::HttpRequest request);

    Platform::HttpClient& m_Client;
};

}  // namespace Ostrand::Game
