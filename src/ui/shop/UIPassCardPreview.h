/*
 * Declares the leader showcase and names its layout nodes for the visitor. The window carries the
 * leader id and the High offer from OnOpen to its button handlers, and holds a purchase listener
 * only while it is open.
 */
#pragma once

// The showcase of the leader that the pass's level-1 paid reward gives, opened with [leader id]:
// its figure, quality and name, an info button and, while the pass is not bought, a buy button.

#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/render/ClipAnimation.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::Purchase
{
struct CfgShopItem;
}

namespace Ostrand::UI
{

// The two roots, mTransAnimRoot and mTransuiroot, are switched off and on at each open. The last
// five members belong to the buy button; all but the button itself are written only when it is
// shown.
struct UIPassCardPreviewComps
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::ClipAnimation* mAnimtAnimRoot = nullptr;
    Platform::RectTransform* mTransAnimRoot = nullptr;
    Platform::RectTransform* mTransuiroot = nullptr;
    Platform::SkeletonGraphic* mSpineLeader = nullptr;
    Platform::Image* mImgQuality = nullptr;
    Platform::Text* mTmpName = nullptr;
    UIButtonSuper* mBtnInfo = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    UIButtonSuper* mBtnHight = nullptr;
    Platform::Text* mTmphighBtnTxt = nullptr;
    Platform::Text* mTmpIapPriceH = nullptr;
    Platform::RectTransform* mTransvauleH = nullptr;
    Platform::Text* mTmpDisCountH = nullptr;

    // The strings repeat the member names, so a renamed member needs its string checked against
    // the layout.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mAnimtAnimRoot", mAnimtAnimRoot);
        v.Field("mTransAnimRoot", mTransAnimRoot);
        v.Field("mTransuiroot", mTransuiroot);
        v.Field("mSpineLeader", mSpineLeader);
        v.Field("mImgQuality", mImgQuality);
        v.Field("mTmpName", mTmpName);
        v.Field("mBtnInfo", mBtnInfo);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mBtnHight", mBtnHight);
        v.Field("mTmphighBtnTxt", mTmphighBtnTxt);
        v.Field("mTmpIapPriceH", mTmpIapPriceH);
        v.Field("mTransvauleH", mTransvauleH);
        v.Field("mTmpDisCountH", mTmpDisCountH);
    }
};

class UIPassCardPreview final : public Platform::UIWindowOf<UIPassCardPreviewComps>
{
public:
    OSTRAND_WINDOW_ROW(UIPassCardPreview)

    void OnBtnInfoClicked();
    // Opens the purchase page instead of buying directly.
    void OnBtnHightClicked();
    // The id of the last open; 0 before the first open or when none was passed.
    int LeaderId() const { return _leaderId; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    // Not owned; null when no High offer was found, in which case the buy button is hidden.
    const Cfg::Purchase::CfgShopItem* _cfgShopItemHigh = nullptr;
    // Emptied at the start of OnOpen and again in OnClose, because its listener captures this.
    Platform::ListenerGroup eventGroup;
    int _leaderId = 0;
};

}  // namespace Ostrand::UI
