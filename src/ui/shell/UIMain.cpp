/*
 * Runs the main screen: its header, task panel, cut screen, sound ducking and idle check. OnCreate
 * prepares nodes and hooks buttons, OnOpen subscribes to events and then pulls the current state,
 * and OnUpdate does the per-frame work. Later changes arrive as events, whose handlers refresh the
 * parts they touch from the data managers. The task circle keeps its own fill tween and announces
 * its end through an event that leads back to RefAssignment. OnClose undoes the red dots,
 * subscriptions and timers, while the kept tweens are killed in the destructor.
 */
#include "ui/shell/UIMain.h"

#include "core/events/BattleControlEvents.h"
#include "core/events/BattleEvents.h"
#include "core/events/CombineEvents.h"
#include "core/events/GrowthEvents.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/StatsEvents.h"
#include "core/events/UIControlEvents.h"
#include "config/global/CfgProps.h"
#include "config/battle/CfgMainStage.h"
#include "config/battle/CfgStats.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/global/CfgAssignmentIcon.h"
#include "config/enums/SoundGroupType.h"
#include "config/global/CfgCommon.h"
#include "config/output/CfgAssignment.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/guide/GuideMgr.h"
#include "core/l10n/L10nHelper.h"
#include "core/reddot/RedDotMgr.h"
#include "core/reward/DropsExt.h"
#include "core/reward/RewardLookup.h"
#include "core/util/BigIntegerFormatter.h"
#include "liveops/AssignmentMgr.h"
#include "liveops/DataMgrAssignment.h"
#include "liveops/FamilyRef.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/ICamera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/AnimationEventClip.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/WindowStack.h"
#include "progression/DataMgrCombine.h"
#include "progression/DataMgrPlayerDeco.h"
#include "progression/DataMgrStats.h"
#include "ui/events/UIAssignmentBoom.h"
#include "ui/growth/UIDungeons.h"
#include "ui/hero/UIEquipmentEnhance.h"
#include "ui/market/UIGameMarketMain.h"
#include "ui/shell/FlyChestTrigger.h"
#include "ui/shell/UIHelper.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/UIMenu.h"
#include "ui/shell/UIPowerModel.h"
#include "ui/shell/UniWindowHelper.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Ostrand::UI
{

using namespace Platform;

// These names serve as tween ids: KillTimers stops the buffer icons' tweens by them, so a tween
// started under another id would escape it.
UIMain::UIMain() : k_BattleBufferTweenIds{"BattleBufferIcon_Gold", "BattleBufferIcon_Atk", "BattleBufferIcon_Cd"} {}

// A window goes with its stack without a close at the end of a run: the timers and kept tweens that
// call back into it go first, or a later frame of the same tween engine would call into freed memory.
UIMain::~UIMain()
{
    KillTimers();
    const auto kill = [](const auto& tween)
    {
        if (tween)
        {
            tween->Kill();
        }
    };
    // OnClose does not kill these three, so they can still be running when the window is
    // destroyed.
    kill(coinTween);
    kill(_boomHeadSeqAnim);
    kill(Comps.mItemAssignmentCircleCompsItemAssignmentCircle.BarTween);
}

void UIMain::OnCreate()
{
    // The arranging steps come before anything that uses the nodes: ArrangeHeader, for one, may
    // replace the cut screen's relay pointer and add its children, which OnCutAnim relies on.
    ArrangeHeader();
    ArrangeSkills();
    ArrangeStage();
    ArrangeSide();
    m_FlyChest = std::make_unique<FlyChestTrigger>(Comps.mItemFlyChestCompsItemFlyChest);
    // Clears a button's listeners before adding its handler, so that a button ends up with exactly
    // one. The member pointer lets one lambda serve buttons with different handlers.
    const auto hook = [this](UIButtonSuper* button, void (UIMain::*handler)()) {
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener([this, handler] { (this->*handler)(); });
    };
    hook(Comps.mBtnBattleAccelerate, &UIMain::OnBtnBattleAccelerateClicked);
    hook(Comps.mBtnMenu, &UIMain::OnBtnMenuClicked);
    hook(Comps.mBtnAssignment, &UIMain::OnBtnAssignmentClicked);
    hook(Comps.mBtnAssignmentBoom, &UIMain::OnBtnAssignmentBoomClicked);
    hook(Comps.mBtnAssignmentDay, &UIMain::OnBtnAssignmentDayClicked);
    hook(Comps.mBtnIconMap, &UIMain::OnBtnIconMapClicked);
    hook(Comps.mBtnActivity, &UIMain::OnBtnActivityClicked);
    hook(Comps.mBtnOffline, &UIMain::OnBtnOfflineClicked);
    hook(Comps.mBtnMail, &UIMain::OnBtnMailClicked);
    hook(Comps.mBtnTurntable, &UIMain::OnBtnTurntableClicked);
    hook(Comps.mBtnAutoMergeAdv, &UIMain::OnBtnAutoMergeAdvClicked);
    hook(Comps.mBtnFirstGift, &UIMain::OnBtnFirstGiftClicked);
    hook(Comps.mBtnChapterGift, &UIMain::OnBtnChapterGiftClicked);
    hook(Comps.mBtnBlackShop, &UIMain::OnBtnBlackShopClicked);
    hook(Comps.mBtnPassCard, &UIMain::OnBtnPassCardClicked);
    hook(Comps.mBtnTROnce, &UIMain::OnBtnTROnceClicked);
    hook(Comps.mBtnTRLoop, &UIMain::OnBtnTRLoopClicked);
    hook(Comps.mBtnAdBuffer, &UIMain::OnBtnAdBufferClicked);
    hook(Comps.mBtnBoss, &UIMain::OnBtnBossClicked);
    hook(Comps.mBtnAuto, &UIMain::OnBtnAutoClicked);
    hook(Comps.mBtnShowStatsUpgrade, &UIMain::OnBtnShowStatsUpgradeClicked);
    Comps.mOBtnSceneMiddle->OnClick().RemoveAllListeners();
    Comps.mOBtnSceneMiddle->OnClick().AddListener([this] { OnOBtnSceneMiddleClicked(); });
}

void UIMain::OnOpen()
{
    // Subscribing comes before the refreshes, so a change that one of them sets off already finds
    // its listener.
    AddEvent();
    AddRed();
    RefreshSkillBtns();
    RefreshHead();
    RefreshFightPower();
    RefBattleAccelerate();
    RefOfflineButton();
    // False sets the circle straight to its current fill; opening the screen should not play
    // progress made earlier.
    RefAssignment(false);
    RefBattleBufferIcon();
    CheckSystemUnLock();
    CheckAssignmentTaskBoom();
    CheckPowerModel();
    // No cut has been asked for yet, hence false and an index of -1.
    CheckBoomHead(false, -1);
    RefreshTopRankingBtn();
}

void UIMain::OnUpdate()
{
    SkillBtnsUpdate();
    // Needed each frame because idle time is summed from frame deltas.
    CheckPowerModel();
}

void UIMain::OnClose()
{
    SubRed();
    // Without this, events would keep refreshing a closed window; AddEvent subscribes again on the
    // next open.
    eventGroup.RemoveAll();
    KillTimers();
}

// Runs on close and again from the destructor, so each step has to bear being repeated: the chest
// and the timer are tested first, the timer pointer is cleared after its kill, and the tween kills
// go by id instead of by a kept handle.
void UIMain::KillTimers()
{
    if (m_FlyChest)
    {
        m_FlyChest->Stop();
    }
    if (_passCardTimer)
    {
        _passCardTimer->Kill();
        _passCardTimer = nullptr;
    }
    // Asks for the engine only if there is one, because the destructor can come here at the end of
    // a run.
    if (TweenEngine* tweens = TweenEngine::CurrentIfAny())
    {
        // Button tweens are identified by the button's address. The cast to const void* must match
        // the one used when the tween was started, or the ids could differ.
        tweens->Kill(TweenId(static_cast<const void*>(Comps.mBtnBattleAccelerate)));
        tweens->Kill(TweenId(static_cast<const void*>(Comps.mBtnOffline)));
        tweens->Kill(TweenId(static_cast<const void*>(Comps.mBtnAssignmentBoom)));
        for (const char* id : k_BattleBufferTweenIds)
        {
            tweens->Kill(TweenId(id));
        }
    }
}

// Subscribes to T and lets overload resolution choose the handler, so each type passed here needs
// its own OnHandleEventMessage overload; leaving one out fails at compile time.
template <class T>
void UIMain::Listen()
{
    eventGroup.Add<T>([this](T& message) { OnHandleEventMessage(message); });
}

void UIMain::AddEvent()
{
    // Makes the method repeatable: opening twice without a close would otherwise run each handler
    // twice per event.
    eventGroup.RemoveAll();
    Listen<Game::PropsNumUpdateEvent>();
    Listen<Game::FightPowerChangeEvent>();
    Listen<Game::UIMainCutAnimEvent>();
    Listen<Battle::UpdateStageInfoEvent>();
    Listen<Battle::StagePassedEvent>();
    Listen<Game::SkillSiteCountUpdateEvent>();
    Listen<Game::UsingSkillChangeEvent>();
    Listen<Game::UsingEquipChangeEvent>();
    Listen<Game::SystemUnLockChange>();
    // These four events differ in payload but mean the same here, that the current task may have
    // moved, so their content is ignored and the task is read again. AssignmentAnimComplete comes
    // from the circle itself when a fill ends, which brings in progress made during that fill.
    eventGroup.Add<Game::AssignmentChange>([this](Game::AssignmentChange&) { OnAssignmentChange(); });
    eventGroup.Add<Game::AssignmentAnimComplete>([this](Game::AssignmentAnimComplete&) { OnAssignmentChange(); });
    eventGroup.Add<Game::BaseStatsLevelUpdateEvent>([this](Game::BaseStatsLevelUpdateEvent&) { OnAssignmentChange(); });
    eventGroup.Add<Game::EquipmentEnhanceStatsLevelUpdateEvent>(
        [this](Game::EquipmentEnhanceStatsLevelUpdateEvent&) { OnAssignmentChange(); });
    Listen<Game::BattleBufferEvent>();
    Listen<Battle::EnterDungeonEvent>();
    Listen<Battle::QuitDungeonEvent>();
    Listen<Game::AdRewardEvent>();
    Listen<Game::AssignmentBoomTaskStartEvent>();
    eventGroup.Add<Battle::BattleRunSwitchEvent>([this](Battle::BattleRunSwitchEvent& e) { OnBattleRunSwitchEvent(e); });
    Listen<Battle::StageStartEvent>();
    Listen<Battle::ChallengeBossEvent>();
    Listen<Game::RankingInfosUpdateEvent>();
    Listen<Game::UsingHeadChangeEvent>();
    Listen<Game::UsingHeadBoxChangeEvent>();
}

// --- The dispatcher ---

void UIMain::OnHandleEventMessage(Game::PropsNumUpdateEvent& message)
{
    // Prop counts change often, and just this prop type bears on the side buttons; a message
    // without a prop row is ignored.
    if (message.Cfg != nullptr && message.Cfg->Type == Cfg::PropsType::AutoMergeAdv)
    {
        CheckSystemUnLock();
    }
}

void UIMain::OnHandleEventMessage(Game::FightPowerChangeEvent&)
{
    RefreshFightPower();
}

void UIMain::OnHandleEventMessage(Game::UIMainCutAnimEvent& message)
{
    OnCutAnim(message);
}

void UIMain::OnHandleEventMessage(Battle::UpdateStageInfoEvent& message)
{
    OnUpdateStageInfo(message);
}

void UIMain::OnHandleEventMessage(Battle::StagePassedEvent& message)
{
    // Dungeon stages raise the same event but must not move the main stage display.
    if (message.StageType == Cfg::StageType::Main)
    {
        OnStagePassed(message);
    }
}

// The skill and unlock events refresh the bar before the side buttons.
void UIMain::OnHandleEventMessage(Game::SkillSiteCountUpdateEvent&)
{
    RefreshSkillBtns();
    CheckSystemUnLock();
}

void UIMain::OnHandleEventMessage(Game::UsingSkillChangeEvent&)
{
    RefreshSkillBtns();
    CheckSystemUnLock();
}

void UIMain::OnHandleEventMessage(Game::UsingEquipChangeEvent&)
{
    RefreshSkillBtns();
    CheckSystemUnLock();
}

void UIMain::OnHandleEventMessage(Game::SystemUnLockChange&)
{
    RefreshSkillBtns();
    CheckSystemUnLock();
}

void UIMain::OnHandleEventMessage(Game::BattleBufferEvent&)
{
    RefBattleBufferIcon();
}

void UIMain::OnHandleEventMessage(Battle::EnterDungeonEvent&)
{
    // The dungeon entrances are hidden for the length of a dungeon run and come back with
    // QuitDungeonEvent.
    Comps.mTransEnters->GetGameObject().SetActive(false);
}

void UIMain::OnHandleEventMessage(Battle::QuitDungeonEvent&)
{
    Comps.mTransEnters->GetGameObject().SetActive(true);
}

void UIMain::OnHandleEventMessage(Game::AdRewardEvent&)
{
    RefOfflineButton();
}

void UIMain::OnHandleEventMessage(Game::AssignmentBoomTaskStartEvent&)
{
    CheckAssignmentTaskBoom();
}

void UIMain::OnHandleEventMessage(Battle::StageStartEvent& message)
{
    // The flying chest belongs to the main stage. Any other stage stops it, as does a boss
    // challenge, and the next main stage start brings it back.
    if (message.StageType == Cfg::StageType::Main)
    {
        RefFlyChest();
    }
    else
    {
        StopFlyChest();
    }
}

void UIMain::OnHandleEventMessage(Battle::ChallengeBossEvent&)
{
    StopFlyChest();
}

void UIMain::OnHandleEventMessage(Game::RankingInfosUpdateEvent&)
{
    RefreshTopRankingBtn();
}

void UIMain::OnHandleEventMessage(Game::UsingHeadChangeEvent&)
{
    RefreshHead();
}

void UIMain::OnHandleEventMessage(Game::UsingHeadBoxChangeEvent&)
{
    RefreshHead();
}

void UIMain::OnAssignmentChange()
{
    // True lets the circle grow visibly towards the new progress, unlike the refresh in OnOpen.
    RefAssignment(true);
}

void UIMain::OnBattleRunSwitchEvent(Battle::BattleRunSwitchEvent& message)
{
    OnBattleRunSwitch(message.Running);
}

void UIMain::OnAdReward(Cfg::AdType adType)
{
    // Just two ad kinds change something on this screen; rewards of other kinds are ignored here.
    switch (adType)
    {
        case Cfg::AdType::SkillPosUnlockAd: OnSkillPosUnlockAdReward(); break;
        case Cfg::AdType::BattleSpeedX2: OnBattleSpeedX2AdReward(); break;
        default: break;
    }
}

}  // namespace Ostrand::UI

