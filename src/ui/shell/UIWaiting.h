#pragma once

// The input-blocking overlay shown while the game waits for the network, the store or a load: a
// full-screen mask that fades in after a delay and, when given a time-out, closes itself.

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

// The mask is the panel itself.
struct UIWaitingComps
{
    Platform::CanvasGroup* mGroupTransparentMask = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGroupTransparentMask", mGroupTransparentMask);
    }
};

// User data: 1. seconds before the mask shows (int); 2. optional, seconds after which the overlay
// closes itself (int). Without user data the mask stays transparent and only blocks input.
class UIWaiting final : public Platform::UIWindowOf<UIWaitingComps>
{
public:
    OSTRAND_WINDOW_ROW(UIWaiting)

    // The id of the auto-close timer.
    static constexpr const char* WaitCloseId = "UIWaiting_WaitClose";

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
};

}  // namespace Ostrand::UI
