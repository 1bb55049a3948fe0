/*
 * Ties a set of plain control structs to one window class. Each struct's Visit hands its fields by
 * name to a visitor that can bind them; the create hook then arranges the nodes, and from there
 * events, clicks, timers and finished ads reach UIMain's handlers, whose refresh methods write to
 * the bound controls. What must last between calls, such as tween handles, last shown values and
 * log-once bits, is kept in the window itself. Controls start as null pointers and empty lists, so
 * binding has to come before any refresh. The listener group and the chest trigger are members and
 * die with the window.
 */
#pragma once

// The main battle screen, laid over the battle view from the main page on: head and fight power,
// the main task, the skills bar, the stage, wave, boss and dungeon panels and the side buttons with
// their ad buffs and timers. It listens to the battle and the record and never steps the battle.
//
// The window is one class whose work is split by panel: UIMain.cpp (lifecycle, events, head, task
// panel, cut screen, sound ducking, power-saving idle), UIMainSkills.cpp (skills bar),
// UIMainStage.cpp (stage, wave, boss and dungeon panels), UIMainSide.cpp (side buttons and timers).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/enums/AdType.h"
#include "config/enums/StageType.h"
#include "config/shared/LockCfg.h"
#include "core/reddot/RedPointComps.h"
#include "core/util/AnimationCallBack.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/BigInteger.h"
#include "platform/EventBus.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/render/Animator.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/ItemFlyChestComps.h"
#include "ui/shell/LockTipsComps.h"
#include "ui/shell/PlayerHeadComps.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::Global
{
// A forward declaration is enough because StatComps::Init takes the row by reference and reads
// nothing from it; code that looks inside the row has to include its full definition.
struct CfgStats;
}  // namespace Cfg::Global

namespace Cfg::Output
{
// The task circle keeps a bare pointer to one of these rows and does not own it, so the row must
// stay alive in its table for as long as the circle refers to it.
struct CfgAssignment;
}  // namespace Cfg::Output

namespace Ostrand::Game
{
// The event types here and in the Battle namespace appear in this header as references alone, so
// they can stay incomplete. Each handler's body needs the full struct, which keeps the event
// headers out of everything that includes this window.
struct PropsNumUpdateEvent;
struct FightPowerChangeEvent;
struct UIMainCutAnimEvent;
struct SkillSiteCountUpdateEvent;
struct UsingSkillChangeEvent;
struct UsingEquipChangeEvent;
struct SystemUnLockChange;
struct AssignmentChange;
struct AssignmentAnimComplete;
struct BaseStatsLevelUpdateEvent;
struct EquipmentEnhanceStatsLevelUpdateEvent;
struct BattleBufferEvent;
struct AdRewardEvent;
struct AssignmentBoomTaskStartEvent;
struct RankingInfosUpdateEvent;
struct UsingHeadChangeEvent;
struct UsingHeadBoxChangeEvent;
}  // namespace Ostrand::Game

namespace Ostrand::Battle
{
struct UpdateStageInfoEvent;
struct StagePassedEvent;
struct EnterDungeonEvent;
struct QuitDungeonEvent;
struct BattleRunSwitchEvent;
struct StageStartEvent;
struct ChallengeBossEvent;
}  // namespace Ostrand::Battle

namespace Ostrand::UI
{

// Left incomplete here although the window owns one through a unique_ptr. Deleting it needs the
// full type, which is why UIMain's constructor and destructor are declared below without a body:
// they have to be defined where FlyChestTrigger is complete.
class FlyChestTrigger;

// The task circle: a radial fill towards the task's goal, a complete mark, and a breathing scale
// once full.
struct ItemAssignmentCircleComps
{
    // The controls are borrowed pointers: the struct has no destructor, so dropping or copying it
    // neither frees nor duplicates a node. They are null until a visitor fills them.
    Platform::GameObject* mGameObject = nullptr;
    Platform::RectTransform* mTransComplete = nullptr;
    Platform::Image* mImgGreen = nullptr;
    Platform::Image* mImgIcon = nullptr;

    // The task row the fill belongs to.
    const Cfg::Output::CfgAssignment* _cfgAssignment = nullptr;
    // Made once and reused, never killed on completion.
    Platform::TweenerHandle<float> BarTween;

    // Takes the row along with the numbers because the fill belongs to one task, and isAnim tells
    // a moving fill from a direct one. The counts are doubles, which hold whole numbers exactly up
    // to 2^53; beyond that rounding may shift the fill slightly but cannot overflow it.
    void SetProgress(const Cfg::Output::CfgAssignment* row, bool isAnim, double current, double maximum);
    void CheckAnimComplete();
    // Const, so asking does not start, stop or finish the reused fill tween.
    bool IsFilling() const;

    // Passes each field as an lvalue with its name, so one template serves any visitor that has a
    // matching Field, including one that writes the pointer. The string is what the visitor sees,
    // not the C++ identifier: renaming the member is harmless, while changing the string changes
    // the name looked up. A control added above but not listed here stays null.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransComplete", mTransComplete);
        v.Field("mImgGreen", mImgGreen);
        v.Field("mImgIcon", mImgIcon);
    }
};

// A stat cell of the stats strip; bound only, the merge board's strip drives its own.
struct StatComps
{
    Platform::GameObject* mGameObject = nullptr;
    Platform::RectTransform* mTransLight = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpLevel = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::Text* mTmpValue = nullptr;
    UIButtonSuper* mBtnUpgrade = nullptr;
    Platform::RectTransform* mTransUpgradeGray = nullptr;
    Platform::Text* mTmpBtnTips = nullptr;
    Platform::Text* mTmpCost = nullptr;
    Platform::RectTransform* mTransMax = nullptr;
    Platform::RectTransform* mTransUnlock = nullptr;
    Platform::Button* mOBtnUnlock = nullptr;
    Platform::Text* mTmpUnlockTips = nullptr;