// --- Header, task panel, cut screen, sound ducking, power-saving idle ---
namespace Ostrand::UI
{

namespace
{

using Cfg::TaskActionType;

constexpr int RewardSoundPriority = 256;
// A claimed reward of gems or gold flies a handful of icons, more for a bigger amount; other props
// fly one icon a piece, up to the same bound.
constexpr int FewFlyIcons = 12;
// Doubles as the threshold and the upper bound: an amount above 20 flies 20 icons.
constexpr int ManyFlyIcons = 20;
constexpr float BreathScale = 0.93f;
constexpr double BreathTime = 0.7;
constexpr double FillTime = 0.2;

std::string Text(int id)
{
    return Game::L10nHelper::GetLanguage(id);
}

// Gives the shared settings row, or null while its table has no instance. Callers test for null
// and skip their work.
const Cfg::Global::CfgCommon* Common()
{
    auto* table = Cfg::Global::TbCommon::Instance();
    return table ? &table->Data() : nullptr;
}

// The enumerator's name is more than log text: TaskIcon takes it as the second half of its key, so
// renaming an enumerator breaks the match with the icon table.
template <class E>
std::string MemberName(E value)
{
    return Cfg::EnumToString(value);
}

// The circle's icon of a task kind; a kind without a row keeps no icon (logged: the design data
// lacks it).
const std::string* TaskIcon(TaskActionType type, const std::string& type2)
{
    // Rows are keyed by task kind plus a detail name. Kinds without a finer division pass an empty
    // detail, while a shop task, for example, passes the name of its prop type.
    auto* table = Cfg::Global::TbAssignmentIcon::Instance();
    const Cfg::Global::CfgAssignmentIcon* row = table ? table->GetOrDefault(type, type2) : nullptr;
    if (row == nullptr)
    {
        Log::Error(Format::Composite("TbAssignmentIcon has no row ({0}, \"{1}\")", MemberName(type), type2));
        return nullptr;
    }
    return &row->IconPath;
}

// Stat tasks take their icon from the stat's own row, not from the task icon table. Null, after a
// log, makes RefAssignment hide the icon.
const std::string* StatIcon(Cfg::StatsType type)
{
    auto* table = Cfg::Battle::TbStats::Instance();
    const Cfg::Battle::CfgStats* row = table ? table->GetByStatsType(type) : nullptr;
    if (row == nullptr)
    {
        Log::Error(Format::Composite("TbStats has no row of {0}", MemberName(type)));
        return nullptr;
    }
    return &row->Icon;
}

// Scales x and y and keeps z at 1. A scale of 0 makes a node invisible while its object stays
// active.
void SetScale(Component& node, float scale)
{
    node.GetTransform().SetLocalScale(Vector3(scale, scale, 1));
}

}  // namespace

// A layout built from the declaration lays the cut screen's animator and its relay out as two
// tiles: the relay must sit where the clips raise their events, and the cut needs the child it
// hides at its start. The task circle's fill is a radial image.
void UIMain::ArrangeHeader()
{
    GameObject& cut = Comps.mAnimtCutScreen->GetGameObject();
    // Nothing to do when the relay already sits on the animator's object. Otherwise the separate
    // tile is switched off and the pointer is aimed at a relay on the animator's object, found or
    // added, so that OnCutAnim sets its callbacks where the clips raise them.
    if (&Comps.mAnimCBCutScreen->GetGameObject() != &cut)
    {
        Comps.mAnimCBCutScreen->GetGameObject().SetActive(false);
        Game::AnimationCallBack* relay = cut.GetComponent<Game::AnimationCallBack>();
        Comps.mAnimCBCutScreen = relay ? relay : &cut.AddComponent<Game::AnimationCallBack>();
    }
    static constexpr const char* CutChildren[] = {"Cover", "Flash"};
    // Starts at the present child count, so existing children are kept: with one child just
    // "Flash" is added, and with two or more none is. Index 1 is the child that OnCutAnim hides.
    for (size_t i = cut.GetTransform().ChildCount(); i < 2; ++i)
    {
        GameObject& child = GameObject::CreateUI(CutChildren[i], &cut.GetTransform());
        child.GetRectTransform()->StretchToParent();
    }
    // Clips already on the object are left alone. The two added ones name the relay functions they
    // raise: the first marks the end of the cut, the second resets the animator.
    if (cut.GetComponents<AnimationEventClip>().empty())
    {
        auto& over = cut.AddComponent<AnimationEventClip>();
        over.Function = "AnimCallBack1";
        over.Length = CutOverTime;
        auto& reset = cut.AddComponent<AnimationEventClip>();
        reset.Function = "AnimCallBack2";
        reset.Length = CutResetTime;
    }
    // No cut plays until one is asked for.
    for (AnimationEventClip* clip : cut.GetComponents<AnimationEventClip>())
    {
        clip->SetEnabled(false);
    }
    if (Image* fill = Comps.mItemAssignmentCircleCompsItemAssignmentCircle.mImgGreen)
    {
        fill->SetImageType(Image::Type::Filled);
        fill->SetFillMethod(Image::FillMethod::Radial360);
        fill->SetFillAmount(0);
    }
    // Hidden until CheckAnimComplete finds the circle full.
    Comps.mItemAssignmentCircleCompsItemAssignmentCircle.mTransComplete->GetGameObject().SetActive(false);
}

void UIMain::AddRed()
{
    Game::RedDotMgr* redDots = Game::RedDotMgr::Instance();
    if (redDots == nullptr)
    {
        return;
    }
    // Each node added here must also stand in SubRed's list, or its badge would stay registered
    // with the manager after the window closes.
    redDots->AddRedDotNodeView(Game::RedDotMgr::Menu, Comps.mRedPointCompsMenuRed.mGameObject);
    redDots->AddRedDotNodeView(Game::RedDotMgr::AssignmentDayTab, Comps.mRedPointCompsAssignmentDayRedPoint.mGameObject);
    redDots->AddRedDotNodeView(Game::RedDotMgr::AssignmentBoom, Comps.mRedPointCompsRedPointAssignmentBoom.mGameObject);
    redDots->AddRedDotNodeView(Game::RedDotMgr::Activity, Comps.mRedPointCompsIconActivityRedPoint.mGameObject);
    redDots->AddRedDotNodeView(Game::RedDotMgr::PassCard, Comps.mRedPointCompsPassCardRedPoint.mGameObject);
    redDots->AddRedDotNodeView(Game::RedDotMgr::ChapterGift, Comps.mRedPointCompsChapterGift.mGameObject);
    redDots->AddRedDotNodeView(Game::RedDotMgr::SecretShop, Comps.mRedPointCompsBlackShop.mGameObject);
}

// The ranking badges are added by the ranking buttons' refresh; all nine go here.
void UIMain::SubRed()
{
    Game::RedDotMgr* redDots = Game::RedDotMgr::Instance();
    if (redDots == nullptr)
    {
        return;
    }
    for (const char* node : {Game::RedDotMgr::Menu, Game::RedDotMgr::AssignmentDayTab, Game::RedDotMgr::AssignmentBoom,
                             Game::RedDotMgr::Activity, Game::RedDotMgr::PassCard, Game::RedDotMgr::ChapterGift,
                             Game::RedDotMgr::SecretShop, Game::RedDotMgr::TopRankingOnce,
                             Game::RedDotMgr::TopRankingLoop})
    {
        redDots->RemoveRedDotView(node);
    }
}

void UIMain::RefreshFightPower()
{
    Game::FamilyRef<Game::DataMgrStats> stats;
    if (const Game::DataMgrStats* data = stats.WithRecord())
    {
        // Without a stats record the text stays as it was.
        Comps.mTmpPower->SetText(Game::BigIntegerFormatter::AAFormat(data->GetFightPower()));
    }
}

void UIMain::RefreshHead()
{
    Game::FamilyRef<Game::DataMgrPlayerDeco> deco;
    if (const Game::DataMgrPlayerDeco* data = deco.WithRecord())
    {
        UIHelper::RefreshShowHead(Comps.mPlayerHeadCompsItemPlayerHead, data->GetUsingHead(), data->GetUsingHeadBox());
    }
}

// Shows the current task: title, description, icon, circle and reward. A switch over the task kind
// picks the text, the icon and the way the circle fills, and the shared code below it applies
// them. `isAnim` is handed on to the circle's SetProgress.
void UIMain::RefAssignment(bool isAnim)
{
    const Cfg::Output::CfgAssignment* row = nullptr;
    bool isComplete = false;
    int progress = 0;
    Game::FamilyRef<Game::DataMgrAssignment> assignment;
    const Game::DataMgrAssignment* data = assignment.WithRecord();
    // With no task to show, the title is emptied, a fixed text takes the place of the description
    // and the reward mark is scaled away. The circle and the reward icon are not touched.
    if (data == nullptr || !data->GetAssignment(row, isComplete, progress) || row == nullptr)
    {
        Comps.mRedPointCompsAssignmentRed.Hide();
        Comps.mTmpAssignmentTitle->SetText("");
        Comps.mTmpAssignmentContent->SetText(NoTaskText);
        SetScale(*Comps.mTransAssignmentReceive, 0);
        return;
    }
    Comps.mRedPointCompsAssignmentRed.Hide();
    // An unfinished task's title carries the row's id as its number; a finished one uses a text
    // without it.
    Comps.mTmpAssignmentTitle->SetText(isComplete ? Text(411002) : Format::Composite(Text(411001), row->Id));

    // A count fills the circle towards NumRequire; a done task fills it at once when complete.
    enum class Fill
    {
        Count,
        Done,
        None,
    };
    // Counting is the default, so the cases below set it just when a task is all or nothing or is
    // not handled.
    Fill fill = Fill::Count;
    std::string content;
    const std::string* icon = nullptr;
    const TaskActionType type = row->TaskActionType;
    switch (type)
    {
        case TaskActionType::Adverture:
        {
            // NumRequire holds a stage id here, not an amount. It is used to look up the chapter
            // and level for the text, and the circle can show nothing but done or not done.
            auto* stages = Cfg::Battle::TbMainStage::Instance();
            if (const Cfg::Battle::CfgMainStage* stage = stages ? stages->GetOrDefault(row->NumRequire) : nullptr)
            {
                content = Format::Composite(Game::AssignmentMgr::GetStageDegreeLanguage(stage->StageDegree),
                                            stage->Chapter, stage->Level);
            }
            else
            {
                Log::Error(Format::Composite("TbMainStage has no stage {0} for task {1}", row->NumRequire, row->Id));
            }
            fill = Fill::Done;
            icon = TaskIcon(type, "");
            break;
        }
        case TaskActionType::AttributePoint:
        case TaskActionType::EquipmentEnhance:
            content = Game::AssignmentMgr::GetStatsLanguage(row->StatsType);
            icon = StatIcon(row->StatsType);
            break;
        case TaskActionType::Enemy:
            content = Text(410019);
            icon = TaskIcon(type, "");
            break;
        case TaskActionType::ShopGet:
            content = Game::AssignmentMgr::GetPropLanguage(row->PropsType);
            // The prop type's name selects the icon, so tasks for different shop goods can look
            // different.
            icon = TaskIcon(type, MemberName(row->PropsType));
            break;
        case TaskActionType::Dungeon:
            // A Trait stage gets an empty argument in place of the number, while other dungeon
            // kinds show NumRequire. Since that number names the goal and not a count, the circle
            // again shows just done or not done.
            content = row->StageType == Cfg::StageType::Trait
                          ? Format::Composite(Game::AssignmentMgr::GetStageLanguage(row->StageType), "")
                          : Format::Composite(Game::AssignmentMgr::GetStageLanguage(row->StageType), row->NumRequire);
            fill = Fill::Done;
            icon = TaskIcon(type, MemberName(row->StageType));
            break;
        case TaskActionType::MineTile:
            content = Text(410025);
            icon = TaskIcon(type, "");
            break;
        case TaskActionType::ReSearch:
            content = Text(410026);
            icon = TaskIcon(type, "");
            break;
        case TaskActionType::UngradeSlime:
            content = Text(410027);
            fill = Fill::Done;
            icon = TaskIcon(type, "");
            break;
        case TaskActionType::EquipmentLevel:
            content = Game::AssignmentMgr::GetEquipmentLevelLanguage(row->EquipmentType);
            icon = TaskIcon(type, MemberName(row->EquipmentType));
            break;
        case TaskActionType::CombineEquipment:
            content = Game::AssignmentMgr::GetCombineEquipmentLanguage(row->EquipmentType);
            icon = TaskIcon(type, MemberName(row->EquipmentType));
            break;
        default:
            // An unhandled kind shows its enumerator name. The icon, progress text and circle keep
            // what the previous task left there, because Fill::None skips the block that sets
            // them.
            content = MemberName(type);
            Log::Error("未处理");
            fill = Fill::None;
            break;
    }
    Comps.mTmpAssignmentContent->SetText(content);

    ItemAssignmentCircleComps& circle = Comps.mItemAssignmentCircleCompsItemAssignmentCircle;
    if (fill != Fill::None)
    {
        Image& iconImage = *circle.mImgIcon;
        // A finished task shows no icon, and neither does one whose icon row was not found;
        // setting this on each refresh brings the icon back for the next task.
        iconImage.GetGameObject().SetActive(!isComplete && icon != nullptr);
        if (!isComplete && icon != nullptr)
        {
            Game::SpriteLoadHelper::LoadSprite(iconImage, *icon, false);
        }
        if (fill == Fill::Count)
        {
            // The shown count is capped: progress 7 of a required 5 reads "5/5". SetProgress gets
            // the raw value and caps the ratio itself.
            Comps.mTmpAssignmentProgress->SetText(
                Format::Composite("{0}/{1}", std::min(progress, row->NumRequire), row->NumRequire));
            circle.SetProgress(row, isAnim, progress, row->NumRequire);
        }
        else
        {
            Comps.mTmpAssignmentProgress->SetText("");
            // All-or-nothing tasks are expressed as 1 of 1 or 0 of 1, so the circle needs no
            // second mode.
            circle.SetProgress(row, isAnim, isComplete ? 1 : 0, 1);
        }
    }

    SetScale(*Comps.mTransAssignmentReceive, 0);
    Comps.mTmpAssignmentRewardNum->SetText(row->Reward.Num.ToString());
    auto* props = Cfg::Global::TbProps::Instance();
    if (const Cfg::Global::CfgProps* reward = props ? props->GetOrDefault(row->Reward.DropsId) : nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*Comps.mImgAssignmentRewardIcon, reward->Icon, false);
    }
    else
    {
        // The reward icon keeps its former sprite in this case, though the amount above is already
        // the new one.
        Log::Error(Format::Composite("task {0} rewards props {1} that TbProps lacks", row->Id, row->Reward.DropsId));
    }
}

