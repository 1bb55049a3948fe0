#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Ostrand::Game
{

// How one HTTP exchange ended. `Succeeded` is false for a refused or broken connection, a time-out
// and an HTTP error status; `Body` is absent when the receiver got none.
struct NetExchangeResult
{
    bool Succeeded = false;
    long ResponseCode = 0;
    std::optional<std::string> Body;
    std::string Error;
};

// One exchange in flight, polled from the main thread. Destroying it abandons the exchange.
class INetExchange
{
public:
    virtual ~INetExchange() = default;
    virtual bool IsDone() const = 0;
    virtual const NetExchangeResult& Result() const = 0;
};

// What the game-server client needs of HTTP: a POST of raw bytes without headers, and a plain GET.
class INetTransport
{
public:
    virtual ~INetTransport() = default;
    virtual std::unique_ptr<INetExchange> Post(const std::string& url, const std::string& body,
                                               double timeoutSeconds) = 0;
    virtual std::unique_ptr<INetExchange> Get(const std::string& url, double timeoutSeconds) = 0;
};

}  // namespace Ostrand::Game
