/*
 * Sends game-server requests one at a time from a queue and builds the login, server-state and
 * plain URL flows on the platform services. OnCreate comes first: it copies the address and
 * prepares the registry that converts replies. Request queues an operation, OnUpdate starts and
 * polls the head, and OnRequestCompleted removes it so that the next one can start. The token
 * gates what may be queued; Login only returns its reply, so the caller has to pass the token to
 * SetToken before other requests get through.
 */
#include "net/NetMgr.h"

#include <algorithm>
#include <random>

#include "platform/Guid.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

using Platform::Log;

namespace
{
constexpr int TokenRefusedTitleId = 594033;
constexpr int TokenRefusedTipsId = 594034;
constexpr int NetFailedTitleId = 20101;
constexpr int NetFailedTipsId = 20102;

// A login reply the game can use: the token is needed for every further request and to unmask
// the record copy.
bool IsUsableLogin(const ProtoBuf::S2CLogin* reply)
{
    return reply != nullptr && reply->has_logindata() && !reply->logindata().token().empty();
}
}  // namespace

NetMgr::NetMgr(NetSettings settings, NetServices services)
    : m_Settings(std::move(settings)), m_Services(std::move(services))
{
}

NetMgr::~NetMgr() = default;

void NetMgr::OnCreate(const std::any& createParam)
{
    // With an empty parameter, or one of another type, the cast gives null and the values from the
    // constructor stay. This comes before the NewGuid check because it replaces all services.
    if (const auto* setup = std::any_cast<Setup>(&createParam))
    {
        m_Settings = setup->Settings;
        m_Services = setup->Services;
    }
    if (!m_Services.NewGuid)
    {
        // A stream of its own, so requests do not shift the draws of the game's rules. Mixed with the
        // system's entropy: a seeded run must not send the Guids of an earlier run with the same seed,
        // which the server takes for resends of those requests.
        std::random_device entropy;
        // Two 32-bit draws fill the upper and lower halves of one 64-bit value.
        const std::uint64_t mixed = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
        m_GuidRandom.Seed(Platform::Random::Global().NextUInt64() ^ mixed);
        m_Services.NewGuid = [this] { return Platform::Guid::NewText(m_GuidRandom); };
    }
    // A separate copy, because SetServiceAddress may change it later. Each operation takes the
    // address when it is created, so requests already queued keep the old one.
    m_ServiceAddress = m_Settings.ServiceAddress;
    Log::Warning("<color=orange>Net ServiceAddress: " + m_ServiceAddress + "</color>");
    m_Registry.Init();
}

NetRequestOperationBase::Context NetMgr::MakeContext() const
{
    return {m_Services.Transport, m_Settings.RequestTimeoutSeconds, m_Services.Realtime};
}

// Server state and login have to work before a token exists. Any other message without a token
// never enters the queue; Request hands back an operation that was not sent.
bool NetMgr::PassesTokenGate(ProtoBuf::Msg msg) const
{
    return msg == ProtoBuf::Msg_C2S_ServerState || msg == ProtoBuf::Msg_C2S_Login || !m_Token.empty();
}

void NetMgr::LogRequestSend(std::int32_t msg, const std::string& guid, const google::protobuf::Message& data)
{
    // Checked first so that the message is not rendered to text when the log would drop it.
    if (Log::Filter() <= Platform::LogType::Log)
    {
        Log::Info("<color=orange>Request Send: Msg:" + std::to_string(msg) + " Guid:" + guid +
                  "</color>\n<color=orange>" + RenderForLog(&data) + "</color>");
    }
}

void NetMgr::OnUpdate()
{
    const auto context = MakeContext();
    // Operations whose reply did not parse finish one frame after their completion.
    auto finishing = std::move(m_Finishing);
    // The list is emptied before the loop, so an operation that completes later in this call is
    // added to a fresh list and waits for the next frame.
    m_Finishing.clear();
    for (auto& operation : finishing)
    {
        operation->Update(context);
    }

    if (m_Requests.empty())
    {
        return;
    }
    // Only the head is ever started, and it leaves the queue only at its completion.
    std::shared_ptr<NetRequestOperationBase> head = m_Requests.front();
    // Progress is 0 for a new operation and again after a failed attempt was reset. A retry
    // therefore starts here on a later frame, still at the head, while the requests behind it
    // wait. Start raises progress to 0.1, which prevents a second start.
    if (enable && head->Progress() == 0.0f)
    {
        head->Start(context);
    }
    // Also true right after Start, so a new exchange is polled in the same frame. The local head
    // pointer keeps the operation alive while its own Update removes it from the queue.
    if (head->Step() == NetRequestOperationBase::ESteps::Waiting)
    {
        head->Update(context);
    }
}

