#include "sdk/OpenIdSdkMgr.h"

#include <cassert>

#include "sdk/SdkMgr.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

using Platform::Log;

namespace
{

std::string PercentEncode(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text)
    {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved)
        {
            out += static_cast<char>(c);
        }
        else
        {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

Platform::Routine WaitOneFrame() { co_await Platform::NextFrame(); }

}  // namespace

void OpenIdSdkMgr::OnCreate(const std::any& createParam)
{
    mIsLoop = false;
    mErrCnt = 0;
    if (const auto* options = std::any_cast<Options>(&createParam))
    {
        m_Endpoint = options->Endpoint;
        m_Client = options->Client;
    }
}

void OpenIdSdkMgr::OnDestroy()
{
    if (auto* engine = Platform::Engine::Current())
    {
        for (auto handle : m_Lookups)
        {
            engine->Routines().Stop(handle);
        }
    }
    m_Lookups.clear();
}

std::string OpenIdSdkMgr::RequestUrl(std::string_view endpoint, std::string_view code)
{
    return std::string(endpoint) + "?s=App.User_OpenId.userInfoByCode&code=" + PercentEncode(code) +
           "&platForm=WX";
}

Platform::HttpClient& OpenIdSdkMgr::Client()
{
    if (m_Client == nullptr)
    {
        auto* engine = Platform::Engine::Current();
        assert(engine != nullptr && "lookups run inside the engine");
        m_OwnClient = std::make_unique<Platform::HttpClient>(engine->Operations());
        m_Client = m_OwnClient.get();
    }
    return *m_Client;
}

void OpenIdSdkMgr::GetWxOpenId(const std::string& code)
{
    // Neither the code nor the address carrying it goes to the log.
    Log::Info("GetWxOpenId: lookup starts");
    auto& routines = Platform::Engine::Current()->Routines();
    std::erase_if(m_Lookups, [&](auto handle) { return !routines.IsRunning(handle); });
    m_Lookups.push_back(routines.Start(LookUp(RequestUrl(m_Endpoint, code))));
}

Platform::Routine OpenIdSdkMgr::LookUp(std::string url)
{
    auto request = Client().Get(std::move(url), RequestTimeout);
    co_await *request;
    const auto& response = request->Response();
    if (request->Status() == Platform::EOperationStatus::Succeed)
    {
        const std::string& text = response.Text();
        if (!text.empty())
        {
            Log::Warning("GetWxOpenId: open id = " + text);
            if (SdkMgr::Exists())
            {
                SdkMgr::Instance()->OpenId = text;
            }
        }
        else if (mIsLoop)
        {
            Log::Warning("request resp = " + text);
        }
    }
    else if (mIsLoop && mErrCnt <= 3)
    {
        const char* result = response.Received ? "ProtocolError" : "ConnectionError";
        Log::Warning(std::string("request result = ") + result + "  err = " + request->Error());
        ++mErrCnt;
    }
}

void OpenIdSdkMgr::StartLoopGetOpenId() { Platform::Engine::Current()->Routines().Start(WaitOneFrame()); }

}  // namespace Ostrand::Game
