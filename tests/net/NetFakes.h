/*
 * Replaces the network, the user interface and the log sink so that tests can drive NetMgr without
 * a server. Exchanges share a State with FakeTransport, so a test can finish an exchange later, or
 * see what became of it after its owner dropped it. Posts take their outcome from Script, while
 * gets stay pending until the test fills in GetStates. The free functions at the end build the
 * outcomes to put there.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "net/NetMgr.h"
#include "platform/Log.h"

namespace Ostrand::Game::Testing
{

// An exchange the test completes; a scripted one is done from the start.
class FakeExchange final : public INetExchange
{
public:
    struct State
    {
        bool Done = false;
        NetExchangeResult Result;
        bool Abandoned = false;
    };
    explicit FakeExchange(std::shared_ptr<State> state) : m_State(std::move(state)) {}
    ~FakeExchange() override
    {
        // Dropping a finished exchange is normal, so just an unfinished one counts as abandoned.
        // The flag lives in the shared State, which Posts or GetStates keeps readable after this
        // object is gone.
        if (!m_State->Done)
        {
            m_State->Abandoned = true;
        }
    }
    bool IsDone() const override { return m_State->Done; }
    const NetExchangeResult& Result() const override { return m_State->Result; }

private:
    std::shared_ptr<State> m_State;
};

class FakeTransport final : public INetTransport
{
public:
    struct Sent
    {
        std::string Url;
        std::string Body;
        double Timeout = 0;
        std::shared_ptr<FakeExchange::State> State;
    };

    // Replies given in order to the next posts; a post without a scripted reply stays pending.
    std::deque<NetExchangeResult> Script;
    std::vector<Sent> Posts;
    std::vector<std::string> Gets;

    std::unique_ptr<INetExchange> Post(const std::string& url, const std::string& body,
                                       double timeout) override
    {
        auto state = std::make_shared<FakeExchange::State>();
        // A post uses up one entry, so a request that is tried three times needs three of them.
        if (!Script.empty())
        {
            state->Done = true;
            state->Result = Script.front();
            Script.pop_front();
        }
        Posts.push_back({url, body, timeout, state});
        return std::make_unique<FakeExchange>(state);
    }
    std::unique_ptr<INetExchange> Get(const std::string& url, double) override
    {
        Gets.push_back(url);
        auto state = std::make_shared<FakeExchange::State>();
        GetStates.push_back(state);
        return std::make_unique<FakeExchange>(state);
    }
    std::vector<std::shared_ptr<FakeExchange::State>> GetStates;

    // Needs at least one earlier post. It acts on the newest one, which after a retry is the retry
    // and not the first attempt.
    void CompleteLast(NetExchangeResult result)
    {
        Posts.back().State->Result = std::move(result);
        Posts.back().State->Done = true;
    }
};

class FakePresenter final : public INetPresenter
{
public:
    std::vector<ConfirmTips> Tips;
    std::vector<bool> BattleRunning;
    int Quits = 0;

    void ShowComfirmTips(ConfirmTips tips) override { Tips.push_back(std::move(tips)); }
    void SetBattleRunning(bool running) override { BattleRunning.push_back(running); }
    void QuitApplication() override { ++Quits; }
};

// Collects every log line while it lives.
class LogCapture
{
public:
    struct Line
    {
        Platform::LogType Type;
        std::string Text;
    };
    // Saves the filter and the sink that were in place, for the destructor to put back. The new
    // sink points at this object, so it must not stay installed once Lines is gone.
    LogCapture()
    {
        m_Filter = Platform::Log::Filter();
        Platform::Log::SetFilter(Platform::LogType::Log);
        m_Previous = Platform::Log::SetSink(
            [this](Platform::LogType type, std::string_view text) {
                Lines.push_back({type, std::string(text)});
            });
    }
    ~LogCapture()
    {
        Platform::Log::SetSink(m_Previous);
        Platform::Log::SetFilter(m_Filter);
    }
    int Count(Platform::LogType type, const std::string& part) const
    {
        int n = 0;
        for (const Line& line : Lines)
        {
            // The match counts as 1 or 0. An empty part matches each line of the given type.
            n += line.Type == type && line.Text.find(part) != std::string::npos;
        }
        return n;
    }
    bool Contains(const std::string& part) const
    {
        for (const Line& line : Lines)
        {
            if (line.Text.find(part) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }
    std::vector<Line> Lines;

private:
    Platform::Log::Sink m_Previous;
    Platform::LogType m_Filter;
};

// A reply envelope for a scripted exchange.
inline NetExchangeResult Reply(int msgId, const google::protobuf::Message& data,
                               ProtoBuf::ErrorCode error = ProtoBuf::ErrorCode_None)
{
    ProtoBuf::S2CPacket packet;
    // This guid is fixed and differs from those the fixtures hand out, so the tests rely on
    // replies not being matched to requests by guid.
    packet.set_guid("11111111-2222-3333-4444-555555555555");
    packet.set_msgid(msgId);
    packet.set_error(error);
    packet.set_data(data.SerializeAsString());
    return {true, 200, packet.SerializeAsString(), ""};
}

inline NetExchangeResult Failure(std::string error = "Couldn't connect to server", long code = 0)
{
    // nullopt means that no body came at all, unlike RawBody(""), which is a 200 with an empty
    // body.
    return {false, code, std::nullopt, std::move(error)};
}

inline NetExchangeResult RawBody(std::string body)
{
    return {true, 200, std::move(body), ""};
}

}  // namespace Ostrand::Game::Testing
