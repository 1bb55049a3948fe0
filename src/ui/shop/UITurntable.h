#pragma once

// The lucky wheel: eight reward slots, spun for free a few times a day (with a wait between free
// spins) or for a fixed amount of one prop. A spin picks a slot by weight, grants its reward at
// once, turns the wheel until the slot stops under the pointer, flashes it and shows the reward
// popup. While idle the slot borders blink in a chequered rhythm.

#include <vector>

#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/BigInteger.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct TurntableComps
{
    Platform::RectTransform* mTransRoot = nullptr;
    Platform::Image* mImgselected = nullptr;
    Platform::Image* mImgitem = nullptr;
    Platform::Text* mTmpnum = nullptr;
    Platform::Image* mImgborderWhite = nullptr;
    Platform::Image* mImgborderDark = nullptr;
    Platform::Image* mImgOwn = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransRoot", mTransRoot);
        v.Field("mImgselected", mImgselected);
        v.Field("mImgitem", mImgitem);
        v.Field("mTmpnum", mTmpnum);
        v.Field("mImgborderWhite", mImgborderWhite);
        v.Field("mImgborderDark", mImgborderDark);
        v.Field("mImgOwn", mImgOwn);
    }
};

struct UITurntableComps
{
    Platform::RectTransform* mTransPanel = nullptr;
    Platform::RectTransform* mTransRoot = nullptr;
    Platform::Text* mTmptitle = nullptr;
    Platform::RectTransform* mAnimBtmBg = nullptr;
    Platform::RectTransform* mTransTurntablePanel = nullptr;
    std::vector<TurntableComps> mTurntableCompspieceList;
    Platform::Image* mImgcenter = nullptr;
    UIButtonSuper* mBtnclose = nullptr;
    UIButtonSuper* mBtnadturn = nullptr;
    Platform::RectTransform* mTransturnadGray = nullptr;
    Platform::RectTransform* mTransBtnTurnAdIcon = nullptr;
    Platform::Text* mTmpBtnTurnAdTxt = nullptr;
    Game::RedPointComps mRedPointCompsTurnAdRedPoint;
    Platform::RectTransform* mTransProp = nullptr;
    Platform::Image* mImgPropIcon = nullptr;
    Platform::Text* mTmpPropNum = nullptr;
    UIButtonSuper* mBtnturn = nullptr;
    Platform::RectTransform* mTransturnFree = nullptr;
    Platform::RectTransform* mTransturnFreeGray = nullptr;
    Platform::Text* mTmpBtnTurnFreeTxt = nullptr;
    Game::RedPointComps mRedPointCompsTurnFreeRedPoint;
    Platform::Text* mTmpleftCnt = nullptr;
    Platform::RectTransform* mTranspoint = nullptr;
    Platform::Button* mOBtnFull = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mTransRoot", mTransRoot);
        v.Field("mTmptitle", mTmptitle);
        v.Field("mAnimBtmBg", mAnimBtmBg);
        v.Field("mTransTurntablePanel", mTransTurntablePanel);
        v.Field("mTurntableCompspieceList", mTurntableCompspieceList, 8);
        v.Field("mImgcenter", mImgcenter);
        v.Field("mBtnclose", mBtnclose);
        v.Field("mBtnadturn", mBtnadturn);
        v.Field("mTransturnadGray", mTransturnadGray);
        v.Field("mTransBtnTurnAdIcon", mTransBtnTurnAdIcon);
        v.Field("mTmpBtnTurnAdTxt", mTmpBtnTurnAdTxt);
        v.Field("mRedPointCompsTurnAdRedPoint", mRedPointCompsTurnAdRedPoint);
        v.Field("mTransProp", mTransProp);
        v.Field("mImgPropIcon", mImgPropIcon);
        v.Field("mTmpPropNum", mTmpPropNum);
        v.Field("mBtnturn", mBtnturn);
        v.Field("mTransturnFree", mTransturnFree);
        v.Field("mTransturnFreeGray", mTransturnFreeGray);
        v.Field("mTmpBtnTurnFreeTxt", mTmpBtnTurnFreeTxt);
        v.Field("mRedPointCompsTurnFreeRedPoint", mRedPointCompsTurnFreeRedPoint);
        v.Field("mTmpleftCnt", mTmpleftCnt);
        v.Field("mTranspoint", mTranspoint);
        v.Field("mOBtnFull", mOBtnFull);
    }
};

class UITurntable final : public Platform::UIWindowOf<UITurntableComps>, public IAdAction
{
public:
    OSTRAND_WINDOW_ROW(UITurntable)

    static constexpr int Slots = 8;
    static constexpr float SlotDegrees = 45;
    static constexpr float FullTurns = 1440;
    static constexpr double TurnSeconds = 2.8;
    static constexpr double BlinkWaitSeconds = 0.8;
    static constexpr const char* FreeTimeTweenId = "UITurntable_FreeTime";

    // The slot the last spin picked, -1 while none is due.
    int RewardPropIndex() const { return rewardPropIndex; }
    // The gold an idle-gold slot gives, as computed at the last open.
    const Platform::BigInteger& CacheOfflineNum() const { return cacheOfflineNum; }

    void SetCfgReward();
    void RefLeftTurn();
    void Turn(bool isFree);
    void turnOnBlinkAni(bool isOn);
    void closeTimeTween();

    // A paid spin without payment.
    void OnAdReward(Cfg::AdType adType) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void Arrange();
    void OnBtnturnClicked();
    void OnBtnadturnClicked();
    void OnBtncloseClicked();
    void OnOBtnFullClicked() {}
    bool Spinning() const;
    // The slot weights, those the day list excludes at 0; their sum.
    long long WeightSum() const;
    void OnSpinStopped(int index);
    void ShowReward(int index);

    TurntableComps* selectedPieces = nullptr;
    int rewardPropIndex = -1;
    Platform::BigInteger cacheOfflineNum;
    Platform::ListenerGroup eventGroup;
};

}  // namespace Ostrand::UI