    // Ignores the stat row it is given, so calling it leaves the cell exactly as it was bound.
    void Init(const Cfg::Global::CfgStats&) {}

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransLight", mTransLight);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpLevel", mTmpLevel);
        v.Field("mTmpName", mTmpName);
        v.Field("mTmpValue", mTmpValue);
        v.Field("mBtnUpgrade", mBtnUpgrade);
        v.Field("mTransUpgradeGray", mTransUpgradeGray);
        v.Field("mTmpBtnTips", mTmpBtnTips);
        v.Field("mTmpCost", mTmpCost);
        v.Field("mTransMax", mTransMax);
        v.Field("mTransUnlock", mTransUnlock);
        v.Field("mOBtnUnlock", mOBtnUnlock);
        v.Field("mTmpUnlockTips", mTmpUnlockTips);
    }
};

// One site of the skills bar: its equipped, active and cooldown looks and its empty and locked
// buttons.
struct BtnSkillComps
{
    // The equipped, active, cooldown, empty and locked looks are separate nodes under one site,
    // not states of a single control. Code that shows one look therefore has to hide the others,
    // or two would overlap.
    Platform::GameObject* mGameObject = nullptr;
    Platform::Button* mOBtnNormal = nullptr;
    // Site frames come from UIMain::SkillFramePaths, whose seven entries are indexed 0 to 6 while
    // rarities run from 1 to 7. The index is the rarity minus one: rarity 3 is entry 2 and Exotic,
    // 7, is entry 6. A rarity of 0 would fall outside the array.
    Platform::Image* mImgNormal = nullptr;
    Platform::Image* mImgNormalIcon = nullptr;
    Platform::RectTransform* mTransActive = nullptr;
    Platform::Image* mImgActiveBg = nullptr;
    Platform::Image* mImgActiveIcon = nullptr;
    Platform::Image* mImgActiveMask = nullptr;
    Platform::RectTransform* mTransCD = nullptr;
    Platform::Image* mImgCD = nullptr;
    Platform::Image* mImgCDIcon = nullptr;
    Platform::Image* mImgCDMask = nullptr;
    Platform::Button* mOBtnEmpty = nullptr;
    Platform::Button* mOBtnLocked = nullptr;
    Platform::RectTransform* mTransAdLock = nullptr;
    // Held by value, unlike the plain controls, so its full definition must be included here and
    // the set exists even before its own controls are bound.
    Game::RedPointComps mRedPointCompsRedPoint;
    LockTipsComps mLockTipsCompsAdTips;

    // The last two fields are control sets of their own rather than pointers, so the visitor's
    // Field has to accept a nested set as well as a control, and the nested names are found below
    // the site's.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mOBtnNormal", mOBtnNormal);
        v.Field("mImgNormal", mImgNormal);
        v.Field("mImgNormalIcon", mImgNormalIcon);
        v.Field("mTransActive", mTransActive);
        v.Field("mImgActiveBg", mImgActiveBg);
        v.Field("mImgActiveIcon", mImgActiveIcon);
        v.Field("mImgActiveMask", mImgActiveMask);
        v.Field("mTransCD", mTransCD);
        v.Field("mImgCD", mImgCD);
        v.Field("mImgCDIcon", mImgCDIcon);
        v.Field("mImgCDMask", mImgCDMask);
        v.Field("mOBtnEmpty", mOBtnEmpty);
        v.Field("mOBtnLocked", mOBtnLocked);
        v.Field("mTransAdLock", mTransAdLock);
        v.Field("mRedPointCompsRedPoint", mRedPointCompsRedPoint);
        v.Field("mLockTipsCompsAdTips", mLockTipsCompsAdTips);
    }
};

// The bomb-cat head: a progress bar towards the stage that unlocks the bomb-cat feature.
struct ItemBoomHeadComps
{
    // The whole head hangs on this node, so it can be shown or hidden as one; the button sits on
    // the circle below, not here.
    Platform::GameObject* mGameObject = nullptr;
    Platform::Slider* mSliderProgress = nullptr;
    Platform::RectTransform* mTransCircleBg = nullptr;  // carries the head's button
    Platform::RectTransform* mTransrole = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mSliderProgress", mSliderProgress);
        v.Field("mTransCircleBg", mTransCircleBg);
        v.Field("mTransrole", mTransrole);
    }
};

// The screen's controls by panel. The first field is the screen's own node.
struct UIMainComps
{
    // Visit passes these counts along with the two lists, as an empty vector cannot tell a visitor
    // how many entries to make. They have to agree with the number of cells and sites in the
    // layout.
    static constexpr int StatCount = 8;
    // The log-once masks in UIMain are 8 bits wide with one bit per site, so 8 sites use them up.
    // Going past 8 means widening those fields and the matching parameter of SetSkillMask too.
    static constexpr int SiteCount = 8;

