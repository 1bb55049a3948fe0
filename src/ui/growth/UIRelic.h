#pragma once

// The relics page of the character hub: one cell per relic class with its equipped relic, the owned
// count and effect, the relic coins, the draw of the next relic and the way to the collection.
// User data: [bool first open], which restarts the entry tween.

#include <vector>

#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/growth/RelicGridComps.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::Game
{
struct PropsNumUpdateEvent;
struct RelicUnlockedEvent;
struct ChangeUsingRelicEvent;
}  // namespace Ostrand::Game

namespace Ostrand::UI
{

struct UIRelicComps
{
    static constexpr int ClassCells = 7;
    Platform::TweenAnimation* mDAnimPanel = nullptr;
    Platform::Text* mTmpNumProps = nullptr;
    Platform::Text* mTmpNumProgress = nullptr;
    Platform::Text* mTmpOwnedEffect = nullptr;
    std::vector<RelicGridComps> mRelicGridCompsRelicList;
    UIButtonSuper* mBtnCollection = nullptr;
    UIButtonSuper* mBtnSearch = nullptr;
    Platform::RectTransform* mTransSearchGray = nullptr;
    Platform::Text* mTmpSearchCost = nullptr;
    Game::RedPointComps mRedPointCompsDrawRelic;
    Platform::RectTransform* mTransTips = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mDAnimPanel", mDAnimPanel);
        v.Field("mTmpNumProps", mTmpNumProps);
        v.Field("mTmpNumProgress", mTmpNumProgress);
        v.Field("mTmpOwnedEffect", mTmpOwnedEffect);
        v.Field("mRelicGridCompsRelicList", mRelicGridCompsRelicList, ClassCells);
        v.Field("mBtnCollection", mBtnCollection);
        v.Field("mBtnSearch", mBtnSearch);
        v.Field("mTransSearchGray", mTransSearchGray);
        v.Field("mTmpSearchCost", mTmpSearchCost);
        v.Field("mRedPointCompsDrawRelic", mRedPointCompsDrawRelic);
        v.Field("mTransTips", mTransTips);
    }
};

class UIRelic final : public Platform::UIWindowOf<UIRelicComps>
{
public:
    OSTRAND_WINDOW_ROW(UIRelic)

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void Arrange();
    void RefreshRelicNumProgress();
    void RefreshDrawRelicCost();
    void RefreshRelicCoin();
    void RefreshRelicOwnedEffectStats();
    void RefreshRelicGrids();
    void RefreshRelicGrid(int index);
    void OnHandleMessage(const Game::PropsNumUpdateEvent& message);
    void OnHandleMessage(const Game::RelicUnlockedEvent& message);
    void OnHandleMessage(const Game::ChangeUsingRelicEvent& message);
    void OnBtnSearchClicked();
    void OnBtnCollectionClicked();

    Platform::ListenerGroup listenerGroup;
};

}  // namespace Ostrand::UI
