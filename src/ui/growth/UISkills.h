#pragma once
#include "core/guide/GuideBestItem.h"

// The skills page of the character hub: six equipped-skill slots (normal slots opened by the main
// stage, ad slots by an ad), a grid of every valid skill with its level, shards and unlock route, a
// ready-up mode choosing which filled slot a new skill replaces, upgrade all and the summon jump.
// User data: [bool first open].

#include <vector>

#include "config/battle/CfgSkill.h"
#include "config/shared/LockCfg.h"
#include "core/events/GrowthEvents.h"
#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/hero/UIPropUpGradle.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/LockTipsComps.h"
#include "ui/shell/PropComps.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

// One equipped-skill slot; the ad owner of the prompt its ad lock opens.
struct UsingSkillComps : IAdAction
{
    Platform::GameObject* mGameObject = nullptr;
    Platform::RectTransform* mTransBg = nullptr;
    Platform::RectTransform* mTransAdd = nullptr;
    Platform::Button* mOBtnLock = nullptr;
    Platform::RectTransform* mTransAdLock = nullptr;
    Game::RedPointComps mRedPointCompsRedPoint;
    LockTipsComps mLockTipsCompsAdTips;
    UIButtonSuper* mBtnRarity = nullptr;
    Platform::Image* mImgRarity = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpLevel = nullptr;
    Platform::Button* mOBtnUp = nullptr;
    Platform::Button* mOBtnDown = nullptr;
    Platform::Button* mOBtnSelect = nullptr;

    // The lock of the ad slot whose prompt this cell opened last.
    Cfg::LockCfg adLockCfg;
    bool hasAdLock = false;

    void Init(int index);
    void OnClickedSkillLocked(bool isAdlocked, int adLockIndex, int normalIndex);
    void OnAdReward(Cfg::AdType adType) override;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransBg", mTransBg);
        v.Field("mTransAdd", mTransAdd);
        v.Field("mOBtnLock", mOBtnLock);
        v.Field("mTransAdLock", mTransAdLock);
        v.Field("mRedPointCompsRedPoint", mRedPointCompsRedPoint);
        v.Field("mLockTipsCompsAdTips", mLockTipsCompsAdTips);
        v.Field("mBtnRarity", mBtnRarity);
        v.Field("mImgRarity", mImgRarity);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpLevel", mTmpLevel);
        v.Field("mOBtnUp", mOBtnUp);
        v.Field("mOBtnDown", mOBtnDown);
        v.Field("mOBtnSelect", mOBtnSelect);
    }
};

struct UISkillsComps
{
    static constexpr int Slots = 6;
    static constexpr int Cells = 21;
    Platform::TweenAnimation* mDAnimPanel = nullptr;
    std::vector<UsingSkillComps> mUsingSkillCompsSkillList;
    std::vector<PropComps> mPropCompsskillList;
    Platform::Button* mOBtnCancelUp = nullptr;
    PropComps mPropCompsReadySkill;
    Platform::Text* mTmpOwnedEffect = nullptr;
    UIButtonSuper* mBtnSummon = nullptr;
    UIButtonSuper* mBtnUpgradeAll = nullptr;
    Game::RedPointComps mRedPointCompsItemRedPoint;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mDAnimPanel", mDAnimPanel);
        v.Field("mUsingSkillCompsSkillList", mUsingSkillCompsSkillList, Slots);
        v.Field("mPropCompsskillList", mPropCompsskillList, Cells);
        v.Field("mOBtnCancelUp", mOBtnCancelUp);
        v.Field("mPropCompsReadySkill", mPropCompsReadySkill);
        v.Field("mTmpOwnedEffect", mTmpOwnedEffect);
        v.Field("mBtnSummon", mBtnSummon);
        v.Field("mBtnUpgradeAll", mBtnUpgradeAll);
        v.Field("mRedPointCompsItemRedPoint", mRedPointCompsItemRedPoint);
    }
};

class UISkills final : public Platform::UIWindowOf<UISkillsComps>, public Game::IGuideBestItemSource
{
public:
    OSTRAND_WINDOW_ROW(UISkills)

    // The cell of the owned valid skill with the highest id (the tutorial points at its equip
    // button); null when no valid skill is owned.
    PropComps* GetBestSkillPropComps();
    // The tutorial's best skill: the equip button of GetBestSkillPropComps's cell.
    Platform::GameObject* GetGuideBestItemButton(Game::GuideBestItem kind) override;

    // The skill waiting for a slot in ready-up mode; null outside it.
    const Cfg::Battle::CfgSkill* ReadyUpSkill() const { return readyUpSkill; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void RefreshUISkills();
    void RefreshUsingSkills();
    void RefreshSkillsList();
    void RefreshTipsAndButtons();
    void HandleSkillMessage(const Game::UISkillInfoEquipEvent& message);
    void OnClickSkill(const Cfg::Battle::CfgSkill& skill);
    void OnSwitchSkill(bool inUse, int skillId);
    void ShowReadyUpUI(int skillId);
    void SwitchUsingSkillSelect(bool show);
    void OnOBtnCancelUpClicked();
    void OnBtnUpgradeAllClicked();
    void OnBtnSummonClicked();
    static void SetUpgradeInfos(UIPropUpGradle::LevelMap& map, bool setOld);

    const Cfg::Battle::CfgSkill* readyUpSkill = nullptr;
    Platform::ListenerGroup listenerGroup;
    bool redAdded = false;
};

}  // namespace Ostrand::UI