    Platform::GameObject* mGameObject = nullptr;
    // Header and cut screen.
    Platform::Animator* mAnimtCutScreen = nullptr;
    // The cut clips report their two moments, cut over and back to no cut, through this component.
    // CutOverTime and CutResetTime in UIMain give the same moments as times, so a change to the
    // clips has to be carried over to both.
    Game::AnimationCallBack* mAnimCBCutScreen = nullptr;
    Platform::SkeletonGraphic* mSpineBoss = nullptr;
    Platform::SkeletonGraphic* mSpineLeader = nullptr;
    UIButtonSuper* mBtnMenu = nullptr;
    PlayerHeadComps mPlayerHeadCompsItemPlayerHead;
    // The plain mark and the ad mark are separate sets. Changing one does not touch the other, so
    // code that wants a single mark on the button has to set both.
    Game::RedPointComps mRedPointCompsMenuRed;
    Game::RedPointComps mRedPointCompsMenuAdRed;
    Platform::Text* mTmpPower = nullptr;
    Platform::Button* mOBtnSceneMiddle = nullptr;
    Platform::RectTransform* mTransEnters = nullptr;
    // Task panel.
    UIButtonSuper* mBtnAssignment = nullptr;
    Platform::RectTransform* mTransAssignmentReceive = nullptr;
    Platform::Text* mTmpAssignmentTitle = nullptr;
    Platform::Text* mTmpAssignmentContent = nullptr;
    Platform::Text* mTmpAssignmentProgress = nullptr;
    Platform::Text* mTmpAssignmentRewardNum = nullptr;
    Platform::Image* mImgAssignmentRewardIcon = nullptr;
    ItemAssignmentCircleComps mItemAssignmentCircleCompsItemAssignmentCircle;
    Game::RedPointComps mRedPointCompsAssignmentRed;
    // Stats strip.
    Platform::RectTransform* mTransStatsSelecting = nullptr;
    UIButtonSuper* mBtnShowStatsUpgrade = nullptr;
    Platform::ScrollRect* mSRectStats = nullptr;
    Platform::GridLayoutGroup* mGGroupStatsContent = nullptr;
    // Empty until the visitor makes its entries, so indexing it before binding is out of range.
    // The entries lie in the vector by value: growing it later could move them and leave any saved
    // pointer to an entry dangling.
    std::vector<StatComps> mStatCompsStatsList;
    // Skills bar.
    Platform::RectTransform* mTransSkills = nullptr;
    // One entry per site, indexed from 0 to SiteCount - 1. The size is the number of sites drawn,
    // not the number the player has opened; the open count is handed to RefreshSkillSite
    // separately.
    std::vector<BtnSkillComps> mBtnSkillCompsSkillList;
    UIButtonSuper* mBtnAuto = nullptr;
    Platform::RectTransform* mTransAutoActive = nullptr;
    Platform::RectTransform* mTransAutoActiveTxt = nullptr;
    Platform::RectTransform* mTransAutoLock = nullptr;
    // Stage panel.
    Platform::RectTransform* mTransStageInfo = nullptr;
    Platform::RectTransform* mTransMainStage = nullptr;
    Platform::RectTransform* mTransStage = nullptr;
    Platform::RectTransform* mTransStageScissors = nullptr;
    Platform::Text* mTmpStage = nullptr;
    // Visit gives the name with this same spelling, and that string is what a lookup goes by.
    // Correcting it there needs the same change in the layout, or the node will not be found.
    Platform::RectTransform* mTransReapeat = nullptr;
    Platform::RectTransform* mTransBossTimer = nullptr;
    Platform::Slider* mSliderBossTimer = nullptr;
    Platform::RectTransform* mTransBossClock = nullptr;
    UIButtonSuper* mBtnBoss = nullptr;
    Platform::Image* mImgBoss = nullptr;
    Platform::RectTransform* mRectBoss = nullptr;
    Platform::RectTransform* mTransEffBtnBoss = nullptr;
    Platform::CanvasGroup* mGroupBtnBossTips = nullptr;
    Platform::RectTransform* mTransWave = nullptr;
    Platform::Image* mImgWaveRatio = nullptr;
    Platform::RectTransform* mTransBossScissors = nullptr;
    Platform::RectTransform* mRectWaveMark = nullptr;
    Platform::RectTransform* mTransVic = nullptr;
    ItemBoomHeadComps mItemBoomHeadCompsBoomHead;
    // The gem, coin, relic and trait stages each have a root with their own texts instead of
    // sharing one set, so refreshing one kind cannot overwrite what another kind showed last.
    Platform::RectTransform* mTransGemStage = nullptr;
    Platform::Text* mTmpGemStageTitle = nullptr;
    Platform::Text* mTmpGemStageWave = nullptr;
    Platform::RectTransform* mTransCoinStage = nullptr;
    Platform::Text* mTmpCoinStageTitle = nullptr;
    Platform::Text* mTmpCoinStageNum = nullptr;
    Platform::RectTransform* mTransRelicStage = nullptr;
    Platform::Text* mTmpRelicStageTitle = nullptr;
    Platform::Text* mTmpRelicStageWave = nullptr;
    Platform::RectTransform* mTransStageTimer = nullptr;
    Platform::Text* mTmpStageTime = nullptr;
    Platform::RectTransform* mTransTraitStage = nullptr;
    Platform::Text* mTmpTraitStageTitle = nullptr;
    Platform::Slider* mSliderTraitDeltaHpBar = nullptr;
    Platform::Slider* mSliderTraitHpBar = nullptr;
    Platform::Image* mImgTraitMaskBar = nullptr;
    Platform::RectTransform* mTransTraitChest = nullptr;
    Platform::Text* mTmpTraitStageWave = nullptr;
    // Side buttons.
    UIButtonSuper* mBtnBattleAccelerate = nullptr;
    Platform::RectTransform* mTransBattleAccelerateLock = nullptr;
    UIButtonSuper* mBtnAssignmentBoom = nullptr;
    Platform::Text* mTmpAssignmentBoomTime = nullptr;
    Platform::Image* mImgAssignmentBoomCircle = nullptr;
    Game::RedPointComps mRedPointCompsRedPointAssignmentBoom;
    UIButtonSuper* mBtnAssignmentDay = nullptr;
    Game::RedPointComps mRedPointCompsAssignmentDayRedPoint;
    Game::RedPointComps mRedPointCompsAssignmentDayAdRedPoint;
    Platform::Text* mTmpAssignmentDayTitle = nullptr;
    UIButtonSuper* mBtnIconMap = nullptr;
    Game::RedPointComps mRedPointCompsIconMapRedPoint;
    Game::RedPointComps mRedPointCompsIconMapAdRedPoint;
    UIButtonSuper* mBtnActivity = nullptr;
    Game::RedPointComps mRedPointCompsIconActivityRedPoint;
    Game::RedPointComps mRedPointCompsIconActivityRedPointAd;
    Platform::Text* mTmpActivityTitle = nullptr;
    UIButtonSuper* mBtnOffline = nullptr;
    Platform::Image* mImgOfflineIcon = nullptr;
    Platform::RectTransform* mTransxingxing = nullptr;
    Game::RedPointComps mRedPointCompsOfflineRedPoint;
    Platform::Text* mTmpOfflineTitle = nullptr;
    UIButtonSuper* mBtnMail = nullptr;
    Game::RedPointComps mRedPointCompsMailRedPoint;
    Game::RedPointComps mRedPointCompsMailAdRedPoint;
    UIButtonSuper* mBtnTurntable = nullptr;
    Platform::RectTransform* mTransTurntableBg = nullptr;
    Game::RedPointComps mRedPointCompsTurntableRedPoint;
    Game::RedPointComps mRedPointCompsTurntableAdRedPoint;
    UIButtonSuper* mBtnAutoMergeAdv = nullptr;
    Platform::Text* mTmpAutoMergeAdvTitle = nullptr;
    Game::RedPointComps mRedPointCompsAutoMergeAdv;
    UIButtonSuper* mBtnFirstGift = nullptr;
    Platform::Text* mTmpFirstGiftTitle = nullptr;
    Game::RedPointComps mRedPointCompsFirstGift;
    UIButtonSuper* mBtnChapterGift = nullptr;
    Platform::Text* mTmpChapterGiftTitle = nullptr;
    Game::RedPointComps mRedPointCompsChapterGift;
    UIButtonSuper* mBtnBlackShop = nullptr;
    Platform::Text* mTmpBlackShopTitle = nullptr;
    Game::RedPointComps mRedPointCompsBlackShop;
    UIButtonSuper* mBtnPassCard = nullptr;
    Platform::Text* mTmpPassCardTitle = nullptr;
    Platform::Text* mTmpPassCardTime = nullptr;
    Game::RedPointComps mRedPointCompsPassCardRedPoint;
    UIButtonSuper* mBtnTROnce = nullptr;
    Platform::Text* mTmpTROnceTitle = nullptr;
    Platform::Text* mTmpTROnceNum = nullptr;
    Game::RedPointComps mRedPointCompsTROnce;
    UIButtonSuper* mBtnTRLoop = nullptr;
    Platform::Text* mTmpTRLoopTitle = nullptr;
    Platform::Text* mTmpTRLoopNum = nullptr;
    Game::RedPointComps mRedPointCompsTRLoop;
    ItemFlyChestComps mItemFlyChestCompsItemFlyChest;
    UIButtonSuper* mBtnAdBuffer = nullptr;
    // The three buff toggles go with UIMain's two arrays of three, the tween ids and the blink
    // animations. A fourth buff would need a new toggle here and a larger size in both arrays.
    Platform::Toggle* mTglAdBufferGoldIcon = nullptr;
    Platform::Toggle* mTglAdBufferAtkIcon = nullptr;
    Platform::Toggle* mTglAdBufferCdIcon = nullptr;
    Game::RedPointComps mRedPointCompsRedPointAdBuffer;
    Game::RedPointComps mRedPointCompsRedPointBuffer;

