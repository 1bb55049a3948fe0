/*
 * Turns battle stage events into the stage panel: titles, wave bar, boss timer and button, dungeon
 * counters and the bomb-cat head. OnUpdateStageInfo first shows the panel of the event's stage
 * type and then passes the event's numbers to that type's refresh method, while OnStagePassed
 * drives the scissors reward and the head animation. Motion runs in tweens found by the address of
 * their target, which is why several methods kill a running tween before setting a value
 * themselves. State kept between events includes the last coin and trait progress, the reusable
 * coin counter tween and the running head sequence.
 */
#include "ui/shell/UIMain.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "config/battle/CfgDungeonEnter.h"
#include "config/battle/CfgGemStage.h"
#include "config/battle/CfgGoldStage.h"
#include "config/battle/CfgMainStage.h"
#include "config/battle/CfgRelicStage.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/global/CfgSystemUnLock.h"
#include "config/output/CfgAssignmentBoom.h"
#include "core/data/DataMgrCore.h"
#include "core/data/LocalDataMgr.h"
#include "core/events/BattleEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/popup/WindowPopupMgr.h"
#include "core/reward/RewardList.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/BigIntegerFormatter.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrAssignmentBoom.h"
#include "liveops/DataMgrChapterGift.h"
#include "liveops/FamilyRef.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "progression/DataMgrStats.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UICommGet.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::StageType;
using Game::L10nHelper;

namespace
{

constexpr double WaveSeconds = 0.3;
constexpr double BossTimerSeconds = 1.0;
constexpr double BossPopSeconds = 0.3;
constexpr float BossPopScale = 2.5f;
constexpr float BossBounceScale = 1.8f;
constexpr Vector2 BossPopFrom{0, -385};
constexpr Vector2 BossRestAt{0, -160};
constexpr double BossBlinkSeconds = 0.5;
constexpr double TipFadeSeconds = 0.5;
constexpr double CoinCountSeconds = 1.0;
constexpr double TraitBarSeconds = 0.2;
constexpr double TraitFlashSeconds = 0.2;
constexpr double ChestPunchSeconds = 0.3;
constexpr float ChestPunch = 0.3f;
// The width the head's bar opens to in CheckBoomHead; ArrangeStage creates it with width 0.
constexpr float HeadBarWidth = 443;
constexpr double HeadGrowSeconds = 0.1;
constexpr double HeadFillSeconds = 0.5;
constexpr double HeadHoldSeconds = 2.0;

constexpr const char* HeadLog = "CheckBoomHead mainStageId={0} progress={1}";
constexpr const char* HeadAnimLog = "CheckBoomHead stageId={0} numRequire={1} progress={2}";

// The wave bar's fill and its marker's x at each of the five waves.
struct WaveStep
{
    float Fill;
    float MarkX;
};
constexpr WaveStep WaveSteps[] = {{0.06f, 7}, {0.29f, 48}, {0.53f, 88}, {0.75f, 128}, {1, 164}};

void Show(Component* node, bool show)
{
    if (node != nullptr)
    {
        node->GetGameObject().SetActive(show);
    }
}

bool Shows(const Component* node)
{
    return node != nullptr && node->GetGameObject().ActiveSelf();
}

// Tweens are found by address, so the pointer has to be the very one they were registered under.
// Without a running engine there is nothing to kill, and none is asked for.
void Kill(const void* target)
{
    if (TweenEngine* tweens = TweenEngine::CurrentIfAny())
    {
        tweens->Kill(TweenId(target));
    }
}

// Tweens on a UI node run under its transform or its rectangle.
void KillTransformTweens(Component& node)
{
    // These are two separate ids and both are needed: the boss button's scale tweens run on the
    // transform, its move on the rectangle.
    const Transform* transform = &node.GetTransform();
    Kill(transform);
    Kill(node.GetGameObject().GetRectTransform());
}

void SetScale(Transform& transform, float scale)
{
    transform.SetLocalScale({scale, scale, 1});
}

Game::AccountData* Record()
{
    Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    return data != nullptr ? data->Data() : nullptr;
}

// Gives an empty name when the table or its row is missing, so a title then shows only what the
// caller adds.
std::string DungeonName(StageType stageType)
{
    auto* table = Cfg::Battle::TbDungeonEnter::Instance();
    const Cfg::Battle::CfgDungeonEnter* row = table ? table->GetOrDefault(stageType) : nullptr;
    return row != nullptr ? L10nHelper::GetLanguage(row->Name) : std::string();
}

// The running bomb task's row, when its steps include `stageId`.
bool BoomTaskHolds(int stageId)
{
    const Game::AccountData* data = Record();
    auto* table = Cfg::Output::TbAssignmentBoom::Instance();
    // A start id of 0 or less means that no task is running.
    if (data == nullptr || table == nullptr || data->AssignmentBoomTaskStartCfgId <= 0)
    {
        return false;
    }
    const Cfg::Output::CfgAssignmentBoom* row = table->GetOrDefault(data->AssignmentBoomTaskStartCfgId);
    if (row == nullptr)
    {
        return false;
    }
    for (int step : row->TaskStageId)
    {
        if (step == stageId)
        {
            return true;
        }
    }
    return false;
}

// A display-only widget must not take the taps meant for the buttons around it.
void NoTaps(Graphic* graphic)
{
    if (graphic != nullptr)
    {
        graphic->SetRaycastTarget(false);
    }
}

// Makes a slider a pure display: it ignores input itself, and its own image and its fill let taps
// through. The handle is not covered here, so ArrangeStage turns taps off on the one it creates.
void NoTaps(Slider* slider)
{
    if (slider == nullptr)
    {
        return;
    }
    slider->SetInteractable(false);
    NoTaps(slider->GetGameObject().GetComponent<Image>());
    if (RectTransform* fill = slider->FillRect())
    {
        NoTaps(fill->GetGameObject().GetComponent<Image>());
    }
}

// Puts `node` under `parent` at the anchor point `at`, `size` large.
void Place(Component& node, Component& parent, Vector2 at, Vector2 size)
{
    // Both anchors are the same point, so the node does not stretch with its parent and the size
    // delta is its full size.
    BuiltLayout::Nest(node, parent, at, at);
    if (RectTransform* rect = node.GetGameObject().GetRectTransform())
    {
        rect->SetSizeDelta(size);
    }
}

}  // namespace

