#include "ui/shell/UICommAdTip.h"

#include "ui/shell/BuiltLayout.h"

#include "config/output/CfgAdConfig.h"
#include "core/events/ShopEvents.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/tween/TweenEngine.h"
#include "sdk/SdkMgr.h"
#include "ui/shell/AdPromptFlow.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using BuiltLayout::Nest;

void UICommAdTip::OnCreate()
{
    Arrange();
    Comps.mBtnGet->OnClick().AddListener([this] { OnBtnGetClicked(); });
    Comps.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
}

// A layout built from the holder lays every control out flat; put the text and the buttons on the
// prompt's body, which animates as one. A layout file brings its own tree.
void UICommAdTip::Arrange()
{
    UICommAdTipComps& c = Comps;
    if (c.mBtnGet->GetTransform().Parent() != &c.mTransPanel->GetTransform())
    {
        return;
    }
    Nest(*c.mTransroot, *c.mTransPanel, {0.1f, 0.35f}, {0.9f, 0.65f});
    Nest(*c.mTmptip, *c.mTransroot, {0.05f, 0.4f}, {0.95f, 0.85f});
    c.mTmptip->SetRaycastTarget(false);
    Nest(*c.mBtnClose, *c.mTransroot, {0.86f, 0.82f}, {0.98f, 0.98f});
    Nest(*c.mBtnGet, *c.mTransroot, {0.3f, 0.06f}, {0.7f, 0.3f});
}

void UICommAdTip::OnOpen()
{
    Unsubscribe();
    if (closeRoutine.IsValid())
    {
        if (Engine* engine = Engine::Current())
        {
            engine->Routines().Stop(closeRoutine);
        }
        closeRoutine = {};
    }
    if (Game::SdkMgr* sdk = Game::SdkMgr::Instance())
    {
        sdkListener = sdk->AdRewarded.AddListener([this](const std::string& pos) { OnSdkAdRewarded(pos); });
    }
    UniWindowHelper::PlayWindowAnim(true, &Comps.mTransroot->GetTransform());

    const Platform::UserData& data = UserDatas();
    IAdAction* const* action = data.GetIf<IAdAction*>(0);
    const Cfg::Output::CfgAdConfig* const* row = data.GetIf<const Cfg::Output::CfgAdConfig*>(1);
    adAction = action != nullptr ? *action : nullptr;
    adConfig = row != nullptr ? *row : nullptr;
    if (adAction == nullptr || adConfig == nullptr)
    {
        // Nobody to pay, or nothing to say what is paid: an ad watched here would be lost.
        Log::Error(adAction == nullptr ? "UICommAdTip: opened without an IAdAction, closed"
                                       : "UICommAdTip: opened without an ad row, closed");
        adAction = nullptr;
        adConfig = nullptr;
        if (Engine* engine = Engine::Current())
        {
            closeRoutine = engine->Routines().Start(CloseUnasked());
        }
        return;
    }
    if (const std::string* text = data.GetIf<std::string>(2))
    {
        Comps.mTmptip->SetText(*text);
    }
    else
    {
        Comps.mTmptip->SetText(Game::L10nHelper::GetLanguage(adConfig->AdText != 0 ? adConfig->AdText : DefaultTextId));
    }
}

// On the next frame, once the open is through, so the stack's notices keep their order.
Routine UICommAdTip::CloseUnasked()
{
    co_await NextFrame();
    closeRoutine = {};
    UniWindowHelper::CloseWindow(WindowName());
}

void UICommAdTip::OnBtnGetClicked()
{
    if (adAction == nullptr)
    {
        return;  // paid already, closing
    }
    if (RequestRewardedVideo(ADPOS_REWARD_KEY) == AdRequest::RemoveAd)
    {
        GetReward();
    }
}

void UICommAdTip::OnSdkAdRewarded(const std::string& pos)
{
    if (pos == ADPOS_REWARD_KEY)
    {
        GetReward();
    }
}

void UICommAdTip::OnAdSimulateComplete() { GetReward(); }

void UICommAdTip::GetReward()
{
    // Once per ask: a second reward while the prompt shrinks pays nobody.
    IAdAction* action = adAction;
    if (action == nullptr || adConfig == nullptr)
    {
        return;
    }
    const Cfg::AdType adType = adConfig->AdType;
    adAction = nullptr;
    Game::AdRewardEvent::SendEventMessage(adType);
    action->OnAdReward(adType);
    OnBtnCloseClicked();
}

void UICommAdTip::OnBtnCloseClicked()
{
    UniWindowHelper::PlayWindowAnim(false, &Comps.mTransroot->GetTransform(),
                                    [this] { UniWindowHelper::CloseWindow(WindowName()); });
}

void UICommAdTip::Unsubscribe()
{
    if (sdkListener != 0)
    {
        if (Game::SdkMgr* sdk = Game::SdkMgr::Instance())
        {
            sdk->AdRewarded.RemoveListener(sdkListener);
        }
        sdkListener = 0;
    }
}

void UICommAdTip::OnClose()
{
    Unsubscribe();
    // A shrink still running must not close the prompt's next open.
    TweenEngine::Current().Kill(TweenId(static_cast<const void*>(&Comps.mTransroot->GetTransform())));
    adAction = nullptr;
}

void UICommAdTip::OnDestroy()
{
    Unsubscribe();
    if (closeRoutine.IsValid())
    {
        if (Engine* engine = Engine::Current())
        {
            engine->Routines().Stop(closeRoutine);
        }
        closeRoutine = {};
    }
}

}  // namespace Ostrand::UI