    // Nested sets and lists go through the same Field call as single controls, so this one walk
    // reaches the entire screen. Each new control needs both a member and a line here; the
    // compiler does not notice when the line is left out.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mAnimtCutScreen", mAnimtCutScreen);
        v.Field("mAnimCBCutScreen", mAnimCBCutScreen);
        v.Field("mSpineBoss", mSpineBoss);
        v.Field("mSpineLeader", mSpineLeader);
        v.Field("mBtnMenu", mBtnMenu);
        v.Field("mPlayerHeadCompsItemPlayerHead", mPlayerHeadCompsItemPlayerHead);
        v.Field("mRedPointCompsMenuRed", mRedPointCompsMenuRed);
        v.Field("mRedPointCompsMenuAdRed", mRedPointCompsMenuAdRed);
        v.Field("mTmpPower", mTmpPower);
        v.Field("mOBtnSceneMiddle", mOBtnSceneMiddle);
        v.Field("mTransEnters", mTransEnters);
        v.Field("mBtnAssignment", mBtnAssignment);
        v.Field("mTransAssignmentReceive", mTransAssignmentReceive);
        v.Field("mTmpAssignmentTitle", mTmpAssignmentTitle);
        v.Field("mTmpAssignmentContent", mTmpAssignmentContent);
        v.Field("mTmpAssignmentProgress", mTmpAssignmentProgress);
        v.Field("mTmpAssignmentRewardNum", mTmpAssignmentRewardNum);
        v.Field("mImgAssignmentRewardIcon", mImgAssignmentRewardIcon);
        v.Field("mItemAssignmentCircleCompsItemAssignmentCircle", mItemAssignmentCircleCompsItemAssignmentCircle);
        v.Field("mRedPointCompsAssignmentRed", mRedPointCompsAssignmentRed);
        v.Field("mTransStatsSelecting", mTransStatsSelecting);
        v.Field("mBtnShowStatsUpgrade", mBtnShowStatsUpgrade);
        v.Field("mSRectStats", mSRectStats);
        v.Field("mGGroupStatsContent", mGGroupStatsContent);
        // The count goes in as a third argument because the vector is still empty at this point.
        v.Field("mStatCompsStatsList", mStatCompsStatsList, StatCount);
        v.Field("mTransSkills", mTransSkills);
        v.Field("mBtnSkillCompsSkillList", mBtnSkillCompsSkillList, SiteCount);
        v.Field("mBtnAuto", mBtnAuto);
        v.Field("mTransAutoActive", mTransAutoActive);
        v.Field("mTransAutoActiveTxt", mTransAutoActiveTxt);
        v.Field("mTransAutoLock", mTransAutoLock);
        v.Field("mTransStageInfo", mTransStageInfo);
        v.Field("mTransMainStage", mTransMainStage);
        v.Field("mTransStage", mTransStage);
        v.Field("mTransStageScissors", mTransStageScissors);
        v.Field("mTmpStage", mTmpStage);
        v.Field("mTransReapeat", mTransReapeat);
        v.Field("mTransBossTimer", mTransBossTimer);
        v.Field("mSliderBossTimer", mSliderBossTimer);
        v.Field("mTransBossClock", mTransBossClock);
        v.Field("mBtnBoss", mBtnBoss);
        v.Field("mImgBoss", mImgBoss);
        v.Field("mRectBoss", mRectBoss);
        v.Field("mTransEffBtnBoss", mTransEffBtnBoss);
        v.Field("mGroupBtnBossTips", mGroupBtnBossTips);
        v.Field("mTransWave", mTransWave);
        v.Field("mImgWaveRatio", mImgWaveRatio);
        v.Field("mTransBossScissors", mTransBossScissors);
        v.Field("mRectWaveMark", mRectWaveMark);
        v.Field("mTransVic", mTransVic);
        v.Field("mItemBoomHeadCompsBoomHead", mItemBoomHeadCompsBoomHead);
        v.Field("mTransGemStage", mTransGemStage);
        v.Field("mTmpGemStageTitle", mTmpGemStageTitle);
        v.Field("mTmpGemStageWave", mTmpGemStageWave);
        v.Field("mTransCoinStage", mTransCoinStage);
        v.Field("mTmpCoinStageTitle", mTmpCoinStageTitle);
        v.Field("mTmpCoinStageNum", mTmpCoinStageNum);
        v.Field("mTransRelicStage", mTransRelicStage);
        v.Field("mTmpRelicStageTitle", mTmpRelicStageTitle);
        v.Field("mTmpRelicStageWave", mTmpRelicStageWave);
        v.Field("mTransStageTimer", mTransStageTimer);
        v.Field("mTmpStageTime", mTmpStageTime);
        v.Field("mTransTraitStage", mTransTraitStage);
        v.Field("mTmpTraitStageTitle", mTmpTraitStageTitle);
        v.Field("mSliderTraitDeltaHpBar", mSliderTraitDeltaHpBar);
        v.Field("mSliderTraitHpBar", mSliderTraitHpBar);
        v.Field("mImgTraitMaskBar", mImgTraitMaskBar);
        v.Field("mTransTraitChest", mTransTraitChest);
        v.Field("mTmpTraitStageWave", mTmpTraitStageWave);
        v.Field("mBtnBattleAccelerate", mBtnBattleAccelerate);
        v.Field("mTransBattleAccelerateLock", mTransBattleAccelerateLock);
        v.Field("mBtnAssignmentBoom", mBtnAssignmentBoom);
        v.Field("mTmpAssignmentBoomTime", mTmpAssignmentBoomTime);
        v.Field("mImgAssignmentBoomCircle", mImgAssignmentBoomCircle);
        v.Field("mRedPointCompsRedPointAssignmentBoom", mRedPointCompsRedPointAssignmentBoom);
        v.Field("mBtnAssignmentDay", mBtnAssignmentDay);
        v.Field("mRedPointCompsAssignmentDayRedPoint", mRedPointCompsAssignmentDayRedPoint);
        v.Field("mRedPointCompsAssignmentDayAdRedPoint", mRedPointCompsAssignmentDayAdRedPoint);
        v.Field("mTmpAssignmentDayTitle", mTmpAssignmentDayTitle);
        v.Field("mBtnIconMap", mBtnIconMap);
        v.Field("mRedPointCompsIconMapRedPoint", mRedPointCompsIconMapRedPoint);
        v.Field("mRedPointCompsIconMapAdRedPoint", mRedPointCompsIconMapAdRedPoint);
        v.Field("mBtnActivity", mBtnActivity);
        v.Field("mRedPointCompsIconActivityRedPoint", mRedPointCompsIconActivityRedPoint);
        v.Field("mRedPointCompsIconActivityRedPointAd", mRedPointCompsIconActivityRedPointAd);
        v.Field("mTmpActivityTitle", mTmpActivityTitle);
        v.Field("mBtnOffline", mBtnOffline);
        v.Field("mImgOfflineIcon", mImgOfflineIcon);
        v.Field("mTransxingxing", mTransxingxing);
        v.Field("mRedPointCompsOfflineRedPoint", mRedPointCompsOfflineRedPoint);
        v.Field("mTmpOfflineTitle", mTmpOfflineTitle);
        v.Field("mBtnMail", mBtnMail);
        v.Field("mRedPointCompsMailRedPoint", mRedPointCompsMailRedPoint);
        v.Field("mRedPointCompsMailAdRedPoint", mRedPointCompsMailAdRedPoint);
        v.Field("mBtnTurntable", mBtnTurntable);
        v.Field("mTransTurntableBg", mTransTurntableBg);
        v.Field("mRedPointCompsTurntableRedPoint", mRedPointCompsTurntableRedPoint);
        v.Field("mRedPointCompsTurntableAdRedPoint", mRedPointCompsTurntableAdRedPoint);
        v.Field("mBtnAutoMergeAdv", mBtnAutoMergeAdv);
        v.Field("mTmpAutoMergeAdvTitle", mTmpAutoMergeAdvTitle);
        v.Field("mRedPointCompsAutoMergeAdv", mRedPointCompsAutoMergeAdv);
        v.Field("mBtnFirstGift", mBtnFirstGift);
        v.Field("mTmpFirstGiftTitle", mTmpFirstGiftTitle);
        v.Field("mRedPointCompsFirstGift", mRedPointCompsFirstGift);
        v.Field("mBtnChapterGift", mBtnChapterGift);
        v.Field("mTmpChapterGiftTitle", mTmpChapterGiftTitle);
        v.Field("mRedPointCompsChapterGift", mRedPointCompsChapterGift);
        v.Field("mBtnBlackShop", mBtnBlackShop);
        v.Field("mTmpBlackShopTitle", mTmpBlackShopTitle);
        v.Field("mRedPointCompsBlackShop", mRedPointCompsBlackShop);
        v.Field("mBtnPassCard", mBtnPassCard);
        v.Field("mTmpPassCardTitle", mTmpPassCardTitle);
        v.Field("mTmpPassCardTime", mTmpPassCardTime);
        v.Field("mRedPointCompsPassCardRedPoint", mRedPointCompsPassCardRedPoint);
        v.Field("mBtnTROnce", mBtnTROnce);
        v.Field("mTmpTROnceTitle", mTmpTROnceTitle);
        v.Field("mTmpTROnceNum", mTmpTROnceNum);
        v.Field("mRedPointCompsTROnce", mRedPointCompsTROnce);
        v.Field("mBtnTRLoop", mBtnTRLoop);
        v.Field("mTmpTRLoopTitle", mTmpTRLoopTitle);
        v.Field("mTmpTRLoopNum", mTmpTRLoopNum);
        v.Field("mRedPointCompsTRLoop", mRedPointCompsTRLoop);
        v.Field("mItemFlyChestCompsItemFlyChest", mItemFlyChestCompsItemFlyChest);
        v.Field("mBtnAdBuffer", mBtnAdBuffer);
        v.Field("mTglAdBufferGoldIcon", mTglAdBufferGoldIcon);
        v.Field("mTglAdBufferAtkIcon", mTglAdBufferAtkIcon);
        v.Field("mTglAdBufferCdIcon", mTglAdBufferCdIcon);
        v.Field("mRedPointCompsRedPointAdBuffer", mRedPointCompsRedPointAdBuffer);
        v.Field("mRedPointCompsRedPointBuffer", mRedPointCompsRedPointBuffer);
    }
};