// A layout built from the holder lays the panel's controls out flat: put the stage panel at the
// top of the screen with the wave bar, loop mark and boss timer under the title, the marker and
// the boss scissors inside the bar, the boss button below the panel where its pop ends, the four
// dungeon panels and their timer in the panel, and the bomb-cat head under it with a button on its
// circle and a handle on its bar. Controls that show only on their events start hidden.
void UIMain::ArrangeStage()
{
    UIMainComps& c = Comps;
    GameObject* panel = Panel();
    // Only a flat layout is arranged; one that is already nested keeps its own positions.
    if (panel == nullptr || !BuiltLayout::IsFlat(*c.mTransStageInfo, panel->GetTransform()))
    {
        return;
    }
    using BuiltLayout::Nest;
    using BuiltLayout::Stretch;
    Transform& root = panel->GetTransform();
    Nest(*c.mTransStageInfo, root, {0.3f, 0.84f}, {0.7f, 0.94f});

    RectTransform& info = *c.mTransStageInfo;
    Stretch(*c.mTransMainStage, info);
    RectTransform& main = *c.mTransMainStage;
    Nest(*c.mTransStage, main, {0, 0.5f}, {1, 1});
    Stretch(*c.mTmpStage, *c.mTransStage);
    Place(*c.mTransStageScissors, *c.mTransStage, {1, 0.5f}, {40, 40});
    Place(*c.mTransWave, main, {0.5f, 0.25f}, {171, 24});
    Stretch(*c.mImgWaveRatio, *c.mTransWave);
    // RefreshMainWaveUI moves this bar through its fill amount, which shows only on an image of
    // the filled type.
    c.mImgWaveRatio->SetImageType(Image::Type::Filled);
    // Anchored to the bar's left edge, so the MarkX values of WaveSteps count from there; the last
    // one, 164, lies close to the end of the 171 wide bar.
    Place(*c.mRectWaveMark, *c.mTransWave, {0, 0.5f}, {24, 36});
    Place(*c.mTransBossScissors, *c.mTransWave, {1, 0.5f}, {36, 36});
    Place(*c.mTransReapeat, main, {0.5f, 0.25f}, {171, 40});
    Place(*c.mTransBossTimer, main, {0.5f, 0.25f}, {300, 30});
    Stretch(*c.mSliderBossTimer, *c.mTransBossTimer);
    Place(*c.mTransBossClock, *c.mTransBossTimer, {0, 0.5f}, {40, 40});
    Place(*c.mBtnBoss, main, {0.5f, 0}, {220, 110});
    Stretch(*c.mImgBoss, *c.mBtnBoss);
    Stretch(*c.mRectBoss, *c.mBtnBoss);
    Stretch(*c.mTransEffBtnBoss, *c.mBtnBoss);
    Place(*c.mGroupBtnBossTips, *c.mBtnBoss, {1, 0.5f}, {240, 60});
    Place(*c.mTransVic, info, {0.5f, 0.5f}, {200, 100});

    Nest(*c.mTransStageTimer, info, {0, 0}, {1, 0.3f});
    Stretch(*c.mTmpStageTime, *c.mTransStageTimer);
    // The gem, coin and relic panels share one shape, with the title in the upper half and the
    // counter in the lower. They can take the same place because SwitchStageUI shows one stage
    // type at a time.
    const auto dungeon = [&info](RectTransform& node, Text& title, Text& counter)
    {
        Nest(node, info, {0, 0.3f}, {1, 1});
        Nest(title, node, {0, 0.5f}, {1, 1});
        Nest(counter, node, {0, 0}, {1, 0.5f});
    };
    dungeon(*c.mTransGemStage, *c.mTmpGemStageTitle, *c.mTmpGemStageWave);
    dungeon(*c.mTransCoinStage, *c.mTmpCoinStageTitle, *c.mTmpCoinStageNum);
    dungeon(*c.mTransRelicStage, *c.mTmpRelicStageTitle, *c.mTmpRelicStageWave);
    RectTransform& trait = *c.mTransTraitStage;
    Nest(trait, info, {0, 0.3f}, {1, 1});
    Nest(*c.mTmpTraitStageTitle, trait, {0, 0.66f}, {1, 1});
    // Both health bars and the flash mask take the same rectangle, so equal values line up and the
    // delta bar can trail the health bar at the same scale.
    Nest(*c.mSliderTraitDeltaHpBar, trait, {0.1f, 0.33f}, {0.85f, 0.66f});
    Nest(*c.mSliderTraitHpBar, trait, {0.1f, 0.33f}, {0.85f, 0.66f});
    Nest(*c.mImgTraitMaskBar, trait, {0.1f, 0.33f}, {0.85f, 0.66f});
    Nest(*c.mTransTraitChest, trait, {0.87f, 0.33f}, {1, 0.66f});
    Nest(*c.mTmpTraitStageWave, trait, {0, 0}, {1, 0.33f});

    ItemBoomHeadComps& head = c.mItemBoomHeadCompsBoomHead;
    if (head.mGameObject != nullptr)
    {
        Nest(head.mGameObject->GetTransform(), root, {0.3f, 0.8f}, {0.7f, 0.835f});
        Transform& headRoot = head.mGameObject->GetTransform();
        Nest(*head.mTransCircleBg, headRoot, {0, 0}, {0.2f, 1});
        GameObject& circle = head.mTransCircleBg->GetGameObject();
        Image& circleImage = circle.GetOrAddComponent<Image>();
        // CheckBoomHead looks for this button on the circle and hooks the tap that replays the
        // animation to it.
        circle.GetOrAddComponent<Button>().SetTargetGraphic(&circleImage);
        Stretch(*head.mTransrole, *head.mTransCircleBg);
        Slider& bar = *head.mSliderProgress;
        // Starts with width 0 and height 40. The left pivot set next makes the bar open to the
        // right, away from the circle, and CheckBoomHead reads the height back before it animates
        // the width.
        Place(bar, headRoot, {0.2f, 0.5f}, {0, 40});
        bar.GetGameObject().GetRectTransform()->SetPivot({0, 0.5f});
        // CheckBoomHead shows the handle while the bar fills, so a slider without one gets one
        // here; an existing handle is kept.
        if (bar.HandleRect() == nullptr)
        {
            GameObject& handle = GameObject::CreateUI("Handle", &bar.GetTransform());
            Place(*handle.GetRectTransform(), bar, {0, 0.5f}, {30, 50});
            handle.AddComponent<Image>().SetRaycastTarget(false);
            bar.SetHandleRect(handle.GetRectTransform());
        }
        NoTaps(&bar);
    }

    for (Text* text : {c.mTmpStage, c.mTmpStageTime, c.mTmpGemStageTitle, c.mTmpGemStageWave, c.mTmpCoinStageTitle,
                       c.mTmpCoinStageNum, c.mTmpRelicStageTitle, c.mTmpRelicStageWave, c.mTmpTraitStageTitle,
                       c.mTmpTraitStageWave})
    {
        NoTaps(text);
    }
    NoTaps(c.mImgWaveRatio);
    NoTaps(c.mImgBoss);
    NoTaps(c.mImgTraitMaskBar);
    for (Slider* slider : {c.mSliderBossTimer, c.mSliderTraitHpBar, c.mSliderTraitDeltaHpBar})
    {
        NoTaps(slider);
    }
    for (Component* hidden :
         std::initializer_list<Component*>{c.mTransStageScissors, c.mTransBossScissors, c.mTransReapeat,
                                           c.mTransBossTimer, c.mBtnBoss, c.mGroupBtnBossTips, c.mTransVic,
                                           c.mTransStageTimer, c.mTransGemStage, c.mTransCoinStage,
                                           c.mTransRelicStage, c.mTransTraitStage})
    {
        Show(hidden, false);
    }
}

