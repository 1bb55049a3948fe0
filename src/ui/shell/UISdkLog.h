#pragma once

// The SDK log viewer: the SDK facade's accumulated log text. Nothing in the game opens it.

#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UISdkLogComps
{
    Platform::Button* mOBtnClose = nullptr;
    Platform::Button* mOBtnClearLog = nullptr;
    Platform::Text* mTxtLog = nullptr;
    Platform::Scrollbar* mSbarList = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mOBtnClose", mOBtnClose);
        v.Field("mOBtnClearLog", mOBtnClearLog);
        v.Field("mTxtLog", mTxtLog);
        v.Field("mSbarList", mSbarList);
    }
};

class UISdkLog final : public Platform::UIWindowOf<UISdkLogComps>
{
public:
    OSTRAND_WINDOW_ROW(UISdkLog)

protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    // The clear button shows the log again, as the open does.
    void ShowLog();
};

}  // namespace Ostrand::UI
