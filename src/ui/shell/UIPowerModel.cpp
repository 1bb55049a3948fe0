/*
 * Runs the power-saving cover from opening to the slide that leaves it. OnOpen resets the bar, the
 * bomb and the figures and switches eco mode on by event; a repeating tween drives the clock and
 * OnUpdate the dots of the battle line. A press on the handle frees the slider, and the end of the
 * drag either slides it back or starts PlayExit. The last figure's flight closes the window, and
 * OnClose stops the clock and switches eco mode off.
 */
#include "ui/shell/UIPowerModel.h"

#include "ui/shell/BuiltLayout.h"

#include <cstdio>

#include "config/battle/CfgMainStage.h"
#include "core/data/DataMgrCore.h"
#include "core/events/BattleEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/TimeHelper.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Image.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using BuiltLayout::Nest;
using Game::L10nHelper;

namespace
{

constexpr float BgMinWidth = 79;
constexpr float BgSpanWidth = 473;
constexpr float BgHeight = 88;
constexpr double BombSeconds = 0.3;
constexpr double FigureDelay = 0.1;
constexpr double FigureSpinSeconds = 2.0;
constexpr double FigureMoveSeconds = 1.0;

void SendEco(bool enable) { Battle::EcoModeSwitchEvent::SendEventMessage(enable); }

}  // namespace

void UIPowerModel::OnCreate()
{
    Arrange();
    waitTxts = {"", ".", "..", "..."};
    geBulins = {Comps.mTransgebulin1, Comps.mTransgebulin2, Comps.mTransgebulin3};
    for (size_t i = 0; i < geBulins.size(); ++i)
    {
        // Taken after Arrange, which may move the figures to another parent. Each opening puts
        // them back here, since the exit leaves them where they flew.
        geBulinsOrgPos[i] = geBulins[i]->LocalPosition();
    }
    eventGroup.Add<Battle::UpdateStageInfoEvent>([this](Battle::UpdateStageInfoEvent& m) { OnStageInfo(m); });
    Comps.mEventTProgress->OnDown.AddListener([this](PointerEventData& e) { OnBarDown(e); });
    Comps.mEventTProgress->OnEndDragged.AddListener([this](PointerEventData&) { OnBarEndDrag(); });
    Comps.mSliderProgress->OnValueChanged().AddListener([this](float v) { OnBarValue(v); });
    // The bar stays locked until OnBarDown sees a press on the handle.
    Comps.mSliderProgress->SetInteractable(false);
}

// A layout built from the holder lays every control out flat (the battery picture, its first
// binding, is the root); give it a dark cover, the texts on
// top and the bar at the bottom, with the handle on the bar's track and the press listener on the
// bar itself, so that a drag reaches both. A layout file brings its own tree.
void UIPowerModel::Arrange()
{
    UIPowerModelComps& c = Comps;
    // A slider directly under the panel marks a flat layout. Nesting it below removes that sign.
    if (c.mSliderProgress->GetTransform().Parent() != &Panel()->GetTransform())
    {
        return;
    }
    GameObject& panel = *Panel();
    panel.GetOrAddComponent<Image>().SetColor({0, 0, 0, 0.92f});
    Nest(*c.mTransroot, panel.GetTransform(), {0, 0}, {1, 1});
    Nest(*c.mTmpbattery, *c.mTransroot, {0.16f, 0.9f}, {0.3f, 0.95f});
    Nest(*c.mTmptime, *c.mTransroot, {0.2f, 0.7f}, {0.8f, 0.8f});
    Nest(*c.mTmplv, *c.mTransroot, {0.2f, 0.62f}, {0.8f, 0.68f});
    Nest(*c.mTmpbattle, *c.mTransroot, {0.2f, 0.55f}, {0.8f, 0.6f});
    Nest(*c.mTransbombPic, *c.mTransroot, {0.4f, 0.3f}, {0.6f, 0.42f});
    Nest(*c.mTransgebulin1, *c.mTransroot, {0.3f, 0.3f}, {0.36f, 0.34f});
    Nest(*c.mTransgebulin2, *c.mTransroot, {0.47f, 0.3f}, {0.53f, 0.34f});
    Nest(*c.mTransgebulin3, *c.mTransroot, {0.64f, 0.3f}, {0.7f, 0.34f});
    for (Text* text : {c.mTmpbattery, c.mTmptime, c.mTmplv, c.mTmpbattle})
    {
        text->SetRaycastTarget(false);
    }

    Slider& slider = *c.mSliderProgress;
    Nest(slider, *c.mTransroot, {0.1f, 0.1f}, {0.9f, 0.15f});
    // Both horizontal anchors sit on the right edge, so the width set in OnBarValue is the real
    // width. The pivot on the right keeps that edge still while the track shrinks towards it.
    Nest(*c.mTransSliderBgImg, slider, {1, 0}, {1, 1});
    c.mTransSliderBgImg->SetPivot({1, 0.5f});
    Nest(*c.mTransSliderHandle, slider, {0, 0}, {0, 1});
    c.mTransSliderHandle->SetSizeDelta({120, 0});
    slider.SetHandleRect(c.mTransSliderHandle);
    Nest(*c.mTransWeapon, *c.mTransSliderHandle, {0, 0}, {1, 1});
    // The listener hears the presses and drags the bar takes.
    c.mEventTProgress->GetGameObject().SetActive(false);
    // Arrange must run before OnCreate adds its listeners: they have to land on this replacement,
    // not on the node just switched off.
    c.mEventTProgress = &EventTriggerListener::Get(slider.GetGameObject());
}

