#pragma once

// The activity hub: one entry per timed activity (grow-up, diary, market, total recharge), each
// shown while its feature is open and its activity runs, with a countdown that hides it at zero.

#include <array>

#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct ItemSubActivityComps
{
    Platform::RectTransform* mGameObject = nullptr;
    UIButtonSuper* mBtnGo = nullptr;
    Game::RedPointComps mRedPointCompsItemRedPoint;
    Platform::Text* mTmptitle = nullptr;
    Platform::RectTransform* mTranstime = nullptr;
    Platform::Text* mTmptime = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mBtnGo", mBtnGo);
        v.Field("mRedPointCompsItemRedPoint", mRedPointCompsItemRedPoint);
        v.Field("mTmptitle", mTmptitle);
        v.Field("mTranstime", mTranstime);
        v.Field("mTmptime", mTmptime);
    }
};

struct UIActivityComps
{
    Platform::RectTransform* mTransroot = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    Platform::RectTransform* mTransContent = nullptr;
    ItemSubActivityComps mItemSubActivityCompsOqi;
    ItemSubActivityComps mItemSubActivityCompsDiary;
    ItemSubActivityComps mItemSubActivityCompsTotalRecharge;
    ItemSubActivityComps mItemSubActivityCompsMarket;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mTransContent", mTransContent);
        v.Field("mItemSubActivityCompsOqi", mItemSubActivityCompsOqi);
        v.Field("mItemSubActivityCompsDiary", mItemSubActivityCompsDiary);
        v.Field("mItemSubActivityCompsTotalRecharge", mItemSubActivityCompsTotalRecharge);
        v.Field("mItemSubActivityCompsMarket", mItemSubActivityCompsMarket);
    }
};

class UIActivity final : public Platform::UIWindowOf<UIActivityComps>
{
public:
    OSTRAND_WINDOW_ROW(UIActivity)

    static constexpr const char* GrowUpWindow = "Ostrand.UI.UIActivityGrowUp";
    static constexpr const char* DiaryWindow = "Ostrand.UI.UIActivityDiary";
    static constexpr const char* TotalRechargeWindow = "Ostrand.UI.UITotalRechargeRewards";

    // Countdowns running for the current opening (a test aid).
    int RunningCountdowns() const;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    enum Slot
    {
        DiarySlot,
        MarketSlot,
        RechargeSlot,
        SlotCount
    };
    void AddRed();
    void SubRed();
    void StopCountdowns();
    // Shows the entry with a countdown from `remaining`, or hides it when nothing remains.
    void StartCountdown(Slot slot, ItemSubActivityComps& entry, int remaining);
    void OnBtnActivityMarketClicked();

    std::array<Platform::TweenHandle, SlotCount> m_Countdowns{};
    std::array<int, SlotCount> m_Shown{};
};

}  // namespace Ostrand::UI
