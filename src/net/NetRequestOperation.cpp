/*
 * Carries one request from its packet to a final result code, through as many attempts as the
 * retry count allows. Start posts the bytes, and Update polls the exchange and sorts the outcome
 * into failed exchange, server error, unreadable reply or success. Every outcome passes through
 * OnOver, which either resets the operation for another Start or calls the completion callback and
 * then Finish. Only a failed exchange is retried; any reply with a body is final.
 */
#include "net/NetRequestOperation.h"

#include "net/PacketTypeRegistry.h"
#include "net/ProtoLogJson.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

using Platform::Log;

std::string RenderForLog(const google::protobuf::Message* message)
{
    return message != nullptr ? ToLogJson(*message) : std::string();
}

// The id and Guid are read before c2s is moved, and the bytes are made from the member after it.
// Members initialise in the order the class declares them, so that order must hold. Serializing
// once gives each attempt the same bytes and Guid.
NetRequestOperationBase::NetRequestOperationBase(std::string serverAddress,
                                                 std::unique_ptr<ProtoBuf::C2SPacket> c2s,
                                                 std::unique_ptr<ProtoBuf::S2CPacket> s2c, Completion onOver,
                                                 int retryCount)
    : m_ServerAddress(std::move(serverAddress)),
      m_MsgId(c2s->msgid()),
      m_Guid(c2s->guid()),
      m_C2SPacket(std::move(c2s)),
      m_S2CPacket(std::move(s2c)),
      m_PacketBytes(m_C2SPacket->SerializeAsString()),
      m_OnOver(std::move(onOver)),
      m_RetryCount(retryCount)
{
}

// Leaves the operation already over, as if the server had refused the token, so waiters need no
// special case for a request that was not sent.
void NetRequestOperationBase::MakeRefused()
{
    m_Step = ESteps::Done;
    m_Status = EOperationStatus::Failed;
    m_ResultCode = ProtoBuf::ErrorCode_Token_Error;
    m_Finished = true;
    m_Done.TrySetResult();
}

void NetRequestOperationBase::OnFinished(std::function<void()> callback)
{
    // A callback added after the end runs at once, inside this call.
    if (m_Finished)
    {
        callback();
        return;
    }
    m_FinishedCallbacks.push_back(std::move(callback));
}

void NetRequestOperationBase::Start(const Context& context)
{
    m_Status = EOperationStatus::Processing;
    m_Request = context.Transport->Post(m_ServerAddress, m_PacketBytes, context.TimeoutSeconds);
    // At 100 s on the clock with a 15 s timeout the deadline is 115. Without a clock the deadline
    // is not checked and only the transport can end the exchange.
    m_Deadline = context.Realtime ? context.Realtime() + context.TimeoutSeconds : 0.0;
    m_Step = ESteps::Waiting;
    m_Progress = 0.1f;
}