// --- Stage events ---

void UIMain::OnUpdateStageInfo(const Battle::UpdateStageInfoEvent& message)
{
    SwitchStageUI(message.StageType);
    switch (message.StageType)
    {
        case StageType::Main:
        {
            RefreshMainStageTitle(message.CurrentStageId);
            // A remaining time of -1 means that no boss fight is on. Any other value hides the
            // wave bar in favour of the timer, which the next call shows.
            RefreshMainWaveUI(message.CurrentStageWaveIndex, message.InLoop, message.RemainningTime != -1, true);
            RefreshMainBossTimer(message.RemainningTime);
            // Has to follow the two refreshes above, because it reads whether the wave bar and the
            // boss timer are showing to decide where the scissors mark goes.
            CheckStageScissorsIcon();
            Game::FamilyRef<Game::DataMgrChapterGift> gifts;
            if (Game::DataMgrChapterGift* family = gifts.WithRecord())
            {
                family->CheckChapterGiftRedPoint();
            }
            break;
        }
        case StageType::Gem:
            RefreshGemStageUI(message.RemainningTime, message.CurrentStageId, message.CurrentStageWaveIndex);
            break;
        case StageType::Coin: RefrehCoinStageUI(message.RemainningTime, message.CurrentStageId, message.Progress); break;
        case StageType::Relic:
            RefreshRelicStageUI(message.RemainningTime, message.CurrentStageId, message.CurrentStageWaveIndex);
            break;
        case StageType::Trait:
            RefreshTraitStageUI(message.RemainningTime, message.CurrentStageId, message.Progress);
            break;
    }
}

