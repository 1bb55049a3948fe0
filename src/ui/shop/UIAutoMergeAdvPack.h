#pragma once

// The offer of the advanced auto-merge pack (offer 30010): the pack's other props, its price and
// a buy button; the window closes once the pack is bought.

#include <vector>

#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/ItemPropNumComps.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UIAutoMergeAdvPackComps
{
    static constexpr int CellCount = 5;
    Platform::RectTransform* mTransPanel = nullptr;
    std::vector<ItemPropNumComps> mItemPropNumCompsItemsList;
    UIButtonSuper* mBtnBuy = nullptr;
    Platform::Text* mTmpPrice = nullptr;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mItemPropNumCompsItemsList", mItemPropNumCompsItemsList, CellCount);
        v.Field("mBtnBuy", mBtnBuy);
        v.Field("mTmpPrice", mTmpPrice);
        v.Field("mBtnClose", mBtnClose);
    }
};

class UIAutoMergeAdvPack final : public Platform::UIWindowOf<UIAutoMergeAdvPackComps>
{
public:
    OSTRAND_WINDOW_ROW(UIAutoMergeAdvPack)

    static constexpr int PackId = 30010;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void OnBtnBuyClicked();
    void OnBtnCloseClicked();

    Platform::ListenerGroup eventGroup;
    int packId = PackId;
};

}  // namespace Ostrand::UI
