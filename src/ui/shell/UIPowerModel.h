/*
 * Holds the controls, timings and running state of the power-saving cover. The controls are bound
 * through Visit, and Arrange may then move them and replace the press listener. The figures'
 * pointers, start positions, flight targets and spin handles are parallel arrays joined by index.
 * The clock tween and the event listeners call back into the window, which is why it cannot be
 * copied and has its own destructor.
 */
#pragma once

// The power-saving cover: while it shows, the battle runs at its low logic rate with its camera off.
// It shows a clock, the main stage and a battle line, and is left by sliding the bar to its end.

#include <array>
#include <string>

#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/Vector.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventTriggerListener.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::Battle
{
struct UpdateStageInfoEvent;
}

namespace Ostrand::UI
{

struct UIPowerModelComps
{
    // Stays first in Visit: a layout built from the holder takes the first binding as its root.
    Platform::RectTransform* mTransbatteryImg = nullptr;
    Platform::Text* mTmpbattery = nullptr;
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Text* mTmpbattle = nullptr;
    Platform::Text* mTmplv = nullptr;
    Platform::Text* mTmptime = nullptr;
    Platform::RectTransform* mTransbombPic = nullptr;
    Platform::RectTransform* mTransWeapon = nullptr;
    Platform::RectTransform* mTransgebulin1 = nullptr;
    Platform::RectTransform* mTransgebulin2 = nullptr;
    Platform::RectTransform* mTransgebulin3 = nullptr;
    // In a flat layout Arrange points this at the slider's own listener, so read it only after
    // that.
    Platform::EventTriggerListener* mEventTProgress = nullptr;
    Platform::Slider* mSliderProgress = nullptr;
    Platform::RectTransform* mTransSliderBgImg = nullptr;
    Platform::RectTransform* mTransSliderHandle = nullptr;

    // Each control is offered under its field's name; a new field needs a line here, or visitors
    // pass it by.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransbatteryImg", mTransbatteryImg);
        v.Field("mTmpbattery", mTmpbattery);
        v.Field("mTransroot", mTransroot);
        v.Field("mTmpbattle", mTmpbattle);
        v.Field("mTmplv", mTmplv);
        v.Field("mTmptime", mTmptime);
        v.Field("mTransbombPic", mTransbombPic);
        v.Field("mTransWeapon", mTransWeapon);
        v.Field("mTransgebulin1", mTransgebulin1);
        v.Field("mTransgebulin2", mTransgebulin2);
        v.Field("mTransgebulin3", mTransgebulin3);
        v.Field("mEventTProgress", mEventTProgress);
        v.Field("mSliderProgress", mSliderProgress);
        v.Field("mTransSliderBgImg", mTransSliderBgImg);
        v.Field("mTransSliderHandle", mTransSliderHandle);
    }
};

class UIPowerModel final : public Platform::UIWindowOf<UIPowerModelComps>
{
public:
    OSTRAND_WINDOW_ROW(UIPowerModel)
    UIPowerModel() = default;
    UIPowerModel(const UIPowerModel&) = delete;
    UIPowerModel& operator=(const UIPowerModel&) = delete;
    ~UIPowerModel() override;

    // Looked up again at each step of the dots, so the line is not tied to the text found at
    // opening.
    static constexpr int BattleTextId = 595001;
    // Shortest time between two steps of the dots.
    static constexpr float TxtRefSeconds = 0.3f;
    // Time the bar takes to slide back when let go too early.
    static constexpr double BackSeconds = 0.1;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnUpdate() override;
    void OnClose() override;
    void OnSetVisible(bool visible) override;

private:
    void Arrange();
    void RefreshTime();
    void RefreshMainStageTitle(int stageId);
    void OnStageInfo(Battle::UpdateStageInfoEvent& message);
    void OnBarDown(Platform::PointerEventData& eventData);
    void OnBarEndDrag();
    void OnBarValue(float value);
    void PlayExit();
    void KillFigureTweens();

    std::array<std::string, 4> waitTxts;
    // Counts on across openings; its remainder by four picks the dots.
    int waitIndex = 0;
    // Seconds since the last step, set to zero at each one without carrying the rest over.
    float txtRefTime = 0;
    std::array<Platform::RectTransform*, 3> geBulins{};
    std::array<Platform::Vector3, 3> geBulinsOrgPos{};
    // Local positions the figures fly to, in the order of geBulins.
    static constexpr std::array<Platform::Vector3, 3> geBulinsFlyPos = {
        Platform::Vector3{503, 227, 0}, Platform::Vector3{-215, 794, 0}, Platform::Vector3{-432, 179, 0}};
    // Kept because these tweens loop without end: each figure's flight kills its own spin on
    // landing.
    std::array<Platform::TweenHandle, 3> spins;
    // Also endless; killed on close, or by the destructor when no close came.
    Platform::TweenHandle timeTween;
    // Filled once in OnCreate, so reopening does not add a second listener.
    Platform::ListenerGroup eventGroup;
};

}  // namespace Ostrand::UI
