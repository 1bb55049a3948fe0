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
#include "platform/Engine.h"
#include "platform/tween/TweenEngine.h"
#include "ui/shell/FlyChestTrigger.h"

namespace Ostrand::UI
{

using namespace Platform;

UIMain::UIMain() : k_BattleBufferTweenIds{"BattleBufferIcon_Gold", "BattleBufferIcon_Atk", "BattleBufferIcon_Cd"} {}

UIMain::~UIMain() = default;

void UIMain::OnCreate()
{
    ArrangeHeader();
    ArrangeSkills();
    ArrangeStage();
    ArrangeSide();
    m_FlyChest = std::make_unique<FlyChestTrigger>(Comps.mItemFlyChestCompsItemFlyChest);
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
    AddEvent();
    AddRed();
    RefreshSkillBtns();
    RefreshHead();
    RefreshFightPower();
    RefBattleAccelerate();
    RefOfflineButton();
    RefAssignment(false);
    RefBattleBufferIcon();
    CheckSystemUnLock();
    CheckAssignmentTaskBoom();
    CheckPowerModel();
    CheckBoomHead(false, -1);
    RefreshTopRankingBtn();
}

void UIMain::OnUpdate()
{
    SkillBtnsUpdate();
    CheckPowerModel();
}

void UIMain::OnClose()
{
    SubRed();
    eventGroup.RemoveAll();
    if (m_FlyChest)
    {
        m_FlyChest->Stop();
    }
    if (_passCardTimer)
    {
        _passCardTimer->Kill();
        _passCardTimer = nullptr;
    }
    if (TweenEngine* tweens = TweenEngine::CurrentIfAny())
    {
        tweens->Kill(TweenId(static_cast<const void*>(Comps.mBtnBattleAccelerate)));
        tweens->Kill(TweenId(static_cast<const void*>(Comps.mBtnOffline)));
        tweens->Kill(TweenId(static_cast<const void*>(Comps.mBtnAssignmentBoom)));
        for (const char* id : k_BattleBufferTweenIds)
        {
            tweens->Kill(TweenId(id));
        }
    }
}

template <class T>
void UIMain::Listen()
{
    eventGroup.Add<T>([this](T& message) { OnHandleEventMessage(message); });
}

void UIMain::AddEvent()
{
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
    RefAssignment(true);
}

void UIMain::OnBattleRunSwitchEvent(Battle::BattleRunSwitchEvent& message)
{
    OnBattleRunSwitch(message.Running);
}

void UIMain::OnAdReward(Cfg::AdType adType)
{
    switch (adType)
    {
        case Cfg::AdType::SkillPosUnlockAd: OnSkillPosUnlockAdReward(); break;
        case Cfg::AdType::BattleSpeedX2: OnBattleSpeedX2AdReward(); break;
        default: break;
    }
}

}  // namespace Ostrand::UI

// --- Being built: header, task panel, cut screen, idle ---
namespace Ostrand::UI
{
void UIMain::ArrangeHeader() {}
void UIMain::AddRed() {}
void UIMain::SubRed() {}
void UIMain::RefreshFightPower() {}
void UIMain::RefreshHead() {}
void UIMain::RefAssignment(bool) {}
void UIMain::CheckPowerModel() {}
void UIMain::SwitchRecordMode(bool) {}
void UIMain::OnSetVisible(bool) {}
void UIMain::OnBtnMenuClicked() {}
void UIMain::OnBtnAssignmentClicked() {}
void UIMain::OnOBtnSceneMiddleClicked() {}
void UIMain::OnCutAnim(const Game::UIMainCutAnimEvent& message)
{
    if (message.BeginOrEnd && message.OnOver)
    {
        if (Platform::Engine* engine = Platform::Engine::Current())
        {
            engine->Delayed().Call(0.5, message.OnOver, true);
        }
    }
}
void ItemAssignmentCircleComps::SetProgress(const Cfg::Global::CfgAssignment*, bool, double, double) {}
void ItemAssignmentCircleComps::CheckAnimComplete() {}
bool ItemAssignmentCircleComps::IsFilling() const { return false; }
}  // namespace Ostrand::UI