void UIPowerModel::OnOpen()
{
    // An earlier clock would otherwise tick on beside the new one if the window opens again
    // without a close.
    if (timeTween)
    {
        timeTween->Kill();
    }
    // The first tick comes after a second, so RefreshTime is also called directly below.
    timeTween = TweenEngine::Current().DelayedCall(1.0, [this] { RefreshTime(); }, true);
    timeTween->SetLoops(-1);

    Slider& slider = *Comps.mSliderProgress;
    // A slide back still running would go on moving the bar after the reset.
    TweenEngine::Current().Kill(TweenId(&slider));
    slider.SetValue(0);
    // Called directly so that the weapon and the track are right even if the slider already stood
    // at 0 and reports no change.
    OnBarValue(0);
    slider.SetInteractable(false);
    slider.GetGameObject().SetActive(true);
    TweenEngine::Current().Kill(TweenId(static_cast<Transform*>(Comps.mTransbombPic)));
    Comps.mTransbombPic->SetLocalScale({0, 0, 0});
    // The flights must stop before the positions are restored, or they would pull the figures away
    // again.
    KillFigureTweens();
    for (size_t i = 0; i < geBulins.size(); ++i)
    {
        geBulins[i]->SetLocalPosition(geBulinsOrgPos[i]);
        geBulins[i]->SetLocalEulerAngles({0, 0, 0});
    }

    RefreshTime();
    if (Game::DataMgrCore* data = Game::DataMgrCore::Instance(); data && data->Data())
    {
        RefreshMainStageTitle(data->Data()->MainStageId);
    }
    SendEco(true);
}

void UIPowerModel::OnUpdate()
{
    txtRefTime += static_cast<float>(Time::DeltaTime());
    if (txtRefTime < TxtRefSeconds)
    {
        return;
    }
    // The line steps through no dots, one, two and three, then starts over: four steps of at least
    // 0.3 seconds, about 1.2 seconds a round.
    Comps.mTmpbattle->SetText(L10nHelper::GetLanguage(BattleTextId) + waitTxts[static_cast<size_t>(waitIndex % 4)]);
    ++waitIndex;
    txtRefTime = 0;
}

// Destroyed with its stack at the end of a run, without a close: its endless clock calls back into it.
UIPowerModel::~UIPowerModel()
{
    if (timeTween)
    {
        timeTween->Kill();
    }
}

void UIPowerModel::OnClose()
{
    if (timeTween)
    {
        timeTween->Kill();
        // Cleared so that the destructor does not kill the same clock again.
        timeTween.reset();
    }
    // The flights' callbacks use this object and close the window, so none may outlast the close.
    KillFigureTweens();
    SendEco(false);
}

// Eco mode follows visibility: hiding the cover brings the battle back to normal although the
// window is still open.
void UIPowerModel::OnSetVisible(bool visible) { SendEco(visible); }

void UIPowerModel::RefreshTime()
{
    const Game::DateTime now = Game::TimeHelper::DateTimeNowCn();
    char text[8];
    // Five characters and the terminator fit the buffer, as in "09:05".
    std::snprintf(text, sizeof text, "%02d:%02d", now.Hour(), now.Minute());
    Comps.mTmptime->SetText(text);
}