// Called by the operation after its last attempt and before its waiters are told, so they see the
// queue without it and, after a token error, an empty token.
void NetMgr::OnRequestCompleted(NetRequestOperationBase& operation)
{
    // The packets go back to the pools here; after this the operation holds neither, and its code
    // must not touch the reply envelope again.
    if (operation.m_C2SPacket)
    {
        m_C2sPacketPool.Return(std::move(operation.m_C2SPacket));
    }
    if (operation.m_S2CPacket)
    {
        m_S2cPacketPool.Return(std::move(operation.m_S2CPacket));
    }

    std::shared_ptr<NetRequestOperationBase> self;
    if (!m_Requests.empty() && m_Requests.front().get() == &operation)
    {
        self = std::move(m_Requests.front());
        m_Requests.pop_front();
    }
    else
    {
        Log::Error("Request Order Error!");
        auto it = std::find_if(m_Requests.begin(), m_Requests.end(),
                               [&](const auto& queued) { return queued.get() == &operation; });
        if (it != m_Requests.end())
        {
            self = std::move(*it);
            m_Requests.erase(it);
        }
    }
    // Such an operation still has to report its end. Leaving the queue would drop the manager's
    // reference, so the finishing list holds it until the next OnUpdate.
    if (operation.m_FinishNextFrame && self)
    {
        m_Finishing.push_back(std::move(self));
    }

    if (operation.ResultCode() == ProtoBuf::ErrorCode_Token_Error)
    {
        // With the token gone, the gate turns away everything but server state and login.
        m_Token.clear();
        if (INetPresenter* presenter = m_Services.Presenter)
        {
            presenter->SetBattleRunning(false);
            // The dialog has no close button and a tap on the mask confirms too, so each way out
            // of it quits the application.
            presenter->ShowComfirmTips({TokenRefusedTitleId, TokenRefusedTipsId,
                                        [presenter] { presenter->QuitApplication(); }, true, false});
        }
    }
}

std::shared_ptr<NetRequestOperation<ProtoBuf::S2CLogin>> NetMgr::RequestLogin(bool defaultAuth, int serverId)
{
    ProtoBuf::C2SLogin login;
    login.set_deviceuid(m_Services.DeviceUId ? m_Services.DeviceUId() : std::string());
    login.set_platform(ProtoBuf::PlatformType_None);
    login.set_version(m_Settings.AppVersion);
    // An empty credential is sent when the default one is not wanted or no source for it is set.
    login.set_auth(defaultAuth && m_Services.StoredAuth ? m_Services.StoredAuth() : std::string());
    login.set_code(std::string());
    login.set_serverid(serverId);
    return Request<ProtoBuf::S2CLogin>(ProtoBuf::Msg_C2S_Login, login);
}

Platform::Task<std::shared_ptr<ProtoBuf::S2CLogin>> NetMgr::Login(bool defaultAuth, int serverId,
                                                                  bool untilSuccuss)
{
    // Each round builds a new request with a new Guid, unlike the retries inside one operation,
    // which resend the same bytes.
    while (true)
    {
        auto operation = RequestLogin(defaultAuth, serverId);
        co_await *operation;
        auto [code, reply] = operation->Result();
        // A reply without a usable token falls through to the dialog below, just like a failed
        // request.
        if (code == ProtoBuf::ErrorCode_None)
        {
            if (IsUsableLogin(reply.get()))
            {
                co_return reply;
            }
            Log::Warning("Msg:" + std::to_string(ProtoBuf::Msg_C2S_Login) + " Guid:" + operation->Guid() +
                         " Error: the login reply carries no login data");
        }
        else if (code == ProtoBuf::ErrorCode_Param_Error)
        {
            // Picks the message only: whether a stored credential was sent or there was none to
            // send.
            const bool withCredential =
                defaultAuth && m_Services.StoredAuth && !m_Services.StoredAuth().empty();
            throw LoginRefusedError(withCredential
                                        ? "the server does not accept this device's credential"
                                        : "the server needs a credential this device does not hold");
        }
        if (m_Services.Presenter != nullptr)
        {
            // The confirm callback completes this source, which suspends the login until the
            // player answers. The dialog also appears when no retry follows; the caller then gets
            // null after confirming.
            Platform::CompletionSource<void> confirmed;
            m_Services.Presenter->ShowComfirmTips({NetFailedTitleId, NetFailedTipsId,
                                                   [confirmed]() mutable { confirmed.TrySetResult(); }, true,
                                                   false});
            co_await confirmed;
        }
        if (!untilSuccuss)
        {
            co_return nullptr;
        }
    }
}

Platform::Task<std::shared_ptr<ProtoBuf::S2CServerState>> NetMgr::RequestServerState()
{
    ProtoBuf::C2SServerState request;
    request.set_version(m_Settings.AppVersion);
    auto operation = Request<ProtoBuf::S2CServerState>(ProtoBuf::Msg_C2S_ServerState, request);
    co_await *operation;
    auto [code, reply] = operation->Result();
    co_return code == ProtoBuf::ErrorCode_None ? reply : nullptr;
}

// Goes straight to the transport: no queue, token, envelope or retry. The url is taken by value
// because the routine outlives the call.
Platform::Routine NetMgr::RequestUrl(std::string url, std::function<void(std::int64_t, std::string)> onOver)
{
    std::unique_ptr<INetExchange> exchange;
    if (m_Services.Transport != nullptr)
    {
        exchange = m_Services.Transport->Get(url, m_Settings.RequestTimeoutSeconds);
    }
    while (exchange != nullptr && !exchange->IsDone())
    {
        co_await Platform::NextFrame();
    }
    // Without a transport the callback still runs, with code 0 and an empty body.
    std::int64_t code = 0;
    std::string body;
    if (exchange != nullptr)
    {
        code = exchange->Result().ResponseCode;
        body = exchange->Result().Body.value_or(std::string());
    }
    if (onOver)
    {
        onOver(code, std::move(body));
    }
}

}  // namespace Ostrand::Game
