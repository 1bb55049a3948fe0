#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Packet.pb.h"
#include "Protocols.pb.h"
#include "net/NetTransport.h"
#include "platform/AsyncOperation.h"
#include "platform/Task.h"

namespace Ostrand::Game
{

using Platform::EOperationStatus;

// One request to the game server: its envelope serialised once, then up to 1 + retryCount HTTP
// attempts that all send the same bytes. Driven by the pump of NetMgr on the main thread.
class NetRequestOperationBase
{
public:
    enum class ESteps
    {
        None = 0,
        Waiting = 1,
        Done = 2,
    };

    // What an attempt needs from its owner.
    struct Context
    {
        INetTransport* Transport = nullptr;
        double TimeoutSeconds = 15.0;
        std::function<double()> Realtime;
    };

    virtual ~NetRequestOperationBase() = default;

    ESteps Step() const { return m_Step; }
    EOperationStatus Status() const { return m_Status; }
    float Progress() const { return m_Progress; }
    const std::string& Error() const { return m_Error; }
    const std::string& ServerAddress() const { return m_ServerAddress; }
    int ResetCount() const { return m_ResetCount; }
    ProtoBuf::ErrorCode ResultCode() const { return m_ResultCode; }
    std::int32_t MsgId() const { return m_MsgId; }
    const std::string& Guid() const { return m_Guid; }
    const std::string& PacketBytes() const { return m_PacketBytes; }
    bool IsDone() const
    {
        return m_Status == EOperationStatus::Succeed || m_Status == EOperationStatus::Failed;
    }
    // Finished: the result is final and the awaiting caller may read it.
    bool IsFinished() const { return m_Finished; }

    // Runs `callback` once the operation is finished (at once when it already is).
    void OnFinished(std::function<void()> callback);
    // Awaiting resumes the caller once the operation has finished; at once for a refused one.
    auto operator co_await() const noexcept { return m_Done.operator co_await(); }

    // The pump's steps.
    void Start(const Context& context);
    void Update(const Context& context);
    // Runs Update up to 999 times without waiting; Failed if the operation is still not done.
    void WaitForAsyncComplete(const Context& context);

protected:
    using Completion = std::function<void(NetRequestOperationBase&)>;

    NetRequestOperationBase() = default;
    NetRequestOperationBase(std::string serverAddress, std::unique_ptr<ProtoBuf::C2SPacket> c2s,
                            std::unique_ptr<ProtoBuf::S2CPacket> s2c, Completion onOver, int retryCount);

    // Sets the typed reply from S2CPacket.Data; false (with `error`) when it does not parse.
    virtual bool ConvertReply(std::int32_t msgId, const std::string& data, std::string& error) = 0;
    virtual void ClearReply() = 0;
    // The reply's log rendering, empty when there is none.
    virtual std::string RenderReply() const = 0;

    // A refused operation is created done, failed and finished with (TokenError, none).
    void MakeRefused();

private:
    friend class NetMgr;

    void OnOver();
    void Reset(bool total);
    void FailAttempt(std::string error);
    void Finish();

    ESteps m_Step = ESteps::None;
    EOperationStatus m_Status = EOperationStatus::None;
    float m_Progress = 0.0f;
    std::string m_Error;
    std::string m_ServerAddress;
    std::int32_t m_MsgId = 0;
    std::string m_Guid;
    std::unique_ptr<ProtoBuf::C2SPacket> m_C2SPacket;
    std::unique_ptr<ProtoBuf::S2CPacket> m_S2CPacket;
    std::string m_PacketBytes;
    ProtoBuf::ErrorCode m_ResultCode = ProtoBuf::ErrorCode_None;
    Completion m_OnOver;
    int m_ResetCount = 0;
    int m_RetryCount = 0;
    std::unique_ptr<INetExchange> m_Request;
    double m_Deadline = 0.0;
    bool m_FinishNextFrame = false;
    bool m_Finished = false;
    std::vector<std::function<void()>> m_FinishedCallbacks;
    Platform::CompletionSource<void> m_Done;
};

// A request whose reply the caller awaits as T; `Result()` is the pair (ErrorCode, reply or null).
template <class T>
class NetRequestOperation final : public NetRequestOperationBase
{
public:
    using Convertor =
        std::function<std::unique_ptr<T>(std::int32_t msgId, const std::string& data, std::string* error)>;
    using ResultPair = std::pair<ProtoBuf::ErrorCode, std::shared_ptr<T>>;

    // A refused operation.
    NetRequestOperation() { MakeRefused(); }

    NetRequestOperation(std::string serverAddress, std::unique_ptr<ProtoBuf::C2SPacket> c2s,
                        std::unique_ptr<ProtoBuf::S2CPacket> s2c, Convertor convertor, Completion onOver,
                        int retryCount)
        : NetRequestOperationBase(std::move(serverAddress), std::move(c2s), std::move(s2c), std::move(onOver),
                                  retryCount),
          m_Convertor(std::move(convertor))
    {
    }

    ResultPair Result() const { return {ResultCode(), m_Reply}; }

protected:
    bool ConvertReply(std::int32_t msgId, const std::string& data, std::string& error) override
    {
        error.clear();
        m_Reply = m_Convertor ? std::shared_ptr<T>(m_Convertor(msgId, data, &error)) : nullptr;
        return error.empty();
    }
    void ClearReply() override { m_Reply.reset(); }
    std::string RenderReply() const override;

private:
    Convertor m_Convertor;
    std::shared_ptr<T> m_Reply;
};

std::string RenderForLog(const google::protobuf::Message* message);

template <class T>
std::string NetRequestOperation<T>::RenderReply() const
{
    return RenderForLog(m_Reply.get());
}

}  // namespace Ostrand::Game
