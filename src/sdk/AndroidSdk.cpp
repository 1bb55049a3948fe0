#include "sdk/AndroidSdk.h"

#include <utility>

namespace Ostrand::Game
{

AndroidSdk::AndroidSdk(IJavaHost* host, std::string className)
    : m_Host(host), m_ClassName(std::move(className))
{
}

JavaObjectPtr AndroidSdk::PluginObject()
{
    if (m_PluginObject || m_Host == nullptr)
    {
        return m_PluginObject;
    }
    try
    {
        m_PluginObject = m_Host->GetStaticInstance(m_ClassName);
    }
    catch (...)
    {
        // A missing host class is not an error of the game: the call is skipped and retried later.
        m_PluginObject = nullptr;
    }
    return m_PluginObject;
}

void AndroidSdk::Call(const std::string& method, const JavaArgs& args)
{
    if (auto plugin = PluginObject())
    {
        plugin->Call(method, args);
    }
}

void AndroidSdk::trackEvents(const std::string& eventName, const SdkDict& dictionary)
{
    Call("trackEvents", {eventName, SdkDictToJson(dictionary)});
}

void AndroidSdk::trackUserSet(const SdkDict& dictionary) { Call("trackUserSet", {SdkDictToJson(dictionary)}); }

void AndroidSdk::trackUserAdd(const SdkDict& dictionary) { Call("trackUserAdd", {SdkDictToJson(dictionary)}); }

void AndroidSdk::trackUserSetOnce(const SdkDict& dictionary)
{
    Call("trackUserSetOnce", {SdkDictToJson(dictionary)});
}

void AndroidSdk::setLoginAccount(const std::string& bid, const std::string& networkName)
{
    Call("setLoginAccount", {bid, networkName});
}

void AndroidSdk::getRegoin() { Call("getRegoin", {}); }

bool AndroidSdk::isTqSdkInit()
{
    auto plugin = PluginObject();
    return plugin && plugin->CallBool("isInit", {});
}

void AndroidSdk::tqSdkInit() { Call("tqSdkInit", {}); }
void AndroidSdk::tqSdkLogin() { Call("tqSdkLogin", {}); }
void AndroidSdk::tqSdkLogout() { Call("tqSdkLogout", {}); }
void AndroidSdk::tqSdkClearAutoLogin() { Call("tqSdkClearAutoLogin", {}); }

void AndroidSdk::tqSdkPay(const std::string& serverId, const std::string& roleName, const std::string& orderId,
                          const std::string& sku, const std::string& dsc)
{
    Call("tqSdkPay", {serverId, roleName, orderId, sku, dsc});
}

void AndroidSdk::tqSdkCheckFailBill(const std::string& serverId, const std::string& roleId,
                                    const std::string& sdkUid, const std::string& sPcText)
{
    Call("tqSdkCheckFailBill", {serverId, roleId, sdkUid, sPcText});
}

bool AndroidSdk::initVerifyPurchaseUtil(int verifyTime)
{
    auto plugin = PluginObject();
    return plugin && plugin->CallBool("initVerifyPurchaseUtil", {verifyTime});
}

JavaObjectPtr AndroidSdk::NewArrayList(const std::vector<std::string>& items)
{
    auto list = m_Host->NewObject("java.util.ArrayList");
    if (list)
    {
        for (const auto& item : items)
        {
            list->Call("add", {item});
        }
    }
    return list;
}

void AndroidSdk::initGoogleBillingUtil(bool isDebug, bool isAutoVerify, const std::vector<std::string>& inAppSKUS,
                                       const std::vector<std::string>& subsSKUS, bool mAutoRenewEnabled)
{
    auto plugin = PluginObject();
    if (!plugin)
    {
        return;
    }
    auto inApp = NewArrayList(inAppSKUS);
    auto subs = NewArrayList(subsSKUS);
    if (inApp && subs)
    {
        plugin->Call("initGoogleBillingUtil", {isDebug, isAutoVerify, inApp, subs, mAutoRenewEnabled});
    }
    for (const auto& list : {inApp, subs})
    {
        if (list)
        {
            list->Dispose();
        }
    }
}

}  // namespace Ostrand::Game
