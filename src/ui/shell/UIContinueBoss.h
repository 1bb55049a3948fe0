#pragma once

// The offer to go on with a lost boss fight, for gems or a rewarded ad, within a countdown. Its one
// answer goes to the battle as BattleContinueBoss.

#include "core/l10n/L10nText.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/BigInteger.h"
#include "platform/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UIContinueBossComps
{
    Platform::RectTransform* mTransPanel = nullptr;
    Game::L10nText* mL10nTitle = nullptr;
    Game::L10nText* mL10nDesc = nullptr;
    Platform::Image* mImgCircleTime = nullptr;
    Platform::Text* mTmpTime = nullptr;
    UIButtonSuper* mBtnContinue = nullptr;
    Platform::Text* mTmpCost = nullptr;
    UIButtonSuper* mBtnAd = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    Platform::Text* mTmpTitle = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mL10nTitle", mL10nTitle);
        v.Field("mL10nDesc", mL10nDesc);
        v.Field("mImgCircleTime", mImgCircleTime);
        v.Field("mTmpTime", mTmpTime);
        v.Field("mBtnContinue", mBtnContinue);
        v.Field("mTmpCost", mTmpCost);
        v.Field("mBtnAd", mBtnAd);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mTmpTitle", mTmpTitle);
    }
};

// User data: whether the boss is a main stage's (bool), the boss HP the fight goes on with.
class UIContinueBoss final : public Platform::UIWindowOf<UIContinueBossComps>, public IAdAction
{
public:
    OSTRAND_WINDOW_ROW(UIContinueBoss)

    static constexpr int countDownTime = 10;
    static constexpr int MainTitleId = 501025;
    static constexpr int MainDescId = 501024;
    static constexpr int DungeonTitleId = 501035;
    static constexpr int DungeonDescId = 501034;

    // The gem price of the next continue of the day.
    static Platform::BigInteger Price();

    void OnAdReward(Cfg::AdType adType) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnSetVisible(bool visible) override;

private:
    void Arrange();
    void OnBtnContinueClicked();
    void OnBtnAdClicked();
    void GiveUp();
    // Stops the countdown, sends the answer and pops the panel out; later answers are dropped.
    void Answer(bool isContinue);
    void StopCountDown();

    bool isMain = false;
    Platform::BigInteger hp;
    bool answered = false;
    Platform::TweenHandle timeTween;
};

}  // namespace Ostrand::UI
