/*
 * Keeps the playback speed of everything animated below one object in step with the battle.
 * SetViewSpeed is reached in two ways: enabling the object reads the factor the battle holds, and
 * a speed change event brings the new one. The listener added in Start stays registered until
 * OnDestroy.
 */
#include "battle/BattleSpeedUp.h"

#include "battle/BattleMgr.h"
#include "config/global/CfgCommon.h"
#include "core/events/BattleEvents.h"
#include "core/util/DelayShowOrHide.h"
#include "platform/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/render/ClipAnimation.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/tween/TweenAnimation.h"

using namespace Ostrand;

void BattleSpeedUp::Start()
{
    m_Listeners.Add<Battle::BattleSpeedChangeEvent>(
        [this](Battle::BattleSpeedChangeEvent& e)
        {
            // Without a battle the message is ignored, so the views keep the speed they last got.
            if (Battle::BattleMgr::Instance() == nullptr)
            {
                return;
            }
            const auto* common = Cfg::Global::TbCommon::Instance();
            // Switching the speed-up off, or having no common config, gives the normal speed of 1.
            SetViewSpeed(e.IsSpeedUp && common != nullptr ? common->Data().SpeedUpRatio : 1.0f);
        });
}

void BattleSpeedUp::ChangeViewSpeed()
{
    const Battle::BattleMgr* battle = Battle::BattleMgr::Instance();
    if (battle == nullptr)
    {
        return;
    }
    SetViewSpeed(battle->LogicTimeScale);
}

void BattleSpeedUp::SetViewSpeed(float s)
{
    // Inactive children get the factor too, so a part switched on later already plays at the right
    // speed.
    const Platform::GameObject& go = GetGameObject();
    for (auto* clip : go.GetComponentsInChildren<Platform::ClipAnimation>(true))
    {
        clip->Speed = s;
    }
    for (auto* animator : go.GetComponentsInChildren<Platform::Animator>(true))
    {
        animator->Speed = s;
    }
    for (auto* particles : go.GetComponentsInChildren<Platform::ParticleSystem>(true))
    {
        particles->SimulationSpeed = s;
    }
    for (auto* tween : go.GetComponentsInChildren<Platform::TweenAnimation>(true))
    {
        tween->SetTimeScale(s);
    }
    for (auto* delay : go.GetComponentsInChildren<Game::DelayShowOrHide>(true))
    {
        delay->ApplyTimeScale(s);
    }
    for (auto* skeleton : go.GetComponentsInChildren<Platform::SkeletonComponent>(true))
    {
        skeleton->SetTimeScale(s);
    }
}
