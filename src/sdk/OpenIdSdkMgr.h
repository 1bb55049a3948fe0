#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HttpClient.h"
#include "platform/Routine.h"
#include "platform/SingletonRegistry.h"

namespace Ostrand::Game
{

// Turns a login code of the mini-game platform into the player's open id through the open-id web
// service and keeps it in SdkMgr.OpenId. The Android game never starts a lookup.
class OpenIdSdkMgr : public Platform::ServiceSingleton<OpenIdSdkMgr>
{
public:
    // The create parameter. Without a client one is made on the engine at the first lookup.
    struct Options
    {
        std::string Endpoint;  // scheme, host and port of the service: a setting
        Platform::HttpClient* Client = nullptr;
    };

    static constexpr double RequestTimeout = 15;

    void OnCreate(const std::any& createParam) override;
    // Lookups still running end here, so none resumes into a destroyed manager.
    void OnDestroy() override;

    // One lookup, run as a routine over the following frames.
    void GetWxOpenId(const std::string& code);
    // Waits one frame and ends.
    void StartLoopGetOpenId();
    void RequestWxLogin() {}

    // The request address; the code is percent-encoded so it cannot change the query.
    static std::string RequestUrl(std::string_view endpoint, std::string_view code);

    // The service endpoint the lookups go to, as the run's settings gave it.
    const std::string& Endpoint() const { return m_Endpoint; }

    bool mIsLoop = false;
    int mErrCnt = 0;

private:
    Platform::Routine LookUp(std::string url);
    Platform::HttpClient& Client();

    std::string m_Endpoint;
    Platform::HttpClient* m_Client = nullptr;
    std::unique_ptr<Platform::HttpClient> m_OwnClient;
    std::vector<Platform::RoutineHandle> m_Lookups;
};

}  // namespace Ostrand::Game
