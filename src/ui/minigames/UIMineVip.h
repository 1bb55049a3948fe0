#pragma once

// The auto-dig picker: a tool (tab) and a number of rows the player can pay for. Auto-dig belongs
// to the VIP card; without it the start button leads to the secret shop. User data: one
// `PropsType` (Bomb opens the bomb tab, Drill the drill tab, anything else the pickaxe tab).

#include <array>

#include "config/enums/PropsType.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UIMineVipComps
{
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Button* mOBtndrill = nullptr;
    Platform::RectTransform* mTransdrillSelect = nullptr;
    Platform::Text* mTmpBtnDrillText = nullptr;
    Platform::Button* mOBtnpickax = nullptr;
    Platform::RectTransform* mTranspickaxSelect = nullptr;
    Platform::Text* mTmpBtnPickMaxText = nullptr;
    Platform::Button* mOBtnbmob = nullptr;
    Platform::RectTransform* mTransbmobSelect = nullptr;
    Platform::Text* mTmpBtnBmobText = nullptr;
    Platform::Text* mTmptip = nullptr;
    UIButtonSuper* mBtnclose = nullptr;
    UIButtonSuper* mBtnresearch = nullptr;
    Platform::InputField* mInputNum = nullptr;
    UIButtonSuper* mBtnSub1 = nullptr;
    UIButtonSuper* mBtnSub10 = nullptr;
    UIButtonSuper* mBtnAdd1 = nullptr;
    UIButtonSuper* mBtnAdd10 = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mOBtndrill", mOBtndrill);
        v.Field("mTransdrillSelect", mTransdrillSelect);
        v.Field("mTmpBtnDrillText", mTmpBtnDrillText);
        v.Field("mOBtnpickax", mOBtnpickax);
        v.Field("mTranspickaxSelect", mTranspickaxSelect);
        v.Field("mTmpBtnPickMaxText", mTmpBtnPickMaxText);
        v.Field("mOBtnbmob", mOBtnbmob);
        v.Field("mTransbmobSelect", mTransbmobSelect);
        v.Field("mTmpBtnBmobText", mTmpBtnBmobText);
        v.Field("mTmptip", mTmptip);
        v.Field("mBtnclose", mBtnclose);
        v.Field("mBtnresearch", mBtnresearch);
        v.Field("mInputNum", mInputNum);
        v.Field("mBtnSub1", mBtnSub1);
        v.Field("mBtnSub10", mBtnSub10);
        v.Field("mBtnAdd1", mBtnAdd1);
        v.Field("mBtnAdd10", mBtnAdd10);
    }
};

class UIMineVip final : public Platform::UIWindowOf<UIMineVipComps>
{
public:
    OSTRAND_WINDOW_ROW(UIMineVip)

    static constexpr int TabCount = 3;
    static constexpr const char* NoPropsTip = "道具不足！";
    static constexpr const char* NoDepthTip = "下挖深度为0！";
    // The user data the secret shop opens with from here.
    static constexpr int SecretShopPage = 2;

    struct Tab
    {
        Cfg::PropsType Kind;
        int HintTextId;
    };
    static const std::array<Tab, TabCount>& Tabs();

    int SelectIndex() const { return selectIndex; }
    int MaxLine() const { return maxLine; }
    int CurrLine() const { return currLine; }

protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    void Select(int index);
    void Refresh();
    void RefreshLine();
    void OnStart();
    int Held() const;
    static int CostPerRow(int index);

    std::array<Platform::RectTransform*, TabCount> m_Selects{};
    std::array<Platform::Text*, TabCount> m_Amounts{};
    int selectIndex = 1;
    int miCnt = 0;
    int maxLine = 0;
    int currLine = 0;
    Platform::Text* mTmppropNum = nullptr;
};

}  // namespace Ostrand::UI