void NetRequestOperationBase::Update(const Context& context)
{
    // Comes first because the step is already Done here and the check below would return without
    // finishing.
    if (m_FinishNextFrame)
    {
        m_FinishNextFrame = false;
        Finish();
        return;
    }
    if (m_Step != ESteps::Waiting || m_Request == nullptr)
    {
        return;
    }
    if (!m_Request->IsDone())
    {
        // A stalled exchange is abandoned and counts as a failed one, so it is tried again.
        if (context.Realtime && context.Realtime() >= m_Deadline)
        {
            m_Step = ESteps::Done;
            m_Status = EOperationStatus::Failed;
            FailAttempt("Request timed out after " + std::to_string(context.TimeoutSeconds) + " s");
        }
        return;
    }

    const NetExchangeResult& result = m_Request->Result();
    m_Step = ESteps::Done;
    if (!result.Succeeded)
    {
        m_Status = EOperationStatus::Failed;
        // The error is passed by value: OnOver destroys the exchange that owns result before the
        // attempt is over.
        FailAttempt(result.Error);
        return;
    }
    // An empty body is no reply: it would parse as an empty envelope and read as success.
    if (!result.Body || result.Body->empty())
    {
        m_Status = EOperationStatus::Failed;
        FailAttempt(result.Error.empty() ? "The reply has no body" : result.Error);
        return;
    }

    // Success here means the exchange worked, whatever the reply says. OnOver retries on any other
    // status, so this has to be set before the reply is judged.
    m_Status = EOperationStatus::Succeed;
    ProtoBuf::S2CPacket& reply = *m_S2CPacket;
    std::string parseError;
    if (!reply.ParseFromString(*result.Body))
    {
        parseError = "Msg:" + std::to_string(m_MsgId) + " Guid:" + m_Guid +
                     " Error: the reply envelope does not parse";
    }
    else if (reply.error() != ProtoBuf::ErrorCode_None)
    {
        m_ResultCode = reply.error();
        ClearReply();
        // Logged before OnOver, since the completion callback takes the reply packet away.
        Log::Warning("Msg:" + std::to_string(m_MsgId) + " Guid:" + m_Guid +
                     " ErrorCode: " + ErrorCodeShortName(reply.error()));
        OnOver();
        return;
    }
    else if (reply.msgid() != m_MsgId + 1)
    {
        // A reply to another request is not a success with nothing in it.
        parseError = "Msg:" + std::to_string(m_MsgId) + " Guid:" + m_Guid + " Error: the reply MsgId " +
                     std::to_string(reply.msgid()) + " does not answer the request";
    }
    else
    {
        std::string error;
        if (ConvertReply(reply.msgid(), reply.data(), error))
        {
            if (Log::Filter() <= Platform::LogType::Log)
            {
                Log::Info("<color=#FFA700>Request Back: Msg:" + std::to_string(reply.msgid()) +
                          " Guid:" + reply.guid() + "</color>\n<color=orange>" + RenderReply() + "</color>");
            }
            m_ResultCode = ProtoBuf::ErrorCode_None;
            OnOver();
            return;
        }
        parseError = "Msg:" + std::to_string(m_MsgId) + " Guid:" + m_Guid + " Error: " + error;
    }

    // Not retried: the server answered, and asking again would not change the answer.
    m_ResultCode = ProtoBuf::ErrorCode_RequestError;
    ClearReply();
    // Must be set before OnOver, where both the completion callback and OnOver itself read it to
    // put off Finish.
    m_FinishNextFrame = true;
    OnOver();
    Log::Error(parseError);
}

// Ends one attempt, not necessarily the operation. The result code set here stands only if no
// attempt is left; a later reply overwrites it.
void NetRequestOperationBase::FailAttempt(std::string error)
{
    m_Error = std::move(error);
    m_ResultCode = ProtoBuf::ErrorCode_RequestError;
    ClearReply();
    Log::Warning("Msg:" + std::to_string(m_MsgId) + " Guid:" + m_Guid + " Error: " + m_Error);
    OnOver();
}

void NetRequestOperationBase::OnOver()
{
    if (m_Request == nullptr)
    {
        return;
    }
    // Dropping the exchange first makes a second call return at the check above. It also abandons
    // an exchange that timed out.
    m_Request.reset();
    // With a retry count of 2 the reset count goes 0, 1, 2, so the third failed attempt falls
    // through and completes the operation.
    if (m_Status != EOperationStatus::Succeed && m_ResetCount < m_RetryCount)
    {
        Reset(false);
        return;
    }
    if (m_OnOver)
    {
        m_OnOver(*this);
    }
    if (!m_FinishNextFrame)
    {
        Finish();
    }
}

// Zero progress is what makes the pump start the operation again. Passing true also gives back the
// full number of retries.
void NetRequestOperationBase::Reset(bool total)
{
    m_ResetCount = total ? 0 : m_ResetCount + 1;
    m_Request.reset();
    m_Step = ESteps::None;
    m_Progress = 0.0f;
    m_Status = EOperationStatus::None;
}

void NetRequestOperationBase::Finish()
{
    m_Progress = 1.0f;
    // Set before the callbacks run, so one that calls OnFinished is served at once instead of
    // joining a list already taken. Callbacks run before awaiting tasks are released.
    m_Finished = true;
    auto callbacks = std::move(m_FinishedCallbacks);
    m_FinishedCallbacks.clear();
    for (auto& callback : callbacks)
    {
        callback();
    }
    m_Done.TrySetResult();
}

void NetRequestOperationBase::WaitForAsyncComplete(const Context& context)
{
    // Polls up to 999 times in a row without sleeping, so this is no fixed waiting time. It does
    // not call Start, and running out changes only the status.
    for (int i = 0; i < 999 && !IsDone(); ++i)
    {
        Update(context);
    }
    if (!IsDone())
    {
        m_Status = EOperationStatus::Failed;
    }
}

}  // namespace Ostrand::Game
