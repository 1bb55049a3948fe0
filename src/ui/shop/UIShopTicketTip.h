#pragma once

// The voucher payment of a store offer: pays its price in vouchers and grants it. Only the purchase
// entry opens it, with [the offer (const CfgShopItem*)].

#include "config/purchase/CfgShopItem.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UIShopTicketTipComps
{
    Platform::RectTransform* mTransPanel = nullptr;
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Text* mTmptip = nullptr;
    Platform::Text* mTmppropNum = nullptr;
    UIButtonSuper* mBtnuse = nullptr;
    UIButtonSuper* mBtnclose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mTransroot", mTransroot);
        v.Field("mTmptip", mTmptip);
        v.Field("mTmppropNum", mTmppropNum);
        v.Field("mBtnuse", mBtnuse);
        v.Field("mBtnclose", mBtnclose);
    }
};

class UIShopTicketTip final : public Platform::UIWindowOf<UIShopTicketTipComps>
{
public:
    OSTRAND_WINDOW_ROW(UIShopTicketTip)

    const Cfg::Purchase::CfgShopItem* Offer() const { return cfg; }

protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    void OnBtnuseClicked();
    void OnBtncloseClicked();

    const Cfg::Purchase::CfgShopItem* cfg = nullptr;
};

}  // namespace Ostrand::UI