// Gets its controls from the UIWindowOf base, which is why UIMainComps has to be complete above.
// Being an IAdAction lets an ad's result come back to the window through the interface, without
// the caller knowing this class. It cannot be copied, since it owns the chest trigger through a
// unique_ptr.
class UIMain final : public Platform::UIWindowOf<UIMainComps>, public IAdAction
{
public:
    OSTRAND_WINDOW_ROW(UIMain)
    UIMain();
    // Defined out of line because destroying the chest trigger needs its full type; writing =
    // default here would break each file that includes this header and lacks that type.
    ~UIMain() override;

    // Log text, roughly: "7-day diary, start it once more here, for compatibility with old
    // versions". It is not a text for the player.
    static constexpr const char* DiaryRestartLog = "7天日记 这里再开启1次，兼容老版本";
    // Reads "no task for now". The literals here hold non-ASCII text, so the file's encoding has
    // to survive an edit or the player will see broken characters.
    static constexpr const char* NoTaskText = "暂无任务";
    // The {0} is a positional placeholder, not a printf one, so it needs a formatter that knows
    // that form. Rank 3 gives 第3名, "3rd place".
    static constexpr const char* RankNumFormat = "第{0}名";
    static constexpr const char* AutoSkillKey = "AutoSkillKey";
    static constexpr const char* ShowingBtnBossTips = "ShowingBtnBossTips";

