/*
 * Binds the widgets by name in UIDungeonInfoComps and declares the window that works on them
 * through the inherited Comps. The window is also an IAdAction: it hands itself to the ad prompt,
 * and the reward comes back through OnAdReward. SelectedLevel and RecordLevel are public and
 * static because a free helper in the .cpp compares them from nothing but a dungeon row. The
 * refresh methods build on each other, so a change of level should go through RefreshSelectLevel,
 * which stores before it redraws.
 */
#pragma once

// The detail of one dungeon: its name, flag and entries left today; a level selector with the
// rewards of the chosen level (gem, coin, relic) or the best wave and damage (trait). From here
// the player enters (key, free entry, or an ad that grants a key), or sweeps a cleared level with
// the month card. Nothing is spent on entering: the pass spends. User data: [CfgDungeonEnter*].

#include <array>

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::Battle
{
// A forward declaration is enough, as this header uses the type only through pointers and
// references.
struct CfgDungeonEnter;
}

namespace Ostrand::UI
{

// Plain pointers that start as null and are never deleted here. Each one is filled by a visitor
// through Visit, so a new widget needs both a member and a Field line.
struct UIDungeonInfoComps
{
    // Sizes the three reward lists and the three name tables in Visit. Raising it without adding
    // names would leave null names at the end of those tables, and lowering it below the number of
    // names does not compile.
    static constexpr int RewardSlots = 4;
    Platform::Button* mOBtnMask = nullptr;
    Platform::RectTransform* mTransEffLightSpots = nullptr;
    Platform::RectTransform* mTransAnims = nullptr;
    Platform::RectTransform* mTransEffDungeonWeapon = nullptr;
    Platform::RectTransform* mTransEffDungeonCoins = nullptr;
    Platform::RectTransform* mTransEffDungeonSkul = nullptr;
    Platform::RectTransform* mTransEffDungeonSkul1 = nullptr;
    Platform::RectTransform* mTransPanel = nullptr;
    Platform::Text* mTmpTitle = nullptr;
    UIButtonSuper* mBtnTips = nullptr;
    Platform::RectTransform* mTransNormal = nullptr;
    Platform::Image* mImgLevelBg = nullptr;
    Platform::Image* mImgCurBg = nullptr;
    Platform::RectTransform* mTransTitle = nullptr;
    Platform::Text* mTmpLevel = nullptr;
    Platform::RectTransform* mTransCurTitle = nullptr;
    Platform::Text* mTmpCurLevel = nullptr;
    UIButtonSuper* mBtnLeft = nullptr;
    Platform::Image* mImgLeft = nullptr;
    UIButtonSuper* mBtnRight = nullptr;
    Platform::Image* mImgBtnRight = nullptr;
    Platform::RectTransform* mTransTrait = nullptr;
    Platform::Text* mTmpTraitMaxStage = nullptr;
    Platform::Text* mTmpTraitMaxDamage = nullptr;
    Platform::Image* mImgFlag = nullptr;
    std::array<Platform::RectTransform*, RewardSlots> mTransRewardsList{};
    std::array<Platform::Image*, RewardSlots> mImgRewardsIconList{};
    std::array<Platform::Text*, RewardSlots> mTmpRewardsNumList{};
    Platform::RectTransform* mTransAdIcon = nullptr;
    Platform::Image* mImgKeyIcon = nullptr;
    Platform::Text* mTmpTimes = nullptr;
    UIButtonSuper* mBtnSweep = nullptr;
    Platform::RectTransform* mTransBtnSweepGray = nullptr;
    UIButtonSuper* mBtnEnter = nullptr;
    Platform::RectTransform* mTransAdEnter = nullptr;
    Platform::RectTransform* mTransLackEnter = nullptr;
    Platform::RectTransform* mTransEnterAdIcon = nullptr;
    UIButtonSuper* mBtnClose = nullptr;