void ItemAssignmentCircleComps::SetProgress(const Cfg::Output::CfgAssignment* row, bool isAnim, double current,
                                            double maximum)
{
    // A new task starts from an empty circle, its mark and breathing gone with the old fill.
    if (row != _cfgAssignment && !IsFilling())
    {
        mImgGreen->SetFillAmount(0);
        _cfgAssignment = row;
        CheckAnimComplete();
    }
    // A goal of nothing is reached at once.
    const float target = maximum > 0 ? static_cast<float>(std::min(current / maximum, 1.0)) : 1.0f;
    const float present = mImgGreen->FillAmount();
    // Sets the fill at once when animation is unwanted or the circle already stands at or beyond
    // the target, so it animates upwards and never backwards. Going from 2 to 3 of 5 with `isAnim`
    // set passes this test and fills from 0.4 to 0.6.
    if (present >= target || !isAnim)
    {
        mImgGreen->SetFillAmount(target);
        CheckAnimComplete();
        return;
    }
    if (!BarTween)
    {
        BarTween = Tweens::Fill(*mImgGreen, target, FillTime);
        BarTween->SetEase(Ease::Linear);
        // The tween is kept and used again for later fills. Without this the engine would discard
        // it on completion, and the restart below would act on a dead tween.
        BarTween->SetAutoKill(false);
        // Set once, as the same tween serves each fill. The event makes the window read the task
        // again, and the check then updates the mark and the breathing for the fill now shown.
        BarTween->OnComplete(
            [this]
            {
                Game::AssignmentAnimComplete::SendEventMessage();
                CheckAnimComplete();
            });
    }
    else if (!BarTween->IsPlaying())
    {
        BarTween->ChangeValues(present, target);
        BarTween->Restart();
    }
}