    // IAdAction: the skill-site ad and the speed-up ad; any other type does nothing.
    void OnAdReward(Cfg::AdType adType) override;

    // --- Header, task panel, cut screen, idle (UIMain.cpp) ---
    void RefreshFightPower();
    void RefreshHead();
    void RefAssignment(bool isAnim);
    void CheckPowerModel();
    // Not const, as its answer is kept in _powerKeptAway and reused while the window stack's
    // OpenEdits stays the same. A new condition added here must also move OpenEdits when it
    // changes, or the old answer would stand until some window is opened or closed.
    bool PowerModelKeptAway();
    // A developer switch nothing in the game calls: hides the battle's panels for recording.
    void SwitchRecordMode(bool isOn);
    // The cut screen's clips raise AnimCallBack1 (the cut is over) and AnimCallBack2 (back to no
    // cut) this long after each begin.
    static constexpr float CutOverTime = 0.5f;
    // Counted from the clip's begin, not from CutOverTime, so the reset follows the end of the cut
    // by 1.0 - 0.5 = 0.5 seconds. It has to stay the larger of the two, or the screen would return
    // to no cut before the cut was over.
    static constexpr float CutResetTime = 1.0f;

    // --- Skills bar (UIMainSkills.cpp) ---
    void RefreshSkillBtns();
    void SkillBtnsUpdate();
    void InitAutoUI();
    // The site frame of each rarity, Common (1) to Exotic (7).
    static const std::array<std::string, 7> SkillFramePaths;

    // --- Stage, wave, boss and dungeon panels (UIMainStage.cpp) ---
    void CheckBoomHead(bool isAnim, int stageId);

    // --- Side buttons and timers (UIMainSide.cpp); also run by the tab bar ---
    void CheckSystemUnLock();
    // Public, with its neighbours, because the tab bar calls them from outside the window. Such a
    // call can come at a moment this class does not choose, so they should work from current state
    // rather than rely on what an earlier handler left behind.
    void RefOfflineButton();
    void RefFlyChest();
    void RefBattleAccelerate();
    void RefBattleBufferIcon();
    void CheckAssignmentTaskBoom();
    void RefreshTopRankingBtn();