void UIPowerModel::RefreshMainStageTitle(int stageId)
{
    auto* table = Cfg::Battle::TbMainStage::Instance();
    const Cfg::Battle::CfgMainStage* stage = table ? table->GetOrDefault(stageId) : nullptr;
    // With no table or an unknown stage the previous title stays.
    if (stage == nullptr)
    {
        return;
    }
    // Chapter 3, level 12 reads as the difficulty's text followed by "3-12".
    Comps.mTmplv->SetText(L10nHelper::ToLaunguageTxt(static_cast<int>(stage->StageDegree)) + " " +
                          std::to_string(stage->Chapter) + "-" + std::to_string(stage->Level));
}

void UIPowerModel::OnStageInfo(Battle::UpdateStageInfoEvent& message)
{
    // Other stage types send this event too; the title shows the main stage alone.
    if (message.StageType == Cfg::StageType::Main)
    {
        RefreshMainStageTitle(message.CurrentStageId);
    }
}

void UIPowerModel::OnBarDown(PointerEventData& eventData)
{
    // Only a press on the handle takes the bar; elsewhere it cannot move.
    if (Comps.mTransSliderHandle->ContainsScreenPoint(eventData.Position, eventData.PressEventCamera()))
    {
        Comps.mSliderProgress->SetInteractable(true);
    }
}

void UIPowerModel::OnBarEndDrag()
{
    Slider& slider = *Comps.mSliderProgress;
    slider.SetInteractable(false);
    // Only the full end counts: letting go at 0.95 slides the bar back to 0.
    if (slider.Value() >= 1.0f)
    {
        PlayExit();
        return;
    }
    Tweens::Value(slider, 0, BackSeconds);
}

void UIPowerModel::OnBarValue(float value)
{
    // At 0 the weapon is level and the track 552 wide; at 0.5 they are at -45 degrees and 315.5;
    // at 1, -90 degrees and 79.
    Comps.mTransWeapon->SetLocalEulerAngles({0, 0, -90.0f * value});
    Comps.mTransSliderBgImg->SetSizeDelta({(1 - value) * BgSpanWidth + BgMinWidth, BgHeight});
}

void UIPowerModel::PlayExit()
{
    Comps.mSliderProgress->GetGameObject().SetActive(false);
    Transform& bomb = *Comps.mTransbombPic;
    bomb.SetLocalScale({0, 0, 0});
    // The node may be gone when the tween completes, so the callback goes through a reference it
    // can test.
    ObjectRef<Transform> bombRef(&bomb);
    Tweens::Scale(bomb, 1.0f, BombSeconds)
        ->SetEase(Ease::OutBack)
        .OnComplete(
            [bombRef]
            {
                if (Transform* b = bombRef.Get())
                {
                    b->SetLocalScale({0, 0, 0});
                }
            });
    for (size_t i = 0; i < geBulins.size(); ++i)
    {
        Transform& figure = *geBulins[i];
        // The spin repeats without end and shares the flight's delay. A turn takes two seconds and
        // the flight one, so it is stopped after about half a turn.
        auto spin = Tweens::LocalRotate(figure, 359, FigureSpinSeconds, RotateMode::Beyond360);
        spin->SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart).SetDelay(FigureDelay);
        spins[i] = spin;
        // All three flights have the same delay and length, so the last one's end, about 1.1
        // seconds after the start, stands for all and closes the window.
        const bool last = i + 1 == geBulins.size();
        Tweens::LocalMove(figure, geBulinsFlyPos[i], FigureMoveSeconds)
            ->SetEase(Ease::Linear)
            .SetDelay(FigureDelay)
            .OnComplete(
                [this, i, last]
                {
                    if (spins[i])
                    {
                        spins[i]->Kill();
                        spins[i].reset();
                    }
                    if (last)
                    {
                        UniWindowHelper::CloseWindow<UIPowerModel>();
                    }
                });
    }
}

void UIPowerModel::KillFigureTweens()
{
    for (size_t i = 0; i < geBulins.size(); ++i)
    {
        if (geBulins[i] != nullptr)
        {
            // The id is made from the Transform pointer, the type PlayExit started these tweens
            // on.
            TweenEngine::Current().Kill(TweenId(static_cast<Transform*>(geBulins[i])));
        }
        spins[i].reset();
    }
}

}  // namespace Ostrand::UI