// Also asked by the task button, which ignores clicks during a fill so that a reward is not
// claimed before the circle has caught up.
bool ItemAssignmentCircleComps::IsFilling() const
{
    return BarTween && BarTween->IsPlaying();
}

// Brings the mark and the breathing in line with the actual fill, so it can be called after any
// change. The tween's id is this object's address, which lets the engine tell whether the
// breathing already runs without a stored handle.
void ItemAssignmentCircleComps::CheckAnimComplete()
{
    const bool full = mImgGreen->FillAmount() >= 1;
    mTransComplete->GetGameObject().SetActive(full);
    TweenEngine& tweens = TweenEngine::Current();
    const TweenId cell(static_cast<const void*>(this));
    // The second test keeps a repeated call from stacking another endless tween. One breath takes
    // 0.7 seconds down to 0.93 of the size and, through Yoyo, 0.7 seconds back.
    if (full && !tweens.IsTweening(cell))
    {
        Tweens::Scale(mGameObject->GetTransform(), Vector3(BreathScale, BreathScale, 1), BreathTime)
            ->SetEase(Ease::Linear)
            .SetLoops(Tween::Endless, LoopType::Yoyo)
            .SetId(cell);
    }
    else if (!full && tweens.IsTweening(cell))
    {
        tweens.Kill(cell);
        // A kill stops the tween wherever it was, so without this the circle could stay slightly
        // shrunken.
        mGameObject->GetTransform().SetLocalScale(Vector3(1, 1, 1));
    }
}

