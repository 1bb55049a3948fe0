#pragma once

// Reveals what an opened activity chest gave (already granted): one cell per item, flipped open one
// after another, the grid scrolling up a row at a time once it outgrows its view, and a close
// button once the show is over. User data: [std::vector<const CfgProps*>].

#include <deque>
#include <vector>

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"
#include "ui/shop/PropShopGetComps.h"

namespace Cfg::Global
{
struct CfgProps;
}

namespace Ostrand::UI
{

struct UIPropChestComps
{
    Platform::RectTransform* mTranspiaodai = nullptr;
    Platform::ScrollRect* mSRectScroll = nullptr;
    Platform::RectTransform* mTransContent = nullptr;  // carries the layout element with the minimum height
    Platform::GridLayoutGroup* mGGroupItems = nullptr;
    Platform::Text* mTmptitle = nullptr;
    PropShopGetComps mPropShopGetCompsItem;  // the template cell
    Platform::RectTransform* mTransDisableTouch = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    Platform::RectTransform* mTranscache = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTranspiaodai", mTranspiaodai);
        v.Field("mSRectScroll", mSRectScroll);
        v.Field("mTransContent", mTransContent);
        v.Field("mGGroupItems", mGGroupItems);
        v.Field("mTmptitle", mTmptitle);
        v.Field("mPropShopGetCompsItem", mPropShopGetCompsItem);
        v.Field("mTransDisableTouch", mTransDisableTouch);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mTranscache", mTranscache);
    }
};

class UIPropChest final : public Platform::UIWindowOf<UIPropChestComps>
{
public:
    OSTRAND_WINDOW_ROW(UIPropChest)

    using Rewards = std::vector<const Cfg::Global::CfgProps*>;

    static constexpr double Step = 0.023;
    static constexpr double EndWait = 0.7;
    static constexpr int CellsPerLine = 5;
    static constexpr double LineMoveSeconds = 0.14;
    static constexpr double CellDestroyDelay = 1.0;

    // The cells of the current reveal, in reveal order.
    const std::vector<PropShopGetComps>& Cells() const { return _propShopGetCompsList; }

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    Platform::Routine Reveal(Rewards rewards);
    void MoveLines();
    void Clear();
    void StopShow();

    std::vector<PropShopGetComps> _propShopGetCompsList;
    std::vector<PropShopGetComps> _propShopGetCompsList2;
    std::deque<float> lineMoves;
    Platform::RoutineHandle revealRoutine;
    Platform::TweenHandle lineDelay;
};

}  // namespace Ostrand::UI