// The stage just passed decides about the scissors, while the head's bar runs to the new highest
// stage.
void UIMain::OnStagePassed(const Battle::StagePassedEvent& message)
{
    Show(Comps.mTransVic, true);
    CheckStagePassScissorsFly(message.StageId);
    CheckBoomHead(true, message.NewMaxStageId);
}

void UIMain::SwitchStageUI(StageType stageType)
{
    Show(Comps.mTransMainStage, stageType == StageType::Main);
    Show(Comps.mTransGemStage, stageType == StageType::Gem);
    Show(Comps.mTransCoinStage, stageType == StageType::Coin);
    Show(Comps.mTransRelicStage, stageType == StageType::Relic);
    Show(Comps.mTransTraitStage, stageType == StageType::Trait);
    // A range test, which relies on the four dungeon types lying between Gem and Trait in the enum
    // with Main outside.
    Show(Comps.mTransStageTimer, stageType >= StageType::Gem && stageType <= StageType::Trait);
}

// --- Main stage ---

void UIMain::RefreshMainStageTitle(int stageId)
{
    // An unknown stage leaves the previous title standing.
    auto* table = Cfg::Battle::TbMainStage::Instance();
    const Cfg::Battle::CfgMainStage* stage = table ? table->GetOrDefault(stageId) : nullptr;
    if (stage == nullptr)
    {
        return;
    }
    Comps.mTmpStage->SetText(Format::Composite(
        "{0} {1}-{2}", {L10nHelper::GetLanguage(static_cast<int>(stage->StageDegree)), stage->Chapter, stage->Level}));
}

// The wave bar shares its spot with the loop mark and the boss timer and gives way to either. Wave
// index 2 fills the bar to 0.53 and sends the marker to x 88; an index outside 0 to 4 empties the
// bar and sends the marker to 0.
void UIMain::RefreshMainWaveUI(int waveIndex, bool inLoop, bool startBoss, bool playAnim)
{
    Show(Comps.mTransWave, !inLoop && !startBoss);
    Show(Comps.mTransReapeat, inLoop);
    SwitchBtnBoss(inLoop, playAnim);
    const WaveStep step = waveIndex >= 0 && waveIndex < int(std::size(WaveSteps)) ? WaveSteps[waveIndex] : WaveStep{0, 0};
    Tweens::Fill(*Comps.mImgWaveRatio, step.Fill, WaveSeconds);
    RectTransform& mark = *Comps.mRectWaveMark;
    Tweens::AnchorMove(mark, {step.MarkX, mark.AnchoredPosition().y}, WaveSeconds);
}

// Shows the share of the fight's time that is left and hides the timer at -1. The share is
// measured against the configured limit plus the player's time bonus, so both have to be summed
// before the bar is set.
void UIMain::RefreshMainBossTimer(int remaining)
{
    const bool shows = remaining != -1;
    Show(Comps.mTransBossTimer, shows);
    if (!shows)
    {
        return;
    }
    int limit = 0;
    if (auto* common = Cfg::Global::TbCommon::Instance())
    {
        limit = common->Data().BossLimitTime;
    }
    Game::FamilyRef<Game::DataMgrStats> stats;
    if (Game::DataMgrStats* family = stats.WithRecord())
    {
        // The stat is held in ten-thousandths, and the integer division drops any remainder. A
        // base of 30 with a stat of 50000 gives a limit of 35, and 14 remaining then sends the bar
        // to 0.4.
        limit += family->GetFinalStatsValue(Cfg::StatsType::BattleTimeLimit).ToInt32() / 10000;
    }
    Slider& slider = *Comps.mSliderBossTimer;
    if (limit <= 0)
    {
        // Nothing to count down against: the bar stays full.
        if (!m_LoggedZeroBossLimit)
        {
            m_LoggedZeroBossLimit = true;
            Log::Warning(Format::Composite("Boss time limit is {0}: the boss timer stays full", {limit}));
        }
        Kill(&slider);
        slider.SetValue(1);
        return;
    }
    if (remaining == limit)
    {
        // The full time marks the start of a fight. The bar jumps there, since a tween would
        // refill it slowly from where it last stood, and one still running would overwrite the
        // value.
        Kill(&slider);
        slider.SetValue(1);
        return;
    }
    Tweens::Value(slider, float(remaining) / float(limit), BossTimerSeconds)->SetEase(Ease::Linear);
}