// Claims the reward of a finished task, or takes the player to the place where an unfinished one
// can be worked on. The task is read again here instead of relying on what the panel shows, as it
// may have changed since the last refresh.
void UIMain::OnBtnAssignmentClicked()
{
    if (Comps.mItemAssignmentCircleCompsItemAssignmentCircle.IsFilling())
    {
        return;
    }
    const Cfg::Output::CfgAssignment* row = nullptr;
    bool isComplete = false;
    int progress = 0;
    Game::FamilyRef<Game::DataMgrAssignment> assignment;
    Game::DataMgrAssignment* data = assignment.WithRecord();
    if (data == nullptr || !data->GetAssignment(row, isComplete, progress) || row == nullptr)
    {
        return;
    }
    if (isComplete)
    {
        // The row stays the claimed one: the chain moves its id, not its table.
        const Cfg::Drops reward = row->Reward;
        // The claim comes before the payout: if the manager refuses it, nothing is granted and no
        // sound is played.
        if (!data->ReceiveAssignment())
        {
            return;
        }
        Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::CommonGetReward, RewardSoundPriority, false, nullptr);
        Game::DropsExt::Handler(reward, Game::PropsDeltaType::Drop_Assignment);
        const Cfg::Global::CfgProps* props = Game::RewardLookup::Props(reward.DropsId, "task reward");
        // The reward has been granted by now; without a prop row just the flying icons are left
        // out.
        if (props == nullptr)
        {
            return;
        }
        // The icons start from the reward picture, so its world position is turned into a screen
        // position first.
        const Vector2 screen =
            WorldToScreenPoint(Camera::Main(), Comps.mImgAssignmentRewardIcon->GetTransform().Position());
        const bool coins = props->Type == Cfg::PropsType::Gem || props->Type == Cfg::PropsType::Gold;
        int icons = 0;
        if (coins)
        {
            // For gems and gold the number of icons just hints at the amount: 5 or 20 gold fly 12
            // icons, 21 or 5000 fly 20.
            icons = reward.Num > ManyFlyIcons ? ManyFlyIcons : FewFlyIcons;
        }
        else
        {
            // Other props fly one icon each: 5 pieces give 5 icons and 50 give 20. Testing the
            // bound first means that no huge number reaches the narrowing cast.
            icons = reward.Num > ManyFlyIcons ? ManyFlyIcons : static_cast<int>(reward.Num.ToInt64());
        }
        // Gems and gold are identified by their type alone and pass index 0; other props need
        // their index too.
        Game::FloatItemEvent::SendEventMessage(props->Type, coins ? 0 : props->Index, screen, icons, reward.Num, false);
        return;
    }
    switch (row->TaskActionType)
    {
        case TaskActionType::Adverture:
        case TaskActionType::AttributePoint:
        case TaskActionType::EquipmentLevel:
            // These tasks are played on the main stage, so the stage tab is selected just when the
            // dungeon window is in the way.
            if (UniWindowHelper::HasWindow<UIDungeons>())
            {
                Game::OpenMainTabUIEvent::SendEventMessage(UIMainTab::Tab_Stage, -1, std::any{});
            }
            break;
        case TaskActionType::ShopGet:
            Game::OpenMainTabUIEvent::SendEventMessage(UIMainTab::Tab_Shop, 10, std::any{});
            break;
        case TaskActionType::Dungeon:
            // A dungeon task that names the main stage has nowhere to go from here, and the click
            // does nothing.
            if (row->StageType != Cfg::StageType::Main)
            {
                Game::OpenMainTabUIEvent::SendEventMessage(UIMainTab::Tab_Stage, -1, std::any{});
            }
            break;
        case TaskActionType::MineTile:
        case TaskActionType::ReSearch:
            Game::OpenMainTabUIEvent::SendEventMessage(UIMainTab::Tab_Mine, -1, std::any{});
            break;
        case TaskActionType::EquipmentEnhance:
            UniWindowHelper::OpenWindowAsync<UIEquipmentEnhance>();
            break;
        // Task kinds without a case here leave the player on this screen.
        default:
            break;
    }
}

