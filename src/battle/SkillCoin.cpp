/*
 * Runs a swarm of steering coins: OnFire launches one, OnUpdate steps those in flight, and the
 * coins call back into the skill for speed, turning, target and hit. SetTarget books damage in
 * advance and OnHit deals it, then ends the coin through FireEffectOver, which takes it from
 * MagicBullets to m_SpentCoins for reuse. The start of a cut scene puts the whole swarm in the
 * Following state. TotalCount is shared by the coin skills, so a change to the size of
 * MagicBullets must be matched there.
 */
#include "battle/SkillCoin.h"

#include <algorithm>
#include <cmath>

#include "battle/IBattleHelper.h"
#include "battle/Unit.h"
#include "config/battle/CfgSkill.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/global/CfgCommon.h"
#include "core/events/BattleEvents.h"
#include "platform/BlockPool.h"
#include "platform/Random.h"

namespace Ostrand::Battle
{

using Platform::Vector2;
using Platform::Vector3;

int SkillMagicCoin::TotalCount = 0;

int SkillMagicCoin::Param(std::size_t i) const
{
    return i < Cfg->ExtraParams.size() ? Cfg->ExtraParams[i] : 0;
}

bool SkillMagicCoin::Owns(const MagicBullet& magicBullet) const
{
    return std::any_of(MagicBullets.begin(), MagicBullets.end(),
                       [&magicBullet](const std::shared_ptr<MagicBullet>& coin) { return coin.get() == &magicBullet; });
}

void SkillMagicCoin::OnDeInit()
{
    // The coins are dropped with the skill; emptying the list keeps a second de-initialisation from
    // counting them off again.
    TotalCount -= static_cast<int>(MagicBullets.size());
    MagicBullets.clear();
    m_SpentCoins.clear();
    m_Listeners.RemoveAll();
}

void SkillMagicCoin::OnStart()
{
    isCuttingScene = Helper->NeedCutScene();
    // OnStart may run again while the listener is still in place; a second one would handle each
    // switch twice.
    if (!m_Listeners.IsRegistered<LeaderCutSceneSwitchEvent>())
    {
        m_Listeners.Add<LeaderCutSceneSwitchEvent>([this](LeaderCutSceneSwitchEvent& message) { OnHandleMsg(message); });
    }
}

void SkillMagicCoin::OnHandleMsg(LeaderCutSceneSwitchEvent& message)
{
    isCuttingScene = message.CuttingScene;
    // The end of a cut scene only clears the flag; coins go back to Normal one by one through
    // OnGapOver.
    if (!isCuttingScene)
    {
        return;
    }
    for (const std::shared_ptr<MagicBullet>& coin : MagicBullets)
    {
        coin->SwitchState(MagicBulletState::Following);
    }
}

void SkillMagicCoin::OnFire()
{
    Unit* leader = Leader();
    if (leader == nullptr)
    {
        return;
    }
    std::shared_ptr<MagicBullet> coin;
    for (std::size_t i = m_SpentCoins.size(); i-- > 0;)
    {
        // A count of 1 means that nobody but this list holds the coin, so resetting it cannot
        // disturb a step that is still using it.
        if (m_SpentCoins[i].use_count() == 1)
        {
            coin = std::move(m_SpentCoins[i]);
            // Order in this list does not matter, so the last entry fills the gap instead of the
            // rest being shifted.
            m_SpentCoins[i] = std::move(m_SpentCoins.back());
            m_SpentCoins.pop_back();
            *coin = MagicBullet();
            break;
        }
    }
    if (!coin)
    {
        coin = std::allocate_shared<MagicBullet>(Platform::PoolAllocator<MagicBullet>());
    }
    const Vector2 position{leader->PosX() + static_cast<float>(Param(0)),
                           static_cast<float>(leader->PosY) + static_cast<float>(Param(1))};
    const float dx = Helper->LogicRandom().Range(-10.0f, 10.0f);
    coin->Init(this, position, Vector3{dx, static_cast<float>(Param(3)), 0.0f});
    coin->SwitchState(isCuttingScene ? MagicBulletState::Following : MagicBulletState::Normal);
    MagicBullets.push_back(std::move(coin));
    ++TotalCount;
}

void SkillMagicCoin::OnFireEffectOver(void* fireItem)
{
    auto it = std::find_if(MagicBullets.begin(), MagicBullets.end(),
                           [fireItem](const std::shared_ptr<MagicBullet>& coin) { return coin.get() == fireItem; });
    // A pointer no longer listed is ignored, which keeps TotalCount from dropping twice for one
    // coin.
    if (it == MagicBullets.end())
    {
        return;
    }
    std::shared_ptr<MagicBullet> ended = std::move(*it);
    MagicBullets.erase(it);
    --TotalCount;
    m_SpentCoins.push_back(std::move(ended));
}

void SkillMagicCoin::OnCdOver()
{
    // Coins still flying keep the skill started (and running) past its cool-down.
    if (MagicBullets.empty())
    {
        SetIsStarted(false);
    }
}

void SkillMagicCoin::OnOver() { m_Listeners.RemoveAll(); }

void SkillMagicCoin::OnUpdate(float deltaTime)
{
    // Last to first: a coin that hits leaves the list during its own step.
    for (std::size_t i = MagicBullets.size(); i-- > 0;)
    {
        // If one step shortens the list by several coins, the index may lie past the end.
        if (i >= MagicBullets.size())
        {
            continue;
        }
        // This copy keeps the coin alive through its step, and its extra count stops OnFire from
        // reusing the coin meanwhile.
        std::shared_ptr<MagicBullet> coin = MagicBullets[i];
        coin->Update(deltaTime);
    }
    // The limit is on the shared total, but the skill that notices it ends just its own coins: at
    // a total of 51, a skill holding 20 ends those 20 and leaves 31.
    if (TotalCount > MaxCoins)
    {
        // Ending a coin erases it from MagicBullets, so the loop walks a copy.
        m_Ending.assign(MagicBullets.begin(), MagicBullets.end());
        for (const std::shared_ptr<MagicBullet>& coin : m_Ending)
        {
            FireEffectOver(coin.get());
        }
        // These references must go before the check below, which passes over coins with a count
        // above 1.
        m_Ending.clear();
    }
    // An ended coin may still have picked a target in the rest of its step: kept coins hold none.
    for (const std::shared_ptr<MagicBullet>& spent : m_SpentCoins)
    {
        if (spent.use_count() == 1 && spent->Target)
        {
            spent->Target.reset();
        }
    }
}

void SkillMagicCoin::RebaseRoad(int deltaPosX)
{
    for (const std::shared_ptr<MagicBullet>& coin : MagicBullets)
    {
        coin->RebaseRoad(deltaPosX);
    }
}

void SkillMagicCoin::OnSwitchState(MagicBullet& magicBullet)
{
    // Only a coin's view reacts (its trail is cleared); headless coins have none.
    if (View)
    {
        View->OnSwitState(&magicBullet);
    }
}

float SkillMagicCoin::GetSpeed(MagicBulletState state)
{
    switch (state)
    {
        case MagicBulletState::Attack:
            return static_cast<float>(Param(5));
        case MagicBulletState::Following:
        {
            const auto* common = Cfg::Global::TbCommon::Instance();
            const int run = common != nullptr ? common->Data().CutSceneSpeed : 0;
            return static_cast<float>(run + Helper->LogicRandom().Range(100, 200));
        }
        case MagicBulletState::Normal:
        default:
            return static_cast<float>(Param(4));
    }
}

float SkillMagicCoin::GetGapTime(MagicBulletState state)
{
    // This draw is made even for Following, where it is discarded. LogicRandom is shared, so
    // dropping the draw would shift later results.
    const float gap = Helper->LogicRandom().Range(0.2f, 0.4f);
    if (state == MagicBulletState::Following)
    {
        return Helper->LogicRandom().Range(0.5f, 0.8f);
    }
    return gap;
}

void SkillMagicCoin::OnGapOver(MagicBullet& magicBullet)
{
    if (!isCuttingScene)
    {
        magicBullet.SwitchState(MagicBulletState::Normal);
    }
}

float SkillMagicCoin::GetRotateSpeed(MagicBulletState oldState, MagicBulletState newState)
{
    // Drawn in every case, as in GetGapTime, even where the value is not used.
    const int turn = Helper->LogicRandom().Range(400, 700);
    if (newState != MagicBulletState::Following)
    {
        return static_cast<float>(turn);
    }
    if (oldState == MagicBulletState::Following)
    {
        return static_cast<float>(Helper->LogicRandom().Range(100, 300));
    }
    return 500.0f;
}

std::optional<Vector3> SkillMagicCoin::GetRotateCenter(MagicBullet& magicBullet)
{
    if (magicBullet.Target)
    {
        const Vector2 pos = magicBullet.Target->Pos();
        return Vector3{pos.x, pos.y, 0.0f};
    }
    Unit* leader = Leader();
    if (leader == nullptr)
    {
        // Nobody to circle: the coin keeps its course.
        return magicBullet.Position;
    }
    // Param(3) is also the upward part of the launch direction in OnFire, so changing it alters
    // both.
    return Vector3{leader->PosX() + static_cast<float>(Param(2)),
                   static_cast<float>(leader->PosY) + static_cast<float>(Param(3)), 0.0f};
}

std::shared_ptr<Unit> SkillMagicCoin::SetTarget(MagicBullet& magicBullet)
{
    // A coin that ended earlier in this step locks onto nobody: its damage would never land.
    if (Leader() == nullptr || !Owns(magicBullet))
    {
        return nullptr;
    }
    const std::vector<Unit*>& targets = GetTargets(SearchTargetType::NoPreDeadEnemy);
    if (targets.empty())
    {
        return nullptr;
    }
    Unit* target = targets.front();
    const Damage damage = GetDamage(target);
    // Booked before the coin arrives, so that later NoPreDeadEnemy searches can pass over an enemy
    // already due to die.
    Helper->DoUnitDeltaPreHp(target, damage.Value);
    magicBullet.SwitchState(MagicBulletState::Attack);
    return target->shared_from_this();
}

bool SkillMagicCoin::CheckHit(Vector3 pos, Unit& target)
{
    const Cfg::Battle::CfgUnitStyle* style = target.CfgUnitStyle;
    const float halfShadow = style != nullptr ? std::floor(style->ShadowSize.x * 0.5f) : 0.0f;
    const float height = style != nullptr ? static_cast<float>(style->Height) : 0.0f;
    // Only the left edge and the height are tested. For a target at 500 with a shadow 45 wide,
    // half is floor(22.5) = 22, so a coin hits once x is above 478 and y is below the height.
    return pos.x > target.PosX() - halfShadow && pos.y < height;
}

void SkillMagicCoin::OnHit(MagicBullet& magicBullet)
{
    Unit* leader = Leader();
    if (magicBullet.Target && leader != nullptr)
    {
        Unit* target = magicBullet.Target.get();
        const Damage damage = GetDamage(target);
        Helper->DoUnitDeltaHp(leader, target, damage.Value, damage.IsCrit);
    }
    if (Cfg->SubResPath.size() > 1)
    {
        const Vector2 at{magicBullet.Position.x / 100.0f, magicBullet.Position.y / 100.0f};
        Helper->CreateEffect(Cfg->SubResPath[1], at, magicBullet.Direction.x < 0.0f ? -1 : 1, 1.0f, nullptr);
    }
    // Comes last because it moves the coin out of the list; it runs without a target too, so the
    // coin ends in either case.
    FireEffectOver(&magicBullet);
}

}  // namespace Ostrand::Battle
