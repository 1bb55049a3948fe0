/*
 * Declares the pack popup and the widget bundles it is bound to, with the content cells as a
 * nested list of bundles. The window keeps just the pack being offered and its event
 * subscriptions; everything else it shows is read from the pack on opening.
 */
#pragma once

// The chapter pack popup: one paid pack with its contents, price and discount badge, bought through
// the purchase entry; it closes when that pack's purchase succeeds. User data: [the pack's
// CfgShopItem].

#include <vector>

#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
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

// One content of the pack; the cell's root is the button of its tip.
struct ChapterGiftRewardCellComps
{
    // A Button rather than a plain transform, because the same object is shown or hidden as the
    // cell and clicked for the tip.
    Platform::Button* mGameObject = nullptr;
    Platform::Image* mImgRarity = nullptr;
    Platform::Image* mImgicon = nullptr;
    Platform::Text* mTmpNum = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mImgRarity", mImgRarity);
        v.Field("mImgicon", mImgicon);
        v.Field("mTmpNum", mTmpNum);
    }
};

struct UIChapterGiftRewardComps
{
    // Passed to the visitor along with the cell list. Filling goes by the list's actual size, so a
    // pack with more items than cells shows only the first ones.
    static constexpr int CellCount = 15;
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Text* mTmpgiftTitle = nullptr;
    Platform::RectTransform* mTransvaule = nullptr;
    Platform::Text* mTmpDisCount = nullptr;
    Platform::RectTransform* mSRectScroll = nullptr;
    Platform::RectTransform* mGGroupItems = nullptr;
    // Bundles held by value: the pointers inside refer to widgets, and copying a bundle copies no
    // widget.
    std::vector<ChapterGiftRewardCellComps> mChapterGiftRewardCellCompsRewardsList;
    UIButtonSuper* mBtnIap = nullptr;
    Platform::Text* mTmpIapHPrice = nullptr;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mTmpgiftTitle", mTmpgiftTitle);
        v.Field("mTransvaule", mTransvaule);
        v.Field("mTmpDisCount", mTmpDisCount);
        v.Field("mSRectScroll", mSRectScroll);
        v.Field("mGGroupItems", mGGroupItems);
        v.Field("mChapterGiftRewardCellCompsRewardsList", mChapterGiftRewardCellCompsRewardsList, CellCount);
        v.Field("mBtnIap", mBtnIap);
        v.Field("mTmpIapHPrice", mTmpIapHPrice);
        v.Field("mBtnClose", mBtnClose);
    }
};

class UIChapterGiftReward final : public Platform::UIWindowOf<UIChapterGiftRewardComps>
{
public:
    OSTRAND_WINDOW_ROW(UIChapterGiftReward)

    const Cfg::Purchase::CfgShopItem* Pack() const { return cfg; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void OnBtnCloseClicked();

    Platform::ListenerGroup eventGroup;
    // Not owned: it points at a table row. It is null before the first opening and after an
    // opening without a pack. Closing doesn't reset it, so Pack() still returns the last pack
    // afterwards.
    const Cfg::Purchase::CfgShopItem* cfg = nullptr;
};

}  // namespace Ostrand::UI