    // Window state.
    Platform::TweenHandle coinTween;
    // A BigInteger has no fixed width, so large coin amounts do not overflow here. Converting it
    // to an int would cut big values and converting it to a float would lose their low digits; do
    // the sums first and convert late.
    Platform::BigInteger cointMax;
    // The progress shown last, kept so that a new value can be compared with it. It starts at 0
    // with each new window, as does the trait wave index below.
    float lastCoinStageProgress = 0;
    int lastTraitStageWaveIndex = 0;
    bool isCreateAssignmentDiaryMgr = false;
    // Empty means no ad lock row has been set, which is different from a row full of defaults.
    // Test it before reading, since dereferencing an empty optional is undefined.
    std::optional<Cfg::LockCfg> adLockCfg;
    // The handle is what lets the timer be reached again after it was started. A timer callback
    // that uses the window must not fire once the window is gone, so the timer has to be stopped
    // before then.
    Platform::TweenHandle _passCardTimer;
    // Const and without a value here, so the constructor's initialiser list has to set it. The ids
    // are bare pointers and nothing copies their text: they must point to storage that outlives
    // the window, such as string literals.
    const std::array<const char*, 3> k_BattleBufferTweenIds;
    float _idlePowerTime = 0;
    // The answer of PowerModelKeptAway and the window stack's OpenEdits it was found at.
    bool _powerKeptAway = false;
    // The two values form one cached answer and have to be written together. Storing the new count
    // without the new answer would make a stale answer look current, and storing the answer alone
    // would cause it to be worked out again each time.
    std::uint64_t _powerKeptAwayEdits = 0;
    Platform::SequenceHandle _boomHeadSeqAnim;

protected:
    // The Arrange methods run in this hook, ahead of the panel code that relies on children and
    // nesting. Reading a panel's structure before them would find the controls still lying flat.
    void OnCreate() override;
    void OnOpen() override;
    void OnUpdate() override;
    void OnClose() override;
    void OnSetVisible(bool visible) override;

private:
    // A layout built from the declaration lays the controls out flat; each panel puts its nodes
    // where its rules read them (children, nesting) in the create hook.
    void ArrangeHeader();
    // Moves nodes and does not create them: the controls exist by now and the pointers in the
    // control structs stay valid across the move.
    void ArrangeSkills();
    void ArrangeStage();
    void ArrangeSide();

    // --- UIMain.cpp ---
    // Stops the side buttons' countdowns and delays and the flying chest.
    void KillTimers();
    void AddEvent();
    void AddRed();
    void SubRed();
    // T appears in no parameter, so it must be spelled out in the call, as in
    // Listen<Game::AdRewardEvent>(). The body is not in this header, so the template can be used
    // only where its definition is visible, or after an explicit instantiation there.
    template <class T>
    void Listen();
    // The one dispatcher of the screen's events, by message type.
    void OnHandleEventMessage(Game::PropsNumUpdateEvent& message);
    // The overload is chosen by the message's static type at compile time. Listening to one more
    // event needs one more overload; without it the call does not compile, so an event cannot be
    // dropped silently. The reference is not const, so a temporary message cannot be passed.
    void OnHandleEventMessage(Game::FightPowerChangeEvent& message);
    void OnHandleEventMessage(Game::UIMainCutAnimEvent& message);
    void OnHandleEventMessage(Battle::UpdateStageInfoEvent& message);
    void OnHandleEventMessage(Battle::StagePassedEvent& message);
    void OnHandleEventMessage(Game::SkillSiteCountUpdateEvent& message);
    void OnHandleEventMessage(Game::UsingSkillChangeEvent& message);
    void OnHandleEventMessage(Game::UsingEquipChangeEvent& message);
    void OnHandleEventMessage(Game::SystemUnLockChange& message);
    void OnHandleEventMessage(Game::BattleBufferEvent& message);
    void OnHandleEventMessage(Battle::EnterDungeonEvent& message);
    void OnHandleEventMessage(Battle::QuitDungeonEvent& message);
    void OnHandleEventMessage(Game::AdRewardEvent& message);
    void OnHandleEventMessage(Game::AssignmentBoomTaskStartEvent& message);
    void OnHandleEventMessage(Battle::StageStartEvent& message);
    void OnHandleEventMessage(Battle::ChallengeBossEvent& message);
    void OnHandleEventMessage(Game::RankingInfosUpdateEvent& message);
    void OnHandleEventMessage(Game::UsingHeadChangeEvent& message);
    void OnHandleEventMessage(Game::UsingHeadBoxChangeEvent& message);
    // Takes no message, so it cannot know what changed and has to look up the current task itself.
    // That also makes it callable without an event at hand.
    void OnAssignmentChange();
    // Has a name of its own and is not part of the OnHandleEventMessage overloads, so dispatch by
    // message type does not reach it; it needs its own registration.
    void OnBattleRunSwitchEvent(Battle::BattleRunSwitchEvent& message);
    // Takes the message as const, while the overload that receives it does not: the cut may read
    // the request but cannot change it for a later listener.
    void OnCutAnim(const Game::UIMainCutAnimEvent& message);
    void OnBtnMenuClicked();
    void OnBtnAssignmentClicked();
    void OnOBtnSceneMiddleClicked();
    // A click on the button does nothing in this window; the stats strip is driven by the merge
    // board.
    void OnBtnShowStatsUpgradeClicked() {}
    void RestartCutClips();
    void ShowCutSkeletons(const Game::UIMainCutAnimEvent& message);