    // Works with any visitor that has a Field taking a name and a reference to the member; the
    // reference lets the visitor write the pointer. The strings are lookup keys, so renaming a
    // member does not mean its string may change.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mOBtnMask", mOBtnMask);
        v.Field("mTransEffLightSpots", mTransEffLightSpots);
        v.Field("mTransAnims", mTransAnims);
        v.Field("mTransEffDungeonWeapon", mTransEffDungeonWeapon);
        v.Field("mTransEffDungeonCoins", mTransEffDungeonCoins);
        v.Field("mTransEffDungeonSkul", mTransEffDungeonSkul);
        v.Field("mTransEffDungeonSkul1", mTransEffDungeonSkul1);
        v.Field("mTransPanel", mTransPanel);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mBtnTips", mBtnTips);
        v.Field("mTransNormal", mTransNormal);
        v.Field("mImgLevelBg", mImgLevelBg);
        v.Field("mImgCurBg", mImgCurBg);
        v.Field("mTransTitle", mTransTitle);
        v.Field("mTmpLevel", mTmpLevel);
        v.Field("mTransCurTitle", mTransCurTitle);
        v.Field("mTmpCurLevel", mTmpCurLevel);
        v.Field("mBtnLeft", mBtnLeft);
        v.Field("mImgLeft", mImgLeft);
        v.Field("mBtnRight", mBtnRight);
        v.Field("mImgBtnRight", mImgBtnRight);
        v.Field("mTransTrait", mTransTrait);
        v.Field("mTmpTraitMaxStage", mTmpTraitMaxStage);
        v.Field("mTmpTraitMaxDamage", mTmpTraitMaxDamage);
        v.Field("mImgFlag", mImgFlag);
        static constexpr std::array<const char*, RewardSlots> slot = {"mTransRewardsList_0", "mTransRewardsList_1",
                                                                      "mTransRewardsList_2", "mTransRewardsList_3"};
        static constexpr std::array<const char*, RewardSlots> icon = {"mImgRewardsIconList_0", "mImgRewardsIconList_1",
                                                                      "mImgRewardsIconList_2", "mImgRewardsIconList_3"};
        static constexpr std::array<const char*, RewardSlots> num = {"mTmpRewardsNumList_0", "mTmpRewardsNumList_1",
                                                                     "mTmpRewardsNumList_2", "mTmpRewardsNumList_3"};
        // List entries are visited as single fields with an index suffix: slot 2 gives
        // mTransRewardsList_2, mImgRewardsIconList_2 and mTmpRewardsNumList_2, all at index 2. The
        // three lists must stay in step, since SetReward uses one index for all of them.
        for (int i = 0; i < RewardSlots; ++i)
        {
            v.Field(slot[std::size_t(i)], mTransRewardsList[std::size_t(i)]);
            v.Field(icon[std::size_t(i)], mImgRewardsIconList[std::size_t(i)]);
            v.Field(num[std::size_t(i)], mTmpRewardsNumList[std::size_t(i)]);
        }
        v.Field("mTransAdIcon", mTransAdIcon);
        v.Field("mImgKeyIcon", mImgKeyIcon);
        v.Field("mTmpTimes", mTmpTimes);
        v.Field("mBtnSweep", mBtnSweep);
        v.Field("mTransBtnSweepGray", mTransBtnSweepGray);
        v.Field("mBtnEnter", mBtnEnter);
        v.Field("mTransAdEnter", mTransAdEnter);
        v.Field("mTransLackEnter", mTransLackEnter);
        v.Field("mTransEnterAdIcon", mTransEnterAdIcon);
        v.Field("mBtnClose", mBtnClose);
    }
};

// One window object serves any dungeon; what differs comes from the row in the user data, and the
// class adds no data members of its own.
class UIDungeonInfo final : public Platform::UIWindowOf<UIDungeonInfoComps>, public IAdAction
{
public:
    OSTRAND_WINDOW_ROW(UIDungeonInfo)

    static constexpr int NoEntryTextId = 584001;
    // Shown in the first reward slot in place of an amount.
    static constexpr int TraitRewardTextId = 584004;
    // A pattern with a placeholder for the formatted best damage.
    static constexpr int TraitDamageTextId = 584005;
    // The tip for a sweep refused because of the level or the missing trait damage, not for lack
    // of entries.
    static constexpr int NotSweepableTextId = 580009;
    // Passed to UIWaiting in its user data when a dungeon is entered.
    static constexpr int WaitingSeconds = 5;

    const Cfg::Battle::CfgDungeonEnter* cfgDungeonEnter() const;
    // Must not rely on the window being open, because the window starts closing as soon as the ad
    // prompt is requested.
    void OnAdReward(Cfg::AdType adType) override;

    // The stored selected level of a levelled dungeon; 1 for the trait dungeon.
    static int SelectedLevel(const Cfg::Battle::CfgDungeonEnter& dungeon);
    // The record's level of a levelled dungeon (the highest open one).
    static int RecordLevel(const Cfg::Battle::CfgDungeonEnter& dungeon);

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void Arrange();
    void Refresh();
    void RefreshInfo();
    void RefreshLevel();
    // canSweep covers the level or damage condition only; the shop lock, Month and the entries
    // left are added inside.
    void RefresBtnSweep(bool canSweep);
    // Accepts numbers outside the range; the result lies between 1 and the record, or is 1 while
    // the record is below that.
    void RefreshSelectLevel(int newSelectId);
    void RefreshLevelRewards();
    // amount is ready-made text, so a slot can show a formatted number or a localized phrase
    // alike.
    void SetReward(int slot, int propsId, const std::string& amount);
    void OnBtnLeftClicked();
    void OnBtnRightClicked();
    void OnBtnTipsClicked();
    void OnBtnEnterClicked();
    void OnBtnSweepClicked();
    void OnBtnCloseClicked();
    // Does not check entries; callers make sure that one is left or has just been granted.
    static void EnterDungeon(const Cfg::Battle::CfgDungeonEnter& dungeon);
};

}  // namespace Ostrand::UI
