#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "battle/BattleInput.h"
#include "battle/UnitAnim.h"
#include "config/enums/StatsType.h"
#include "platform/BigInteger.h"
#include "platform/Timer.h"
#include "platform/Vector.h"

namespace Cfg::Battle
{
struct CfgUnitStyle;
struct CfgBullet;
struct CfgTraitStage;
}  // namespace Cfg::Battle

namespace Ostrand::Battle
{

class IBattleHelper;
class UnitView;

// One fighter on the road: stats, HP, shield, position and animation state, and its behaviour once
// per logic step. Positions: SPosX in hundredths of a position unit, PosY a lane offset.
class Unit : public std::enable_shared_from_this<Unit>
{
public:
    static constexpr int StatsCount = 26;
    using AnimType = UnitAnim::AnimType;

    virtual ~Unit() = default;

    int CfgId = 0;
    bool IsBoss = false;
    const Cfg::Battle::CfgUnitStyle* CfgUnitStyle = nullptr;
    const Cfg::Battle::CfgBullet* CfgBullet = nullptr;
    BattleInput::EquipmentLevels* Equipments = nullptr;
    UnitView* View = nullptr;  // headless: none
    std::int32_t SPosX = 0;
    std::int32_t PosY = 0;
    Platform::BigInteger CurHp;
    Platform::BigInteger ExtraHp;
    AnimType CurAnimType = AnimType::None;
    Platform::BigInteger PreHp;
    float atkGapTimer = -2.0f;
    float recoverGapTimer = 0.0f;
    bool AIPause = false;
    bool ShootPause = false;
    // Set when the manager removes the unit; holders of a removed unit leave it alone.
    bool Removed = false;

    virtual void Init(int cfgId, const Cfg::Battle::CfgUnitStyle* cfgUnitStyle,
                      const Cfg::Battle::CfgBullet* cfgBullet, bool isBoss, BattleInput::EquipmentLevels* equipments);
    void SetBattleHelper(IBattleHelper* helper) { m_Helper = helper; }
    void SetView(UnitView* view) { View = view; }
    void SetBaseStats(Cfg::StatsType type, const Platform::BigInteger& value, bool isInit);
    void ReplaceEquipments(Cfg::EquipmentType type, int level);
    // The figure's size factor on the view (relics); nothing without a view.
    void MultiplyViewScale(float factor);
    void DivideViewScale(float factor);

    const Platform::BigInteger& GetBaseStats(Cfg::StatsType type) const { return m_Stats[Index(type)]; }
    const Platform::BigInteger& GetStatsDeltaValue(Cfg::StatsType type) const { return m_DeltaValue[Index(type)]; }
    std::int64_t GetStatsDeltaPercent(Cfg::StatsType type) const { return m_DeltaPercent[Index(type)]; }
    virtual Platform::BigInteger GetStats(Cfg::StatsType type) const;
    // A stat used as a chance, range, speed or rate.
    std::int32_t GetStats32(Cfg::StatsType type) const { return GetStats(type).ToInt32(); }
    Platform::BigInteger GetBaseAttackDamage() const;

    bool IsDead() const { return CurHp <= 0; }
    bool IsPreDead() const { return PreHp <= 0; }
    float PosX() const;
    Platform::Vector2 Pos() const { return {PosX(), static_cast<float>(PosY)}; }

    void ChangeStatsDeltaValue(Cfg::StatsType type, const Platform::BigInteger& value);
    void ChangeStatsDeltaPercent(Cfg::StatsType type, std::int64_t value);
    void ChangeExtraHp(const Platform::BigInteger& delta);

    virtual void DpDeltaPreHp(const Platform::BigInteger& delta);
    virtual void DoDeltaHp(const Platform::BigInteger& delta);
    virtual void DoDeltaPos(std::int32_t delta) { SPosX += delta; }
    // The road moved back by deltaPosX position units (not a move: no animation, no hook). A unit
    // left FarBehindPosX behind the road's start (a dead pet no longer follows the leader) stops
    // there: it takes no part in the fight, and moving it back at every rebase would overflow SPosX.
    static constexpr std::int32_t FarBehindPosX = -1000000;
    void RebaseRoad(int deltaPosX) { SPosX = std::max(SPosX - deltaPosX * 100, FarBehindPosX * 100); }
    virtual Unit* GetTarget() = 0;
    virtual void DoMove(int speed, float deltaTime);
    virtual void DoAttack(Unit* target);
    virtual void Shoot(Unit* target, const Platform::BigInteger& damage, bool isCrit);
    virtual void DoIdle() { CurAnimType = AnimType::idle; }
    virtual void HpRecoverUpdate(float deltaTime);
    virtual void AIUpdate(float deltaTime) = 0;
    virtual void Update(float deltaTime);

    // A pause takes the unit's figure off the road as well: a skill's own picture stands in for it.
    void SwitchPause(bool pause, bool aiPause);
    void AttackCoolingUpdate(float deltaTime);

protected:
    static std::size_t Index(Cfg::StatsType type) { return static_cast<std::size_t>(type); }
    void AddAnimFlag(AnimType flag) { CurAnimType = UnitAnim::With(CurAnimType, flag); }
    // The HP rule of a changed HP addition.
    void AfterHpMaxChange(const Platform::BigInteger& oldMax);
    // Shows a changed equipment level on the view, when there is one (defined with the views).
    void RefreshViewEquipment(Cfg::EquipmentType type, int level);
    // Shows or hides the view's object, when there is one (defined with the views).
    void ShowViewFigure(bool shown);

    IBattleHelper* m_Helper = nullptr;

private:
    std::array<Platform::BigInteger, StatsCount> m_Stats{};
    std::array<Platform::BigInteger, StatsCount> m_DeltaValue{};
    std::array<std::int64_t, StatsCount> m_DeltaPercent{};
};

class Enemy : public Unit
{
public:
    Unit* GetTarget() override;
    void AIUpdate(float deltaTime) override;
};

class Leader : public Unit
{
public:
    bool cuttingScene = false;

    Unit* GetTarget() override;
    void DoAttack(Unit* target) override;
    void AIUpdate(float deltaTime) override;
};

class Pet : public Unit
{
public:
    int DeltaPosX = 0;
    int DeltaPosY = 0;

    Platform::BigInteger GetStats(Cfg::StatsType type) const override;
    Unit* GetTarget() override;
    void AIUpdate(float deltaTime) override;
};

// The boss of the trait dungeon: asleep, then transforming, then fighting; it never dies, the
// manager refills it with the next row's stats.
class TraitBoss : public Enemy
{
public:
    std::optional<Platform::Timer> freezeTimer;
    bool sleeping = false;
    float transTime = 0.0f;

    void Init(int cfgId, const Cfg::Battle::CfgUnitStyle* cfgUnitStyle, const Cfg::Battle::CfgBullet* cfgBullet,
              bool isBoss, BattleInput::EquipmentLevels* equipments) override;
    void DoDeltaHp(const Platform::BigInteger& delta) override;
    Unit* GetTarget() override;
    void AIUpdate(float deltaTime) override;

    // The trait settings the boss sleeps and wakes by; set before Init.
    const Cfg::Battle::CfgTraitStage* TraitStage = nullptr;

private:
    // True while frozen (asleep or transforming).
    bool FreezeUpdate(float deltaTime);
};

}  // namespace Ostrand::Battle
