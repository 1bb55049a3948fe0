/*
 * Fills a text with the SDK facade's accumulated log, or with nothing while the facade has no
 * instance, and sets the scrollbar to 0 after each fill.
 */
#include "ui/shell/UISdkLog.h"

#include "sdk/SdkMgr.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

void UISdkLog::OnCreate()
{
    Comps.mOBtnClose->OnClick().AddListener([] { UniWindowHelper::CloseWindow<UISdkLog>(); });
    Comps.mOBtnClearLog->OnClick().AddListener([this] { ShowLog(); });
}

void UISdkLog::OnOpen() { ShowLog(); }

void UISdkLog::ShowLog()
{
    const Game::SdkMgr* sdk = Game::SdkMgr::Instance();
    Comps.mTxtLog->SetText(sdk != nullptr ? sdk->GetSdkLog() : std::string());
    Comps.mSbarList->SetValue(0);
}

}  // namespace Ostrand::UI