void UIMain::SwitchBtnBoss(bool show, bool playAnim)
{
    // The tip is hidden on every path, so it does not ride along with a moving button;
    // TryShowBtnBossTips brings it back after the pop.
    Show(Comps.mGroupBtnBossTips, false);
    UIButtonSuper& button = *Comps.mBtnBoss;
    if (!show)
    {
        Show(&button, false);
        return;
    }
    Transform& transform = button.GetTransform();
    RectTransform& rect = *button.GetGameObject().GetRectTransform();
    // A pop still running from an earlier event gives way to the new one.
    KillTransformTweens(button);
    if (playAnim)
    {
        SetScale(transform, BossPopScale);
        rect.SetAnchoredPosition(BossPopFrom);
        SequenceHandle pop = TweenEngine::Current().NewSequence();
        pop->Append(Tweens::Scale(transform, BossBounceScale, BossPopSeconds)->SetEase(Ease::OutBounce));
        pop->Append(Tweens::Scale(transform, 1.0f, BossPopSeconds)->SetEase(Ease::Linear));
        // Join runs the move alongside the scale appended just before it. Both last 0.3 seconds,
        // so the button is at rest when the tip is tried.
        pop->Join(Tweens::AnchorMoveY(rect, BossRestAt.y, BossPopSeconds)
                      ->SetEase(Ease::Linear)
                      .OnComplete([this] { TryShowBtnBossTips(); }));
        // The whole sequence is filed under the transform, where KillTransformTweens finds it on
        // the next call.
        pop->SetTarget(&transform).SetLink(button.GetGameObject());
    }
    else
    {
        SetScale(transform, 1);
        rect.SetAnchoredPosition(BossRestAt);
        Image& image = *Comps.mImgBoss;
        // Stops an earlier endless pulse before another begins. The cast matters because ids are
        // plain addresses, and a base class pointer may differ from the derived one.
        Kill(static_cast<const Graphic*>(&image));
        image.SetColor(Color::White());
        Tweens::ColorTo(image, {0.5f, 0.5f, 0.5f, 1}, BossBlinkSeconds)
            ->SetEase(Ease::Linear)
            .SetLoops(Tween::Endless, LoopType::Yoyo);
    }
    // Hidden and shown again so that the button's own effects restart.
    Show(&button, false);
    Show(&button, true);
}

// Shows the tip only while the stored value is exactly 1. OnBtnBossClicked writes 0, so one tap on
// the boss button retires the tip until 1 is stored again.
void UIMain::TryShowBtnBossTips()
{
    CanvasGroup& tips = *Comps.mGroupBtnBossTips;
    const Game::LocalDataMgr* store = Game::LocalDataMgr::Instance();
    if (store == nullptr || store->GetInt(ShowingBtnBossTips, 0, false) != 1)
    {
        Show(&tips, false);
        return;
    }
    Kill(&tips);
    // Alpha drops to 0 before the node is shown, so the tip does not flash at full strength ahead
    // of its fade.
    tips.SetAlpha(0);
    Tweens::Fade(tips, 1, TipFadeSeconds);
    Show(&tips, true);
}

void UIMain::OnBtnBossClicked()
{
    SwitchBtnBoss(false, false);
    Battle::ChallengeBossEvent::SendEventMessage();
    if (Game::LocalDataMgr* store = Game::LocalDataMgr::Instance())
    {
        store->SetInt(ShowingBtnBossTips, 0, false);
    }
}

// Marks the current main stage when the bomb task includes it: on the wave bar during the waves,
// beside the title during the boss fight. In a loop neither the bar nor the timer shows, and the
// marks keep their last state.
void UIMain::CheckStageScissorsIcon()
{
    const Game::AccountData* data = Record();
    if (data == nullptr || !BoomTaskHolds(data->MainStageId))
    {
        Show(Comps.mTransBossScissors, false);
        Show(Comps.mTransStageScissors, false);
        return;
    }
    if (Shows(Comps.mTransWave))
    {
        Show(Comps.mTransBossScissors, true);
        Show(Comps.mTransStageScissors, false);
    }
    if (!Shows(Comps.mTransBossTimer))
    {
        return;
    }
    Show(Comps.mTransBossScissors, false);
    Show(Comps.mTransStageScissors, true);
}