void UIMain::OnCutAnim(const Game::UIMainCutAnimEvent& message)
{
    // The end of a cut is announced with the same event type, sent from Callback1 below, so this
    // window receives its own message. Returning here keeps an end from being taken for a new cut.
    if (!message.BeginOrEnd)
    {
        return;
    }
    Animator& animator = *Comps.mAnimtCutScreen;
    Transform& cut = animator.GetTransform();
    if (cut.ChildCount() > 1)
    {
        // Hidden before the animator gets its new type, so nothing left visible by the last cut
        // shows at the start of this one.
        cut.GetChild(1).GetGameObject().SetActive(false);
    }
    animator.SetInteger("Type", static_cast<int>(message.Type));
    Game::AnimationCallBack& relay = *Comps.mAnimCBCutScreen;
    // A begin that comes while another cut still runs ends that one first: whoever waits for it
    // is answered, never left waiting.
    if (relay.Callback1)
    {
        // The exchange empties the slot before the old callback runs. If that callback starts
        // another cut, the nested call finds no pending callback and does not run the same one
        // again.
        std::exchange(relay.Callback1, nullptr)();
    }
    // The type and the end callback are copied into the lambda, because the message reference is
    // not valid once this handler has returned. Listeners hear of the end first, then the
    // requester's own callback runs.
    relay.Callback1 = [type = message.Type, onOver = message.OnOver]
    {
        Game::UIMainCutAnimEvent::SendEventMessage(type, false, nullptr, std::vector<std::any>{});
        if (onOver)
        {
            onOver();
        }
    };
    // -1 is the resting value; without the reset the animator's parameter would keep the last
    // cut's type.
    relay.Callback2 = [&animator] { animator.SetInteger("Type", -1); };
    // Both callbacks must be in place before the clips start, or an early clip would find an empty
    // slot or the previous cut's callback.
    RestartCutClips();
    if (message.Type == Game::UIMainCutAnimEvent::CutAnimType::ChallengeBoss)
    {
        // Under a full-screen window the cut still runs and still reports its end, but silently.
        if (Visible())
        {
            Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::MainMatch, RewardSoundPriority, false, nullptr);
        }
        ShowCutSkeletons(message);
    }
}

