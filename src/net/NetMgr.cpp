#include "net/NetMgr.h"

#include <algorithm>

#include "platform/Log.h"

namespace Ostrand::Game
{

using Platform::Log;

namespace
{
constexpr int TokenRefusedTitleId = 594033;
constexpr int TokenRefusedTipsId = 594034;
}  // namespace

NetMgr::NetMgr(NetSettings settings, NetServices services)
    : m_Settings(std::move(settings)), m_Services(std::move(services))
{
    c2sPacketPool.reserve(PoolCapacity);
    s2cPacketPool.reserve(PoolCapacity);
}

NetMgr::~NetMgr() = default;

void NetMgr::OnCreate()
{
    m_ServiceAddress = m_Settings.ServiceAddress;
    Log::Warning("<color=orange>Net ServiceAddress: " + m_ServiceAddress + "</color>");
    m_Registry.Init();
}

NetRequestOperationBase::Context NetMgr::MakeContext() const
{
    return {m_Services.Transport, m_Settings.RequestTimeoutSeconds, m_Services.Realtime};
}

bool NetMgr::PassesTokenGate(ProtoBuf::Msg msg) const
{
    return msg == ProtoBuf::Msg_C2S_ServerState || msg == ProtoBuf::Msg_C2S_Login || !m_Token.empty();
}

void NetMgr::LogRequestSend(std::int32_t msg, const std::string& guid, const google::protobuf::Message& data)
{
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
    if (enable && head->Progress() == 0.0f)
    {
        head->Start(context);
    }
    if (head->Step() == NetRequestOperationBase::ESteps::Waiting)
    {
        head->Update(context);
    }
}

std::unique_ptr<ProtoBuf::C2SPacket> NetMgr::TakeC2S()
{
    if (c2sPacketPool.empty())
    {
        return std::make_unique<ProtoBuf::C2SPacket>();
    }
    auto packet = std::move(c2sPacketPool.back());
    c2sPacketPool.pop_back();
    return packet;
}

std::unique_ptr<ProtoBuf::S2CPacket> NetMgr::TakeS2C()
{
    if (s2cPacketPool.empty())
    {
        return std::make_unique<ProtoBuf::S2CPacket>();
    }
    auto packet = std::move(s2cPacketPool.back());
    s2cPacketPool.pop_back();
    return packet;
}

void NetMgr::OnRequestCompleted(NetRequestOperationBase& operation)
{
    if (operation.m_C2SPacket)
    {
        operation.m_C2SPacket->Clear();
        if (c2sPacketPool.size() < PoolMaxKept)
        {
            c2sPacketPool.push_back(std::move(operation.m_C2SPacket));
        }
        operation.m_C2SPacket.reset();
    }
    if (operation.m_S2CPacket)
    {
        operation.m_S2CPacket->Clear();
        if (s2cPacketPool.size() < PoolMaxKept)
        {
            s2cPacketPool.push_back(std::move(operation.m_S2CPacket));
        }
        operation.m_S2CPacket.reset();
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
    if (operation.m_FinishNextFrame && self)
    {
        m_Finishing.push_back(std::move(self));
    }

    if (operation.ResultCode() == ProtoBuf::ErrorCode_Token_Error)
    {
        m_Token.clear();
        if (INetPresenter* presenter = m_Services.Presenter)
        {
            presenter->SetBattleRunning(false);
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
    login.set_auth(defaultAuth && m_Services.StoredAuth ? m_Services.StoredAuth() : std::string());
    login.set_code(std::string());
    login.set_serverid(serverId);
    return Request<ProtoBuf::S2CLogin>(ProtoBuf::Msg_C2S_Login, login);
}

}  // namespace Ostrand::Game