// For a stage of the bomb task, queues the reward window with one scissors item and refreshes the
// task's badge. The badge is refreshed even when there is no scissors row and so no window.
void UIMain::CheckStagePassScissorsFly(int stageId)
{
    if (!BoomTaskHolds(stageId))
    {
        return;
    }
    const Cfg::Global::CfgProps* scissors = nullptr;
    if (auto* props = Cfg::Global::TbProps::Instance())
    {
        for (const Cfg::Global::CfgProps* row : props->DataList())
        {
            if (row->Type == Cfg::PropsType::Scissors)
            {
                scissors = row;
                break;
            }
        }
    }
    Game::WindowPopupMgr* popups = Game::WindowPopupMgr::Instance();
    if (scissors == nullptr)
    {
        Log::Warning("No scissors prop in the props table: the stage's scissors mark is not shown");
    }
    else if (popups != nullptr)
    {
        popups->PushWindow<UICommGet>({Game::RewardList{{scissors, BigInteger(1)}}, stageId});
    }
    Game::FamilyRef<Game::DataMgrAssignmentBoom> boom;
    if (Game::DataMgrAssignmentBoom* family = boom.WithRecord())
    {
        family->RefAssignmentBoomRedPoint();
    }
}

// --- Bomb-cat head ---

void UIMain::CheckBoomHead(bool isAnim, int stageId)
{
    // Shows how far the player is towards the stage that unlocks the bomb-cat. The saved stage
    // decides whether the head shows at all; stageId only sets how far the animated bar runs. With
    // a required stage of 40, a saved stage of 30 shows the head, 40 allows one last animation,
    // and 41 hides it.
    ItemBoomHeadComps& head = Comps.mItemBoomHeadCompsBoomHead;
    const Game::AccountData* data = Record();
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    const Cfg::Global::CfgSystemUnLock* rule = unlocks ? unlocks->GetCfg(Cfg::SystemUnLockType::CatBomb) : nullptr;
    if (head.mGameObject == nullptr || data == nullptr)
    {
        return;
    }
    Button* button = head.mTransCircleBg->GetGameObject().GetComponent<Button>();
    if (button != nullptr)
    {
        // This method runs again after each passed stage, so the old listener goes before the new
        // one is added; otherwise listeners would pile up. The listener calls back into this
        // method but ignores taps while an animation is playing.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(
            [this]
            {
                const Game::AccountData* record = Record();
                if (record != nullptr && !(_boomHeadSeqAnim && _boomHeadSeqAnim->IsActive()))
                {
                    CheckBoomHead(true, record->MainStageId);
                }
            });
    }
    // Without a rule or with one asking for nothing there is no way to show: no head.
    if (rule == nullptr || rule->NumRequire <= 0)
    {
        if (!m_LoggedNoBoomHeadRule)
        {
            m_LoggedNoBoomHeadRule = true;
            Log::Warning(Format::Composite("The bomb-cat unlock asks for stage {0}: no head shown",
                                           {rule != nullptr ? rule->NumRequire : 0}));
        }
        head.mGameObject->SetActive(false);
        return;
    }
    const int need = rule->NumRequire;
    const int cur = data->MainStageId;
    if (need < cur)
    {
        head.mGameObject->SetActive(false);
        return;
    }
    head.mGameObject->SetActive(true);
    const bool last = need == cur;
    Slider& bar = *head.mSliderProgress;
    if (!isAnim)
    {
        // Without an animation there is nothing left to show at the required stage, so the head
        // hides at once.
        if (last)
        {
            head.mGameObject->SetActive(false);
        }
        const float progress = float(cur) / float(need);
        bar.SetValue(progress);
        Log::Info(Format::Composite(HeadLog, {cur, progress}));
        return;
    }

    RectTransform& barRect = *bar.GetGameObject().GetRectTransform();
    RectTransform* handle = bar.HandleRect();
    GameObject& circle = head.mTransCircleBg->GetGameObject();
    // The size tweens set both axes, so the height is kept and passed along to change the width
    // alone.
    const float h = barRect.SizeDelta().y;
    if (_boomHeadSeqAnim && _boomHeadSeqAnim->IsActive())
    {
        // A sequence cut short does not reach its completion callback, so the handle and the
        // circle are put back here before the new run.
        _boomHeadSeqAnim->Kill();
        Show(handle, false);
        circle.SetActive(true);
    }
    _boomHeadSeqAnim = nullptr;
    barRect.SetSizeDelta({0, h});
    bar.SetValue(0);
    // Stage 30 of a required 40 fills the bar to 0.75.
    const float progress = float(stageId) / float(need);
    Log::Info(Format::Composite(HeadAnimLog, {stageId, need, progress}));

    // The callbacks run later, when a node may be gone, so they hold references to these nodes
    // that are looked up and tested at that moment.
    ObjectRef<GameObject> circleRef(&circle);
    ObjectRef<RectTransform> handleRef(handle);
    ObjectRef<GameObject> headRef(head.mGameObject);
    const auto showHandle = [handleRef](bool show)
    {
        if (RectTransform* node = handleRef.Get())
        {
            node->GetGameObject().SetActive(show);
        }
    };
    SequenceHandle sequence = TweenEngine::Current().NewSequence();
    Tween& grow = Tweens::SizeDelta(barRect, {HeadBarWidth, h}, HeadGrowSeconds)->SetEase(Ease::OutQuad);
    // The circle gives way as the bar begins to open and returns when the sequence completes.
    grow.OnStart(
        [circleRef]
        {
            if (GameObject* node = circleRef.Get())
            {
                node->SetActive(false);
            }
        });
    Tween& fill = Tweens::Value(bar, progress, HeadFillSeconds)->SetEase(Ease::OutQuad);
    // The handle waits until the bar has its full width, because it would have no room to travel
    // before that. The start of the shrink hides it again.
    fill.OnStart([showHandle] { showHandle(true); });
    Tween& shrink = Tweens::SizeDelta(barRect, {0, h}, HeadGrowSeconds)->SetEase(Ease::OutQuad);
    shrink.OnStart([showHandle] { showHandle(false); });
    // The bar opens in 0.1 seconds, fills in 0.5, holds for 2 and closes in 0.1, about 2.7 seconds
    // in all.
    sequence->Append(grow).Append(fill).AppendInterval(HeadHoldSeconds).Append(shrink);
    sequence->OnComplete(
        [this, circleRef, headRef, last]
        {
            if (GameObject* node = circleRef.Get())
            {
                node->SetActive(true);
            }
            _boomHeadSeqAnim = nullptr;
            // The last flag was taken when the animation began: at the required stage the head
            // leaves after this final run.
            if (GameObject* node = headRef.Get(); node != nullptr && last)
            {
                node->SetActive(false);
            }
        });
    // Covers a sequence stopped after the handle appeared but before the shrink could hide it.
    sequence->OnKill([showHandle] { showHandle(false); });
    sequence->SetLink(*head.mGameObject);
    _boomHeadSeqAnim = sequence;
}

