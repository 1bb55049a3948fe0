#pragma once

// The loading screen of the start-up: a bar the start-up states drive, an upper tip with cycling
// dots and a lower tip.

#include <array>
#include <string>

#include "platform/EventBus.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::Game
{
struct UILoadingUpdateTipsEvent;
}

namespace Ostrand::UI
{

struct UILoadingComps
{
    Platform::Slider* mSliderProgress = nullptr;
    Platform::Text* mTxtUpTips = nullptr;
    Platform::Text* mTxtDownTips = nullptr;
    Platform::Text* mTxtOpenId = nullptr;
    Platform::Text* mTxtVer = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mSliderProgress", mSliderProgress);
        v.Field("mTxtUpTips", mTxtUpTips);
        v.Field("mTxtDownTips", mTxtDownTips);
        v.Field("mTxtOpenId", mTxtOpenId);
        v.Field("mTxtVer", mTxtVer);
    }
};

// User data: start value, end value, seconds (-1: 120), optional upper and lower tip text ids.
class UILoading final : public Platform::UIWindowOf<UILoadingComps>
{
public:
    OSTRAND_WINDOW_ROW(UILoading)

    static constexpr float DefaultSeconds = 120.0f;
    static constexpr double DotsSeconds = 3.0;

    float Progress() const { return Comps.mSliderProgress != nullptr ? Comps.mSliderProgress->Value() : 0.0f; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void OnUpdateTips(Game::UILoadingUpdateTipsEvent& message);
    void RefreshTopTipsAnim(int id);
    void StopDots();

    Platform::ListenerGroup eventGroup;
    Platform::TweenHandle sliderTween;
    Platform::TweenHandle waitingTween;
    std::string upTipsText;
    static constexpr std::array<const char*, 3> dots = {".", "..", "..."};
};

}  // namespace Ostrand::UI
