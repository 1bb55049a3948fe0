#pragma once

// The detail of one active skill: rarity, icon, name, level, shards, a description built from its
// values, cooldown and owned effect, and the actions its state allows (equip or unequip, enhance one
// level, unlock by ad, purchase or package); left and right step through the valid skills. Opened
// read-only as a resource tip. User data: [const CfgSkill*, bool only show].

#include <string>

#include "config/battle/CfgSkill.h"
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

namespace Ostrand::UI
{

struct UISkillInfoComps
{
    Platform::TweenAnimation* mDAnimPanel = nullptr;
    Platform::RectTransform* mTransPanel = nullptr;
    Platform::Image* mImgRarityBg = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Image* mImgLock = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::Text* mTmpRarityTips = nullptr;
    Platform::RectTransform* mRectUpdBar = nullptr;
    Platform::Text* mTmpNum = nullptr;
    Platform::Text* mTmpLevel = nullptr;
    Platform::Text* mTmpDesc = nullptr;
    Platform::Text* mTmpCD = nullptr;
    Platform::Text* mTmpEffect = nullptr;
    Platform::RectTransform* mTransTags = nullptr;
    UIButtonSuper* mBtnSwitchSet = nullptr;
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
        v.Field("mTmpDesc", mTmpDesc);
        v.Field("mTmpCD", mTmpCD);
        v.Field("mTmpEffect", mTmpEffect);
        v.Field("mTransTags", mTransTags);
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

class UISkillInfo final : public Platform::UIWindowOf<UISkillInfoComps>, public IAdAction
{
public:
    OSTRAND_WINDOW_ROW(UISkillInfo)

    const Platform::Vector2 updBarSize{330, 30};

    // The description of `row` at the player's level of it, from the format text `textId`; the format
    // unchanged (and an error logged) for a type without a description.
    static std::string GetSkillDesc(const Cfg::Battle::CfgSkill& row, int textId);
    // Whether GetSkillDesc knows the type.
    static bool IsDescribed(Cfg::SkillType type);

    void OnAdReward(Cfg::AdType adType) override;

    const Cfg::Battle::CfgSkill* Shown() const { return cfg; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void RefreshInfo();
    void SwitchButtons(bool onlyShowMode);
    void Step(int delta);
    void OnBtnSwitchSetClicked();
    void OnBtnEnhanceClicked();
    void OnBtnAdClicked();
    void OnBtnPayClicked();
    void OnBtnPackageClicked();
    void OnBtnCloseClicked();

    const Cfg::Battle::CfgSkill* cfg = nullptr;
    bool onlyShow = false;
    Platform::ListenerGroup listenerGroup;
};

}  // namespace Ostrand::UI