// --- Dungeons ---

void UIMain::RefreshGemStageUI(int remaining, int stageId, int waveIndex)
{
    Comps.mTmpStageTime->SetText(Game::TimeHelper::Seconds2ClockTime(remaining));
    Comps.mTmpGemStageTitle->SetText(Format::Composite("{0} {1}", {DungeonName(StageType::Gem), stageId}));
    auto* table = Cfg::Battle::TbGemStage::Instance();
    const Cfg::Battle::CfgGemStage* row = table ? table->GetOrDefault(stageId) : nullptr;
    // Without a row for the stage the total reads 0, so wave 3 shows as 3/0.
    Comps.mTmpGemStageWave->SetText(Format::Composite("{0}/{1}", {waveIndex, row != nullptr ? row->WaveCount() : 0}));
}

void UIMain::RefreshRelicStageUI(int remaining, int stageId, int waveIndex)
{
    Comps.mTmpStageTime->SetText(Game::TimeHelper::Seconds2ClockTime(remaining));
    Comps.mTmpRelicStageTitle->SetText(Format::Composite("{0} {1}", {DungeonName(StageType::Relic), stageId}));
    auto* table = Cfg::Battle::TbRelicStage::Instance();
    // Relic stages share one wave count from the table's single record, so the stage id serves the
    // title alone.
    const int waves = table != nullptr ? table->Data().WaveCount : 0;
    Comps.mTmpRelicStageWave->SetText(Format::Composite("{0}/{1}", {waveIndex, waves}));
}

