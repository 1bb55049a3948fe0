#pragma once

// The bar at the top of the main screens with the gold and the gems. It shows the displayed
// counters, not the amounts held: a gain shows when its flying icons land, a spending at once.

#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/Vector.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::Game
{
struct UIResBarNumUpdateEvent;
}

namespace Ostrand::UI
{

struct UIResBarComps
{
    Platform::RectTransform* mTransPanel = nullptr;
    Platform::RectTransform* mTransGoldIcon = nullptr;
    Platform::Text* mTmpGoldNum = nullptr;
    Platform::RectTransform* mTransGemIcon = nullptr;
    Platform::Text* mTmpGemNum = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mTransGoldIcon", mTransGoldIcon);
        v.Field("mTmpGoldNum", mTmpGoldNum);
        v.Field("mTransGemIcon", mTransGemIcon);
        v.Field("mTmpGemNum", mTmpGemNum);
    }
};

class UIResBar final : public Platform::UIWindowOf<UIResBarComps>
{
public:
    OSTRAND_WINDOW_ROW(UIResBar)

    // World positions of the icons, where flying gold and gems land.
    Platform::Vector3 GoldIconPos() const;
    Platform::Vector3 GemIconPos() const;
    // Both texts from the displayed counters; the flag changes nothing.
    void Refresh(bool isInit);

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnDestroy() override;

private:
    void OnNumUpdate(Game::UIResBarNumUpdateEvent& message);
    void Arrange();

    Platform::ListenerGroup eventGroup;
};

}  // namespace Ostrand::UI
