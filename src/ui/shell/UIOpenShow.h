#pragma once

// The opening show of a new player: one skeletal animation played once, then the window closes
// and runs the action it was given.

#include <functional>

#include "platform/render/SkeletonComponent.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UIOpenShowComps
{
    Platform::SkeletonGraphic* mSpineAnim = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mSpineAnim", mSpineAnim);
    }
};

// User data: the action run when the show ends (on every close).
class UIOpenShow final : public Platform::UIWindowOf<UIOpenShowComps>
{
public:
    OSTRAND_WINDOW_ROW(UIOpenShow)

    static constexpr const char* ShowAnimation = "idle";

    const std::function<void()>& onOver() const { return m_OnOver; }

protected:
    void OnOpen() override;
    void OnUpdate() override;
    void OnClose() override;

private:
    // Plays the show once its skeleton is there; false while its data is still loading.
    bool TryPlay();
    void EndShow(int show);

    std::function<void()> m_OnOver;
    bool m_WaitingData = false;
    int m_Show = 0;  // tells an old show's end from the current one's
};

}  // namespace Ostrand::UI
