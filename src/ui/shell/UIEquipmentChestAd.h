/*
 * Declares the prompt's control bindings and the window that uses them. Its only state of its own
 * is the id of the SDK reward listener, which ties OnOpen to Unsubscribe. The different ways to
 * finish all meet in Close.
 */
#pragma once

// The equipment chest's variant of the ad prompt. It grants nothing itself: the remove-ads item, a
// paid-out video or the simulated one only close it. Its labels stay as the layout has them.

#include <string>

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/IAdSimulateAction.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

// The window's own code uses only the two buttons; the other controls are bound but left
// untouched.
struct UIEquipmentChestAdComps
{
    Platform::RectTransform* mTransPanel = nullptr;
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Image* mImgLight = nullptr;
    Platform::Text* mTmpnextRewardNum = nullptr;
    Platform::Text* mTmpMaxRewardNum = nullptr;
    Platform::Text* mTmpNum = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    UIButtonSuper* mBtnGet = nullptr;
    Platform::Text* mTmpGetAdCount = nullptr;
    Platform::RectTransform* mTransGetCountdown = nullptr;
    Platform::Text* mTmpCountDownTime = nullptr;

    // Passes each name with a reference to its pointer, so a visitor can fill it in. A new control
    // needs both a member and an entry here.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mTransroot", mTransroot);
        v.Field("mImgLight", mImgLight);
        v.Field("mTmpnextRewardNum", mTmpnextRewardNum);
        v.Field("mTmpMaxRewardNum", mTmpMaxRewardNum);
        v.Field("mTmpNum", mTmpNum);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mBtnGet", mBtnGet);
        v.Field("mTmpGetAdCount", mTmpGetAdCount);
        v.Field("mTransGetCountdown", mTransGetCountdown);
        v.Field("mTmpCountDownTime", mTmpCountDownTime);
    }
};

class UIEquipmentChestAd final : public Platform::UIWindowOf<UIEquipmentChestAdComps>, public IAdSimulateAction
{
public:
    OSTRAND_WINDOW_ROW(UIEquipmentChestAd)

    static constexpr const char* ADPOS_REWARD_KEY = "UIEquipmentChestAd";

    void OnAdSimulateComplete() override;
    void OnAdSuccess();

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    // Unsubscribes as OnClose does, because the listener holds this window and must not be called
    // after it is gone.
    void OnDestroy() override;

private:
    void OnBtnGetClicked();
    void OnSdkAdRewarded(const std::string& pos);
    void Unsubscribe();
    void Close();

    // The id from AddListener, or 0 while not subscribed.
    int sdkListener = 0;
};

}  // namespace Ostrand::UI