void UIMain::RestartCutClips()
{
    for (AnimationEventClip* clip : Comps.mAnimtCutScreen->GetGameObject().GetComponents<AnimationEventClip>())
    {
        // Off and on again makes a clip start over, even one that was still enabled from an
        // earlier cut.
        clip->SetEnabled(false);
        clip->SetEnabled(true);
    }
}

// Parms holds the unit-style ids of the leader and of the boss.
void UIMain::ShowCutSkeletons(const Game::UIMainCutAnimEvent& message)
{
    // Yields no id when the list is too short or the entry is not an int. The pointer form of
    // any_cast returns null on a type mismatch, where the value form would throw.
    const auto styleId = [&message](size_t index) -> std::optional<int>
    {
        if (index >= message.Parms.size())
        {
            return std::nullopt;
        }
        const int* id = std::any_cast<int>(&message.Parms[index]);
        return id ? std::optional<int>(*id) : std::nullopt;
    };
    auto* styles = Cfg::Battle::TbUnitStyle::Instance();
    const auto style = [&](std::optional<int> id) -> const Cfg::Battle::CfgUnitStyle*
    {
        const Cfg::Battle::CfgUnitStyle* row = styles && id ? styles->GetOrDefault(*id) : nullptr;
        if (row == nullptr)
        {
            // An absent id is logged as -1. The skeleton concerned keeps its former look, and the
            // other one is still set.
            Log::Warning(Format::Composite("boss cut: no unit style {0}", id ? *id : -1));
        }
        return row;
    };
    if (const Cfg::Battle::CfgUnitStyle* leader = style(styleId(0)))
    {
        // The leader also wears the player's current equipment, which the callback applies to the
        // skeleton it is handed. The record is looked up when the callback runs, so no pointer to
        // it has to be kept.
        leader->SetSpine(*Comps.mSpineLeader, false,
                         [](SkeletonGraphic& skeleton)
                         {
                             Game::FamilyRef<Game::DataMgrCombine> combine;
                             if (Game::DataMgrCombine* data = combine.WithRecord())
                             {
                                 data->SetSpineEquipments(&skeleton);
                             }
                         });
    }
    if (const Cfg::Battle::CfgUnitStyle* boss = style(styleId(1)))
    {
        boss->SetSpine(*Comps.mSpineBoss, true);
    }
}

