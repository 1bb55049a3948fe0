/*
 * Declares the pet window: a set of layout parts, and the class that fills them from one pet row.
 * The parts are reached through Comps once the layout is bound, and the handlers wired in OnCreate
 * work on the row held in cfg. Opening sets that row and the read-only flag, browsing replaces
 * only the row, and the private refresh methods bring the parts back in line.
 */
#pragma once

// One pet: frame, icon, name and rarity, level, shards against the next level's cost, ATK, attack
// speed, owned effect and tags. Opened by the pet tab with [the CfgPet row, false] to equip, level up,
// unlock and browse; with [row, true] it is the read-only tip of a pet prop.

#include <vector>

#include "core/l10n/L10nText.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/Vector.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::Pet
{
// A forward declaration is enough, as the header only holds and returns pointers to the row.
struct CfgPet;
}

namespace Ostrand::UI
{

// The parts are plain pointers that start null and are used unchecked in many places, so the
// layout has to supply them before OnCreate runs.
struct UIPetInfoComps
{
    Platform::TweenAnimation* mDAnimPanel = nullptr;
    Platform::RectTransform* mTransPanel = nullptr;
    Platform::Image* mImgRarityBg = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Image* mImgLock = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::Text* mTmpRarityTips = nullptr;
    // RefreshInfo shows shard progress by resizing this rect, not by a fill amount.
    Platform::RectTransform* mRectUpdBar = nullptr;
    Platform::Text* mTmpNum = nullptr;
    Platform::Text* mTmpLevel = nullptr;
    Platform::Text* mTmpATK = nullptr;
    Platform::Text* mTmpASPD = nullptr;
    Platform::Text* mTmpEffect = nullptr;
    Platform::RectTransform* mTransTags = nullptr;
    Platform::Text* mTmpTag1 = nullptr;
    Platform::Text* mTmpTag2 = nullptr;
    UIButtonSuper* mBtnSwitchSet = nullptr;
    // Set by text id, to the equip or the unequip caption, depending on whether the pet is in use.
    Game::L10nText* mL10nSwitchSet = nullptr;
    Platform::RectTransform* mTransGraySwtichSet = nullptr;
    UIButtonSuper* mBtnEnhance = nullptr;
    Platform::RectTransform* mTransGrayEnhance = nullptr;
    UIButtonSuper* mBtnAd = nullptr;
    Platform::RectTransform* mTransGrayAd = nullptr;
    UIButtonSuper* mBtnPay = nullptr;
    Platform::RectTransform* mTransGrayPay = nullptr;
    Platform::Text* mTmpPayCost = nullptr;
    UIButtonSuper* mBtnPackage = nullptr;
    Platform::RectTransform* mTransGrayPackage = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    UIButtonSuper* mBtnLeft = nullptr;
    UIButtonSuper* mBtnRight = nullptr;

    // Hands the visitor each part by name and by reference, so that it can fill the pointer in. A
    // part added above needs a line here too, or nothing in this struct exposes it for binding.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mDAnimPanel", mDAnimPanel);
        v.Field("mTransPanel", mTransPanel);
        v.Field("mImgRarityBg", mImgRarityBg);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mImgLock", mImgLock);
        v.Field("mTmpName", mTmpName);
        v.Field("mTmpRarityTips", mTmpRarityTips);
        v.Field("mRectUpdBar", mRectUpdBar);
        v.Field("mTmpNum", mTmpNum);
        v.Field("mTmpLevel", mTmpLevel);
        v.Field("mTmpATK", mTmpATK);
        v.Field("mTmpASPD", mTmpASPD);
        v.Field("mTmpEffect", mTmpEffect);
        v.Field("mTransTags", mTransTags);
        v.Field("mTmpTag1", mTmpTag1);
        v.Field("mTmpTag2", mTmpTag2);
        v.Field("mBtnSwitchSet", mBtnSwitchSet);
        v.Field("mL10nSwitchSet", mL10nSwitchSet);
        v.Field("mTransGraySwtichSet", mTransGraySwtichSet);
        v.Field("mBtnEnhance", mBtnEnhance);
        v.Field("mTransGrayEnhance", mTransGrayEnhance);
        v.Field("mBtnAd", mBtnAd);
        v.Field("mTransGrayAd", mTransGrayAd);
        v.Field("mBtnPay", mBtnPay);
        v.Field("mTransGrayPay", mTransGrayPay);
        v.Field("mTmpPayCost", mTmpPayCost);
        v.Field("mBtnPackage", mBtnPackage);
        v.Field("mTransGrayPackage", mTransGrayPackage);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mBtnLeft", mBtnLeft);
        v.Field("mBtnRight", mBtnRight);
    }
};

class UIPetInfo final : public Platform::UIWindowOf<UIPetInfoComps>, public IAdAction
{
public:
    OSTRAND_WINDOW_ROW(UIPetInfo)

    static constexpr Platform::Vector2 updBarFullSize{330, 30};
    // Shown in place of the shard count when no further level has a cost.
    static constexpr int MaxLevelTextId = 10002;

    // The pet shown (the user data's row until a browse moves on).
    const Cfg::Pet::CfgPet* Shown() const { return cfg; }
    bool OnlyShow() const { return onlyShow; }

    // Grants the pet on show as a prop, opens the reward window and closes this one. The ad type
    // is ignored, since the pet's own lock names the ad.
    void OnAdReward(Cfg::AdType adType) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void Arrange();
    // Call SwitchButtons right after this, or a read-only window gets its action buttons back.
    void RefreshInfo();
    void SwitchButtons(bool readOnly);
    void OnBtnSwitchSetClicked();
    void OnBtnEnhanceClicked();
    void OnBtnAdClicked();
    void OnBtnPayClicked();
    void OnBtnPackageClicked();
    void OnBtnCloseClicked();
    // A step of -1 goes to the previous pet and 1 to the next.
    void Browse(int step);

    // Points at a table row that this window does not own; null when it was opened without one,
    // and the handlers that act on the pet then do nothing to it.
    const Cfg::Pet::CfgPet* cfg = nullptr;
    // Kept from opening so that later redraws can apply it again.
    bool onlyShow = false;
    // The bar's size at full progress; only the width is scaled, the height stays.
    Platform::Vector2 updBarSize = updBarFullSize;
    // Filled in OnOpen and emptied in OnClose, so events reach the window only between the two.
    Platform::ListenerGroup eventGroup;
};

}  // namespace Ostrand::UI