    // --- UIMainSkills.cpp ---
    void OnBtnAutoClicked();
    void OnClickedSkillInvoke(int site);
    void OnClickedSkillEmpty(int site);
    // The two indices have the same type, so swapping them in a call compiles without a warning.
    // The flag says which kind of lock was clicked and so which index matters.
    void OnClickedSkillLocked(bool isAdLocked, int adLockSiteIndex, int normalSiteIndex);
    // One of the two rewards behind OnAdReward; OnBattleSpeedX2AdReward is the other. A further ad
    // type would need its own branch there, since unknown types are ignored.
    void OnSkillPosUnlockAdReward();
    // One site's look and the handler of its shown button.
    void RefreshSkillSite(int site, int openSites, int adUnlocked, int adLocked, int adTotal);
    // A radial fill of 1 - timer / length; a length of zero or less fills it whole, logged once per
    // site and kind (`logged` holds a bit per site).
    void SetSkillMask(Platform::Image& mask, float timer, float length, int site, std::uint8_t& logged,
                      const char* kind);
    // Passed to SetSkillMask by reference, which marks a site's bit once its bad length has been
    // logged. For a good length, a timer of 3 against 12 fills 1 - 3 / 12 = 0.75, and a timer of 0
    // fills the mask whole. A length of zero would divide by zero, hence the separate full-fill
    // case.
    std::uint8_t m_ZeroDurationLogged = 0;
    // Kept apart from the field above so that a site whose duration was already logged can still
    // log a bad cooldown.
    std::uint8_t m_ZeroCdLogged = 0;

    // --- UIMainStage.cpp ---
    void OnUpdateStageInfo(const Battle::UpdateStageInfoEvent& message);
    void OnStagePassed(const Battle::StagePassedEvent& message);
    void OnBtnBossClicked();
    // The stage type picks the panel in use: the main stage or the gem, coin, relic or trait one.
    // Run it before the matching refresh method, or the new texts would land on a panel that is
    // not on show.
    void SwitchStageUI(Cfg::StageType stageType);
    void RefreshMainStageTitle(int stageId);
    // Three bools in a row are easy to mix up at the call, and the compiler will not object.
    // playAnim concerns how the change is shown; the other two and the wave index say what is
    // shown.
    void RefreshMainWaveUI(int waveIndex, bool inLoop, bool startBoss, bool playAnim);
    // Gets the remaining time but not the limit. A limit of zero is bad design data that is
    // reported through m_LoggedZeroBossLimit, as this runs again with the clock and would
    // otherwise repeat the same line.
    void RefreshMainBossTimer(int remaining);
    void SwitchBtnBoss(bool show, bool playAnim);
    void TryShowBtnBossTips();
    void CheckStageScissorsIcon();
    void CheckStagePassScissorsFly(int stageId);
    void RefreshGemStageUI(int remaining, int stageId, int waveIndex);
    void RefreshRelicStageUI(int remaining, int stageId, int waveIndex);
    void RefrehCoinStageUI(int remaining, int stageId, float progress);
    // Receives a bare ratio, not an amount, so a tween can drive it with plain floats while the
    // big coin maximum stays out of the animation.
    void OnCoinStageRatioChange(float ratio);
    void RefreshTraitStageUI(int remaining, int waveIndex, float progress);
    // Bad design data is reported once per window, not at every clock tick.
    bool m_LoggedZeroBossLimit = false;
    // Each kind of bad data has its own flag, so reporting one does not silence the others. The
    // flags start false with each new window, which therefore reports again.
    bool m_LoggedNoBoomHeadRule = false;
    bool m_LoggedNoGoldStage = false;

    // --- UIMainSide.cpp ---
    void OnBtnBattleAccelerateClicked();
    void OnBattleSpeedX2AdReward();
    // Takes the plain running flag rather than the event, so the reaction can be run without
    // building a message.
    void OnBattleRunSwitch(bool running);
    void StopFlyChest();
    void OnBtnAdBufferClicked();
    void OnBtnOfflineClicked();
    void OnBtnAssignmentBoomClicked();
    void OnBtnAssignmentDayClicked();
    void OnBtnIconMapClicked();
    void OnBtnActivityClicked();
    void OnBtnMailClicked();
    void OnBtnTurntableClicked();
    void OnBtnAutoMergeAdvClicked();
    void OnBtnFirstGiftClicked();
    void OnBtnChapterGiftClicked();
    void OnBtnBlackShopClicked();
    void OnBtnPassCardClicked();
    void OnBtnTROnceClicked();
    void OnBtnTRLoopClicked();
    void OnPassCardSecond();
    void StartDiaryWhenShown(bool activityShows);
    // Const, so asking cannot change the run state. Countdown pauses with the battle, so a
    // countdown shows battle-running time and can take longer than its seconds on the wall clock.
    bool BattleRunning() const;
    // Starts a countdown from `seconds` to 0 with the id, paused while the battle is.
    Platform::TweenHandle Countdown(int seconds, const Platform::TweenId& id, std::function<void(int)> onStep,
                                    std::function<void()> onDone);

    // The speed-up button's label and its two marks, the buff toggles' blink animations.
    Platform::Text* m_AccelerateLabel = nullptr;
    // This mark and the speed mark below are looked up apart from UIMainComps, so no Visit binds
    // them and they stay null until the window's own code finds them.
    Platform::GameObject* m_AccelerateIconAd = nullptr;
    Platform::GameObject* m_AccelerateIconSpeed = nullptr;
    // The braces set all three pointers to null. Without them the array would hold indeterminate
    // values until filled, and a null test would prove nothing.
    std::array<Platform::TweenAnimation*, 3> m_BufferBlinks{};
    // Starts true, so until a battle run switch is heard this field counts the battle as running.
    bool m_BattleRunning = true;

    // Members are destroyed in reverse order, so the chest trigger below goes first, while this
    // group still exists. Swapping the two lines would reverse that.
    Platform::ListenerGroup eventGroup;
    // Owned by the window and null until it is made, so code that can run earlier has to test it
    // first. Resetting the pointer destroys the trigger at once.
    std::unique_ptr<FlyChestTrigger> m_FlyChest;
};

}  // namespace Ostrand::UI
