#pragma once

// The traits page of the character hub: five trait slots rerolled for trait coins, once or in an
// automatic loop that stops on a high quality, with locks, the synergy levels of the slots'
// effects, and the ways to the synergy and probability tables. The page draws the slots itself and
// writes them into the player's trait record. User data: [bool first open], which restarts the
// entry tween.

#include <vector>

#include "core/assets/AssetMgr.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/BigInteger.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::Game
{
struct FloatItemArriveEvent;
}  // namespace Ostrand::Game

namespace Cfg
{
enum class Quality;
}  // namespace Cfg

namespace Ostrand::UI
{

// One trait slot.
struct ItemCharacteristicEntryComps
{
    Platform::Image* mImgLockBg = nullptr;
    Platform::Text* mTmpAddition = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Image* mImgGradle = nullptr;
    UIButtonSuper* mBtnChangeLock = nullptr;
    Platform::RectTransform* mTransLock = nullptr;
    Platform::RectTransform* mTransUnLock = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mImgLockBg", mImgLockBg);
        v.Field("mTmpAddition", mTmpAddition);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mImgGradle", mImgGradle);
        v.Field("mBtnChangeLock", mBtnChangeLock);
        v.Field("mTransLock", mTransLock);
        v.Field("mTransUnLock", mTransUnLock);
    }
};

// One synergy level cell.
struct ItemCharacteristicLevelComps
{
    Platform::Text* mTmpLv = nullptr;
    Platform::Image* mImgIcon = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTmpLv", mTmpLv);
        v.Field("mImgIcon", mImgIcon);
    }
};

struct UICharacteristicComps
{
    static constexpr int Slots = 5;
    Platform::TweenAnimation* mDAnimPanel = nullptr;
    UIButtonSuper* mBtnLuckyRule = nullptr;
    UIButtonSuper* mBtnSynergiaRule = nullptr;
    UIButtonSuper* mBtnProp = nullptr;
    // The landing point of flying trait coins.
    Platform::RectTransform* mTransTraitCoinIcon = nullptr;
    Platform::Text* mTmpPropCount = nullptr;
    UIButtonSuper* mBtnEffectLayout = nullptr;
    std::vector<ItemCharacteristicLevelComps> mItemCharacteristicLevelCompsCharacteristicLevelList;
    std::vector<ItemCharacteristicEntryComps> mItemCharacteristicEntryCompsCharacteristicEntryList;
    UIButtonSuper* mBtnChange = nullptr;
    Platform::RectTransform* mTransBtnChangeGay = nullptr;
    Platform::Text* mTmpBtnChangePropCount = nullptr;
    UIButtonSuper* mBtnAuto = nullptr;
    Platform::RectTransform* mTransBtnAutoGay = nullptr;
    Platform::RectTransform* mTransBtnAutoStop = nullptr;
    Platform::Text* mTmpBtnAutoTxt = nullptr;
    Platform::RectTransform* mTransBtnAutoIcon = nullptr;
    UIButtonSuper* mBtnAd = nullptr;
    Platform::Text* mTmpAdBtnSeeCount = nullptr;
    Platform::RectTransform* mTransAdBtnBox = nullptr;
    Platform::Text* mTmpAdBtnSeeAdRewrd = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mDAnimPanel", mDAnimPanel);
        v.Field("mBtnLuckyRule", mBtnLuckyRule);
        v.Field("mBtnSynergiaRule", mBtnSynergiaRule);
        v.Field("mBtnProp", mBtnProp);
        v.Field("mTransTraitCoinIcon", mTransTraitCoinIcon);
        v.Field("mTmpPropCount", mTmpPropCount);
        v.Field("mBtnEffectLayout", mBtnEffectLayout);
        v.Field("mItemCharacteristicLevelCompsCharacteristicLevelList",
                mItemCharacteristicLevelCompsCharacteristicLevelList, Slots);
        v.Field("mItemCharacteristicEntryCompsCharacteristicEntryList",
                mItemCharacteristicEntryCompsCharacteristicEntryList, Slots);
        v.Field("mBtnChange", mBtnChange);
        v.Field("mTransBtnChangeGay", mTransBtnChangeGay);
        v.Field("mTmpBtnChangePropCount", mTmpBtnChangePropCount);
        v.Field("mBtnAuto", mBtnAuto);
        v.Field("mTransBtnAutoGay", mTransBtnAutoGay);
        v.Field("mTransBtnAutoStop", mTransBtnAutoStop);
        v.Field("mTmpBtnAutoTxt", mTmpBtnAutoTxt);
        v.Field("mTransBtnAutoIcon", mTransBtnAutoIcon);
        v.Field("mBtnAd", mBtnAd);
        v.Field("mTmpAdBtnSeeCount", mTmpAdBtnSeeCount);
        v.Field("mTransAdBtnBox", mTransAdBtnBox);
        v.Field("mTmpAdBtnSeeAdRewrd", mTmpAdBtnSeeAdRewrd);
    }
};

class UICharacteristic final : public Platform::UIWindowOf<UICharacteristicComps>
{
public:
    OSTRAND_WINDOW_ROW(UICharacteristic)

    // The grade sprites are the leaders' grade icons, listed with the assets the game names.
    static constexpr const char* GradeSpritePath = Game::AssetMgr::LeaderGradeIconFormat;

    UICharacteristic();

    bool IsAuto() const { return _isAuto; }
    bool IsNotAllowConsume() const { return _isNotAllowConsume; }
    int TempTraitConsume() const { return _tempTraitConsume; }

    // The rerolls drawn since the process started (the run summary reports them).
    static int RerollsDrawn() { return s_RerollsDrawn; }

    // The grade sprite of a quality.
    static std::string GradePath(Cfg::Quality quality);
    // A trait value: the stored amount as a 32-bit number over 100, with "%" for a ratio.
    static std::string TraitValueText(const Platform::BigInteger& amount, bool isRatio);
    // The level an effect reaches with `count` slots: the last level not above the count, else 0.
    static int SynergyLevel(int effectId, int count);

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void Arrange();
    void RefProps();
    Cfg::Quality LuckyQuality();
    bool LuckyEntry();
    // Spends one reroll and draws; false (nothing drawn) when the record refuses the spend.
    bool PayAndReroll(bool& high);
    void OnBtnChangeClicked();
    void OnBtnAutoClicked();
    void AutoStep();
    void StopAuto();
    void RefEntry();
    void SetEffectLevelNull();
    void SetEntryNull();
    void ToggleLock(int slot);
    void OnBtnPropClicked();
    void OnHandlerEventMsg(const Game::FloatItemArriveEvent& message);

    bool _isNotAllowConsume = false;
    int _tempTraitConsume = 0;
    Platform::TweenHandle _delayedCall;
    bool _isAuto = false;
    Platform::ListenerGroup eventGroup;
    Platform::BigInteger _orgTraitCoin;
    static inline int s_RerollsDrawn = 0;
};

}  // namespace Ostrand::UI
