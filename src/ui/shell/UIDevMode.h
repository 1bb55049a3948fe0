#pragma once

// The developer panel of the developer start path: a battle-scene picker and a camera scroll test.

#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UIDevModeComps
{
    Platform::Dropdown* mTmpDdScene = nullptr;
    Platform::Toggle* mTglSceneScroll = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTmpDdScene", mTmpDdScene);
        v.Field("mTglSceneScroll", mTglSceneScroll);
    }
};

class UIDevMode final : public Platform::UIWindowOf<UIDevModeComps>
{
public:
    OSTRAND_WINDOW_ROW(UIDevMode)

    static constexpr float ScrollSpeed = 300;
    static constexpr int ResetAbove = 10;

    int MainPos() const { return mainPos; }
    bool ScrollTestRunning() const { return scrollTest; }

protected:
    void OnCreate() override;
    // The scroll test's step, once a frame while it runs.
    void OnUpdate() override;

private:
    void OnSceneChosen(int index);

    bool scrollTest = false;
    int mainPos = 0;
};

}  // namespace Ostrand::UI
