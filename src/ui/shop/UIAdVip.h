#pragma once

// The ad VIP level: the level the rewarded ads ever watched earn, the progress to the next level
// and the current level's two stat bonuses. It only reads. Opened without user data by the
// blessing window's info button.

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

#include <string>

namespace Ostrand::UI
{

struct UIAdVipComps
{
    Platform::RectTransform* mTransroot = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    Platform::Text* mTmpvipLv = nullptr;
    Platform::RectTransform* mRectbar1 = nullptr;
    Platform::Text* mTmpexpPercent = nullptr;
    Platform::Text* mTmpATK = nullptr;
    Platform::Text* mTmpHP = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mTmpvipLv", mTmpvipLv);
        v.Field("mRectbar1", mRectbar1);
        v.Field("mTmpexpPercent", mTmpexpPercent);
        v.Field("mTmpATK", mTmpATK);
        v.Field("mTmpHP", mTmpHP);
    }
};

class UIAdVip final : public Platform::UIWindowOf<UIAdVipComps>
{
public:
    OSTRAND_WINDOW_ROW(UIAdVip)

    static constexpr float BarWidth = 370;
    static constexpr float BarHeight = 28;
    static constexpr int MaxTextId = 10002;

    // "{0} <color=#BDFF87>+{1}%</color>": the stat's name and the basis points as whole percent.
    static std::string BonusText(int statsType, int addition);
    // The ad VIP texts shared with the blessing window: level, bonus of attack and of HP.
    struct VipTexts
    {
        std::string Level;
        std::string Atk;
        std::string Hp;
        bool IsMax = false;
        int CurrExp = 0;
        int MaxExp = 0;
    };
    static VipTexts GetVipTexts();

    void SetVipInfo();

protected:
    void OnCreate() override;
    void OnOpen() override;
};

}  // namespace Ostrand::UI
