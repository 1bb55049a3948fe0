/*
 * Flies the chest picture in a zigzag by running two tweens side by side, one across and one up or
 * down. The horizontal tween sets the pace: each finished crossing counts down the legs and may
 * start the next vertical tween, and its completion runs the exit. Its handle doubles as the
 * flying flag, so the chest no longer counts as flying during the exit slide. Ending a flight goes
 * through Kill, which also drops the completion action, so a host sets that action anew for each
 * flight.
 */
#include "ui/shell/ItemFlyChestComps.h"

#include <cmath>

#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "core/assets/SpriteLoadHelper.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/tween/Tweens.h"

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

const Cfg::Global::CfgCommon* Common()
{
    auto* table = Cfg::Global::TbCommon::Instance();
    return table ? &table->Data() : nullptr;
}

}  // namespace

void ItemFlyChestComps::InitData(const Cfg::Global::CfgProps& props)
{
    if (mImgChest != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*mImgChest, props.Icon, false);
    }
}

void ItemFlyChestComps::InitMarketChestIcon()
{
    if (mImgChest != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*mImgChest, MarketChestIcon, false);
    }
}

void ItemFlyChestComps::Move()
{
    const auto* common = Common();
    Fly(common ? common->FlyChestMoveTime : 0, common ? common->FlyChestMoveCount : 0);
}

void ItemFlyChestComps::MoveMarket()
{
    const auto* common = Common();
    Fly(common ? common->MarketFlyChestMoveTime : 0, common ? common->MarketFlyChestMoveCount : 0);
}

void ItemFlyChestComps::Fly(double legTime, int legCount)
{
    if (mImgChest == nullptr)
    {
        return;
    }
    if (IsFlying())
    {
        Log::Info(MovingLog);
        return;
    }
    Transform& chest = mImgChest->GetTransform();
    chest.GetGameObject().SetActive(true);
    chest.SetLocalPosition({RightX, LowY, 0});
    moveTime = legTime;
    // A count of 0, as when the common table is absent, still flies one leg, and the loop count
    // and the countdown start out equal.
    legsLeft = std::max(legCount, 1);
    // Each repetition reverses the crossing; the vertical leg follows every one but the last,
    // which the exit follows.
    tweenerCore = Tweens::LocalMoveX(chest, LeftX, legTime);
    tweenerCore->SetEase(Ease::Linear)
        .SetLoops(legsLeft, LoopType::Yoyo)
        .OnStepComplete(
            [this]
            {
                // With 3 legs the countdown gives 2, 1 and 0, so vertical tweens start at the
                // launch and after the first two crossings.
                if (--legsLeft > 0)
                {
                    MoveVertical();
                }
            })
        .OnComplete([this] { Exit(); });
    MoveVertical();
}

void ItemFlyChestComps::MoveVertical()
{
    if (moveY)
    {
        moveY->Kill();
    }
    Transform& chest = mImgChest->GetTransform();
    // The tolerance of 3 covers a vertical tween that has not quite landed: at y -118 the distance
    // from -120 is 2, so the chest goes up to 40, while from 40 the distance is 160 and it goes
    // down.
    const float to = std::abs(chest.LocalPosition().y - LowY) <= 3 ? HighY : LowY;
    moveY = Tweens::LocalMoveY(chest, to, moveTime);
    moveY->SetEase(Ease::Linear);
}

void ItemFlyChestComps::Exit()
{
    // The last vertical leg ends with the crossing; its final step may still be due this frame.
    if (moveY)
    {
        moveY->Complete();
    }
    // Has to run before Kill, which would clear the action unrun.
    if (completeAction)
    {
        completeAction();
    }
    Log::Info(FlightDoneLog);
    Kill();
    if (mImgChest == nullptr)
    {
        return;
    }
    // The host may go away during the slide, so the callback checks a reference to the node and
    // does not use this.
    ObjectRef<GameObject> chest(&mImgChest->GetGameObject());
    Tweens::LocalMoveX(mImgChest->GetTransform(), -float(Screen::Width()), ExitSeconds)
        ->OnComplete(
            [chest]
            {
                if (GameObject* node = chest.Get())
                {
                    node->SetActive(false);
                }
            });
}

void ItemFlyChestComps::StopMove()
{
    Kill();
    if (mImgChest != nullptr)
    {
        // The exit's tween too, so it does not move a hidden chest that flies again later.
        TweenEngine::Current().Kill(TweenId(&mImgChest->GetTransform()));
        mImgChest->GetGameObject().SetActive(false);
    }
}

void ItemFlyChestComps::Kill()
{
    completeAction = nullptr;
    for (TweenHandle* tween : {&tweenerCore, &moveY})
    {
        if (*tween)
        {
            (*tween)->Kill();
            tween->reset();
        }
    }
}

}  // namespace Ostrand::UI
