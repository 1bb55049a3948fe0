#pragma once

// A window that is not built yet: it opens with its real full type name and its row of the window
// table, keeps the user data of its last open, says once in the log that it is a stand-in, and
// shows a close button, so a queued popup can be dismissed and the pop-up queue goes on.

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/StandIn.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

#include <string>

namespace Ostrand::UI
{

struct StandInWindowComps
{
    Platform::RectTransform* mTransPanel = nullptr;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mBtnClose", mBtnClose);
    }
};

class StandInWindow : public Platform::UIWindowOf<StandInWindowComps>
{
protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    void OnBtnCloseClicked();
};

}  // namespace Ostrand::UI

// A stand-in class with the name's row. Further arguments (a layer and flag written by hand in
// older headers) are ignored: the row comes from the table.
#define OSTRAND_STANDIN_WINDOW(Name, ...)                \
    class Name final : public ::Ostrand::UI::StandInWindow \
    {                                                      \
    public:                                                \
        OSTRAND_WINDOW_ROW(Name)                           \
    };
