#pragma once

#include <functional>

#include "platform/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Cfg::Global
{
struct CfgProps;
}

namespace Ostrand::UI
{

// The flying chest inside a host window. The chest is the widget's own node (its picture): a flight
// zigzags it between the corners (210, -120) and (-210, 40) for a number of legs, then sends it off
// to the left and hides it.
struct ItemFlyChestComps
{
    static constexpr const char* MarketChestIcon = "Assets/Res/Textures/UI/Common/icon_AD_CoinChes.png";
    static constexpr const char* MovingLog = "正在移动中";
    static constexpr const char* FlightDoneLog = "反复移动完成";
    static constexpr float RightX = 210;
    static constexpr float LeftX = -210;
    static constexpr float LowY = -120;
    static constexpr float HighY = 40;
    static constexpr double ExitSeconds = 1;

    Platform::Image* mImgChest = nullptr;
    Platform::Text* mTmpNum = nullptr;
    Platform::RectTransform* mTransEffect = nullptr;  // plays on its own

    // Run when a flight ends without a press; the host sets it (or leaves it empty).
    std::function<void()> completeAction;
    Platform::TweenHandle tweenerCore;
    Platform::TweenHandle moveY;
    double moveTime = 0;

    void InitData(const Cfg::Global::CfgProps& props);
    void InitMarketChestIcon();
    // The main screen's flight and the market's, with their leg time and leg count.
    void Move();
    void MoveMarket();
    // Ends any flight and hides the chest.
    void StopMove();
    // Ends the flight where the chest is, without its completion action.
    void Kill();
    void SetCompleteAction(std::function<void()> action) { completeAction = std::move(action); }

    bool IsFlying() const { return tweenerCore != nullptr; }

    template <class V>
    void Visit(V& v)
    {
        v.Field("mImgChest", mImgChest);
        v.Field("mTmpNum", mTmpNum);
        v.Field("mTransEffect", mTransEffect);
    }

private:
    void Fly(double legTime, int legCount);
    void MoveVertical();
    void Exit();

    int legsLeft = 0;
};

}  // namespace Ostrand::UI
