/*
 * Requests a rewarded video from the get button and closes the window once the ad has ended,
 * whether the SDK, the simulation or OnAdSuccess says so. The SDK subscription runs from OnOpen to
 * OnClose or OnDestroy.
 */
#include "ui/shell/UIEquipmentChestAd.h"

#include "sdk/SdkMgr.h"
#include "ui/shell/AdPromptFlow.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

void UIEquipmentChestAd::OnCreate()
{
    Comps.mBtnGet->OnClick().AddListener([this] { OnBtnGetClicked(); });
    Comps.mBtnClose->OnClick().AddListener([this] { Close(); });
}

void UIEquipmentChestAd::OnOpen()
{
    // Keeps one listener at most if the window opens again without a close.
    Unsubscribe();
    if (Game::SdkMgr* sdk = Game::SdkMgr::Instance())
    {
        sdkListener = sdk->AdRewarded.AddListener([this](const std::string& pos) { OnSdkAdRewarded(pos); });
    }
}

void UIEquipmentChestAd::OnBtnGetClicked()
{
    // With any other result the window stays open and waits for a completion call.
    if (RequestRewardedVideo(ADPOS_REWARD_KEY) == AdRequest::RemoveAd)
    {
        Close();
    }
}

void UIEquipmentChestAd::OnSdkAdRewarded(const std::string& pos)
{
    // The signal carries the ad position, and rewards for other positions must not close this
    // window.
    if (pos == ADPOS_REWARD_KEY)
    {
        Close();
    }
}

void UIEquipmentChestAd::OnAdSimulateComplete() { Close(); }

void UIEquipmentChestAd::OnAdSuccess() { Close(); }

void UIEquipmentChestAd::Close() { UniWindowHelper::CloseWindow(WindowName()); }

void UIEquipmentChestAd::Unsubscribe()
{
    // Zero marks no subscription, so OnDestroy after OnClose does nothing more.
    if (sdkListener != 0)
    {
        if (Game::SdkMgr* sdk = Game::SdkMgr::Instance())
        {
            sdk->AdRewarded.RemoveListener(sdkListener);
        }
        sdkListener = 0;
    }
}

void UIEquipmentChestAd::OnClose() { Unsubscribe(); }

void UIEquipmentChestAd::OnDestroy() { Unsubscribe(); }

}  // namespace Ostrand::UI