// Counts the reward up while progress falls from 1 towards 0. Exactly 1 is the starting point: it
// blanks the counter and makes the next count begin there. A negative progress updates no more
// than the title and the clock, and a negative time leaves the clock as it was.
void UIMain::RefrehCoinStageUI(int remaining, int stageId, float progress)
{
    if (remaining >= 0)
    {
        Comps.mTmpStageTime->SetText(Game::TimeHelper::Seconds2ClockTime(remaining));
    }
    Comps.mTmpCoinStageTitle->SetText(Format::Composite("{0} {1}", {DungeonName(StageType::Coin), stageId}));
    if (progress == 1)
    {
        Comps.mTmpCoinStageNum->SetText("");
        lastCoinStageProgress = 1;
        return;
    }
    if (progress < 0)
    {
        return;
    }
    auto* table = Cfg::Battle::TbGoldStage::Instance();
    const Cfg::Battle::CfgGoldStage* row = table ? table->GetOrDefault(stageId) : nullptr;
    if (row == nullptr)
    {
        // No reward to count towards: no number rather than a made-up one.
        if (!m_LoggedNoGoldStage)
        {
            m_LoggedNoGoldStage = true;
            Log::Warning(Format::Composite("No coin stage row {0}: the coin counter is left empty", {stageId}));
        }
        if (coinTween)
        {
            // Pausing keeps the tween's callback from writing a number over the emptied text.
            coinTween->Pause();
        }
        Comps.mTmpCoinStageNum->SetText("");
        lastCoinStageProgress = progress;
        return;
    }
    // Set before the tween runs, because OnCoinStageRatioChange scales this amount at each step.
    cointMax = row->ClearReward.Num;
    auto counter = std::dynamic_pointer_cast<Tweener<float>>(coinTween);
    if (!counter || !counter->IsActive())
    {
        counter = TweenEngine::Current().Value(lastCoinStageProgress, progress, CoinCountSeconds,
                                               [this](float ratio) { OnCoinStageRatioChange(ratio); });
        // Without auto-kill the finished tween stays active, so the next event can give it new
        // values and restart it instead of building another.
        counter->SetEase(Ease::Linear).SetAutoKill(false).SetLink(*Comps.mTmpCoinStageNum);
        coinTween = counter;
    }
    else
    {
        // Counts on from the previous event's target, even if the earlier run had not reached it.
        counter->ChangeValues(lastCoinStageProgress, progress);
        counter->Restart();
    }
    lastCoinStageProgress = progress;
}

// Shows the earned part of the reward. The share becomes a whole number of ten-thousandths because
// the amount is a big integer: a ratio of 0.25 gives 7500, and a reward of 1000 then shows 750.
void UIMain::OnCoinStageRatioChange(float ratio)
{
    // Halves go to the even neighbour, as the default rounding mode does.
    const int n = static_cast<int>(std::nearbyint((1 - ratio) * 10000.0f));
    BigInteger amount = cointMax;
    // Multiplying before dividing keeps small rewards from vanishing: 3 times 5000 over 10000
    // gives 1, while 3 over 10000 would already be 0.
    amount *= n;
    amount /= 10000;
    Comps.mTmpCoinStageNum->SetText(Game::BigIntegerFormatter::AAFormat(amount));
}

// Progress is a health share with two marks besides: -2 with wave index 0 is the start of the
// stage, and -1 carries no health change, so only the clock, the title and a new wave are handled.
void UIMain::RefreshTraitStageUI(int remaining, int waveIndex, float progress)
{
    UIMainComps& c = Comps;
    Slider& hp = *c.mSliderTraitHpBar;
    Slider& delta = *c.mSliderTraitDeltaHpBar;
    Image& mask = *c.mImgTraitMaskBar;
    const auto fillBars = [&hp, &delta]
    {
        Kill(&hp);
        Kill(&delta);
        hp.SetValue(1);
        delta.SetValue(1);
    };
    c.mTmpStageTime->SetText(Game::TimeHelper::Seconds2ClockTime(remaining));
    c.mTmpTraitStageTitle->SetText(DungeonName(StageType::Trait));
    if (waveIndex == 0 && progress == -2)
    {
        lastTraitStageWaveIndex = 0;
        c.mTmpTraitStageWave->SetText("1");
        fillBars();
        mask.SetColor({1, 1, 1, 0});
        // The start marker is no health share: the bars stay full until the first hit.
        return;
    }
    else if (waveIndex != lastTraitStageWaveIndex)
    {
        c.mTmpTraitStageWave->SetText(std::to_string(waveIndex + 1));
        Transform& chest = c.mTransTraitChest->GetTransform();
        // A punch cut short would leave the chest off its normal size and the next one would start
        // from there, so the old tween is killed and the scale set back to 1.
        Kill(&chest);
        SetScale(chest, 1);
        Tweens::PunchScale(chest, {ChestPunch, ChestPunch, ChestPunch}, ChestPunchSeconds, 1, 1);
        Kill(static_cast<const Graphic*>(&mask));
        mask.SetColor(Color::White());
        // The white flash holds for 0.2 seconds and then fades out over another 0.2.
        Tweens::Fade(mask, 0, TraitFlashSeconds)->SetDelay(TraitFlashSeconds).SetEase(Ease::Linear);
        lastTraitStageWaveIndex = waveIndex;
    }
    if (progress == -1)
    {
        return;
    }
    // Progress that is not below the bar's present value is read as a fresh health bar, so both
    // bars jump to full before draining. With the bar at 0.1 and a progress of 0.9, they start
    // from 1 and fall to 0.9.
    if (progress >= hp.Value())
    {
        fillBars();
    }
    Tweens::Value(hp, progress, TraitBarSeconds)->SetEase(Ease::Linear);
    // Waits out the 0.2 seconds the health bar needs, so the lost part stays visible for a moment
    // before the delta bar closes the gap.
    Tweens::Value(delta, progress, TraitBarSeconds)->SetDelay(TraitBarSeconds).SetEase(Ease::Linear);
}

}  // namespace Ostrand::UI