// Under a full-screen window the battle and the music go quiet; the interface's own sounds stay.
void UIMain::OnSetVisible(bool visible)
{
    AudioMixer* mixer = AudioMixer::CurrentIfAny();
    const Cfg::Global::CfgCommon* common = Common();
    if (mixer == nullptr || common == nullptr)
    {
        return;
    }
    const auto group = [](Cfg::SoundGroupType type) { return Cfg::EnumName(type).value_or(""); };
    // Full volume is written back as a fixed 1, so a group volume set elsewhere is overwritten
    // each time the window becomes visible.
    mixer->SetVolume(group(Cfg::SoundGroupType::BattleNormal), visible ? 1.0f : common->LowBattleNormalVolume);
    mixer->SetVolume(group(Cfg::SoundGroupType::BattleStress), visible ? 1.0f : common->LowBattleStressVolume);
    mixer->SetVolume(group(Cfg::SoundGroupType::Bgm), visible ? 1.0f : common->LowBgmVolume);
}

// Adds up the time without input and opens the power-saving page once the configured idle time is
// reached. It runs on open and in each frame, and whatever counts as activity sets the sum back to
// 0.
void UIMain::CheckPowerModel()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    if (core == nullptr || !core->IsPower())
    {
        _idlePowerTime = 0;
        return;
    }
    if (const Game::GuideMgr* guide = Game::GuideMgr::Instance(); guide && guide->IsMainGuiding())
    {
        // Does not return: this frame's delta may still be added below, but while the guide runs
        // the sum starts from 0 again each frame.
        _idlePowerTime = 0;
    }
    static const std::string tabBar = UniWindowHelper::MainTabName;
    const Cfg::Global::CfgCommon* common = Common();
    // A touch, a pressed key, an excluded window or absent settings all skip this block and reach
    // the reset at the end.
    if (common != nullptr && !PowerModelKeptAway() && Input::TouchCount() == 0 && !Input::AnyKeyDown())
    {
        _idlePowerTime += static_cast<float>(Time::DeltaTime());
        // With an idle time of 60, for example, a sum of 59.9 returns here and keeps counting; the
        // return matters because falling through would clear the sum.
        if (_idlePowerTime < static_cast<float>(common->PowerIdleTime))
        {
            return;
        }
        // The page opens just when the tab bar is the top window. With another window on top the
        // sum is cleared and a whole idle period has to pass again.
        if (UniWindowHelper::CheckTopWindowName(tabBar))
        {
            UniWindowHelper::OpenWindowAsync<UIPowerModel>();
            return;
        }
    }
    _idlePowerTime = 0;
}

// The market or the power-saving page itself is open. Asked each frame, so the open windows are
// searched again only once they changed.
bool UIMain::PowerModelKeptAway()
{
    const WindowStack* stack = WindowStack::Current();
    if (stack == nullptr)
    {
        return false;
    }
    // The stack's edit count serves as a version number. While it equals the remembered one the
    // cached answer still holds, and the two window searches are skipped.
    if (stack->OpenEdits() != _powerKeptAwayEdits)
    {
        _powerKeptAwayEdits = stack->OpenEdits();
        _powerKeptAway = stack->HasWindow<UIGameMarketMain>() || stack->HasWindow<UIPowerModel>();
    }
    return _powerKeptAway;
}

// Hides the stage, wave, skill, speed and offline parts while the mode is on and shows them again
// when it goes off.
void UIMain::SwitchRecordMode(bool isOn)
{
    // The casts give the list one common element type, since the panels are of different component
    // classes.
    for (Component* panel : {static_cast<Component*>(Comps.mTransStage), static_cast<Component*>(Comps.mTransWave),
                             static_cast<Component*>(Comps.mTransSkills),
                             static_cast<Component*>(Comps.mBtnBattleAccelerate),
                             static_cast<Component*>(Comps.mBtnOffline)})
    {
        panel->GetGameObject().SetActive(!isOn);
    }
    // The boss button goes off in both directions, so leaving the mode does not bring it back
    // here.
    Comps.mBtnBoss->GetGameObject().SetActive(false);
}

void UIMain::OnBtnMenuClicked()
{
    UniWindowHelper::OpenWindowAsync<UIMenu>();
}

void UIMain::OnOBtnSceneMiddleClicked()
{
    UniWindowHelper::OpenWindowAsync<UIAssignmentBoom>();
}

}  // namespace Ostrand::UI
