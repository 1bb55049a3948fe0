#pragma once

// The relics that change stats of the leader, the pets or every enemy. Each keeps the units it
// changed and the amount, and takes exactly that back from exactly those units.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/Relic.h"
#include "config/enums/StatsType.h"
#include "platform/BigInteger.h"
#include "platform/Timer.h"

namespace Ostrand::Battle
{

class Enemy;
class Pet;
class Unit;

// Gives the leader of the moment an amount at each switch on and takes exactly that back from that
// same unit at switch off, even after the leader was replaced.
template <class Value>
class RelicLeaderChange : public Relic
{
public:
    // The default switches on at enable.
    void Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level) override;
    void Disable() override;
    void SwitchEffect(bool newEnable);
    bool IsOn() const { return enable; }

protected:
    // The amount for the leader switched on (none when there is no leader), and the change itself,
    // given the amount signed for the direction.
    virtual Value Measure(Unit* leader) = 0;
    virtual void Give(Unit& leader, const Value& amount, bool on) = 0;
    // Measures again at each fight-power change.
    void ListenToFightPower();

    bool enable = false;
    std::shared_ptr<Unit> affectedLeader;
    Value m_Applied{};
};

extern template class RelicLeaderChange<std::int64_t>;
extern template class RelicLeaderChange<Platform::BigInteger>;

// A percent of one stat on the leader of the moment it switches on.
class RelicLeaderPercent : public RelicLeaderChange<std::int64_t>
{
protected:
    // The stat and the amount, read at each switch on.
    virtual Cfg::StatsType Stat() const = 0;
    virtual std::int64_t Amount() const { return GradeParam(0); }
    // What a relic does beside the stat to the leader it switches on or off.
    virtual void OnSwitched(Unit& leader, bool on)
    {
        (void)leader;
        (void)on;
    }

    std::int64_t Measure(Unit* leader) override;
    void Give(Unit& leader, const std::int64_t& amount, bool on) override;

    Cfg::StatsType m_AppliedStat{};
};

class RelicSlimeMask : public RelicLeaderPercent
{
protected:
    Cfg::StatsType Stat() const override;
};

class RelicKitsuneMask final : public RelicSlimeMask
{
};

class RelicTomeOfDisorder final : public RelicLeaderPercent
{
protected:
    Cfg::StatsType Stat() const override { return Cfg::StatsType::ATK; }
};

class RelicBirdyMask final : public RelicLeaderPercent
{
public:
    void Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level) override;

protected:
    Cfg::StatsType Stat() const override;

private:
    void OnHandleMessage();
};

// HP percent on the leader, and a larger figure.
class RelicSacredNecklace final : public RelicLeaderPercent
{
protected:
    Cfg::StatsType Stat() const override { return Cfg::StatsType::HP; }
    void OnSwitched(Unit& leader, bool on) override;
};

// A flat attack speed on the leader from a delay after each stage start until the next one.
class RelicRelicHotSeat final : public RelicLeaderChange<Platform::BigInteger>
{
public:
    void Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level) override;
    void Update(float deltaTime) override;

protected:
    Platform::BigInteger Measure(Unit* leader) override;
    void Give(Unit& leader, const Platform::BigInteger& amount, bool on) override;

private:
    void OnHandleMessage();

    std::optional<Platform::Timer> timer;
};

// Critical chance beyond 100 % as leader attack percent, recomputed at each fight-power change.
class RelicBasicSensesOfScripture final : public RelicLeaderChange<std::int64_t>
{
public:
    void Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level) override;
    std::int64_t AddValue() const { return m_Applied; }

protected:
    std::int64_t Measure(Unit* leader) override;
    void Give(Unit& leader, const std::int64_t& amount, bool on) override;
};

// The leader's HP stat added to its flat attack, recomputed at each fight-power change.
class RelicTrainingManual final : public RelicLeaderChange<Platform::BigInteger>
{
public:
    void Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level) override;
    const Platform::BigInteger& AddValue() const { return m_Applied; }

protected:
    Platform::BigInteger Measure(Unit* leader) override;
    void Give(Unit& leader, const Platform::BigInteger& amount, bool on) override;
};

// A change given to the pets in the slots at each switch on and taken back from those same pets.
class RelicPetChange : public Relic
{
public:
    // The default switches on at enable and again at each pet placement.
    void Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level) override;
    void Disable() override;
    void SwitchEffect(bool newEnable);
    const std::vector<std::shared_ptr<Pet>>& EnablePets() const { return enablePets; }

protected:
    // Whether a pet takes the change (the default: every pet), and the change itself (sign +1 or -1).
    virtual bool Takes(const Pet& pet) const;
    virtual void Apply(Pet& pet, int sign) = 0;
    // Whether switching to the value held does nothing (the relics that keep an on flag).
    virtual bool KeepsFlag() const { return false; }
    // Takes back and gives again at each pet placement.
    void ListenToPets();

    bool enable = false;
    std::vector<std::shared_ptr<Pet>> enablePets;
    std::int64_t m_Applied = 0;
};

class RelicSlimeFigurine final : public RelicPetChange
{
protected:
    void Apply(Pet& pet, int sign) override;
};

class RelicSnailFigurine final : public RelicPetChange
{
protected:
    bool Takes(const Pet& pet) const override;
    void Apply(Pet& pet, int sign) override;
};

// Attack speed and a larger figure on tagged pets.
class RelicChickenCushion final : public RelicPetChange
{
protected:
    bool Takes(const Pet& pet) const override;
    void Apply(Pet& pet, int sign) override;
    bool KeepsFlag() const override { return true; }
};

// Attack-speed percent on every pet from a slot cast of one skill until that skill's effect ends.
class RelicRuby final : public RelicPetChange
{
public:
    void Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level) override;

protected:
    void Apply(Pet& pet, int sign) override;
};

// A stat percent on every enemy of the two wave lists and on every enemy spawned while on.
class RelicEnemyPercent : public Relic
{
public:
    void Disable() override;
    void RefreshCurrent(bool on);
    void RefreshEnemyStats(Enemy& enemy, bool on);
    bool IsOn() const { return enable; }

protected:
    // Read once when the relic first switches on: the stat and the amount.
    virtual Cfg::StatsType Stat() const = 0;
    virtual std::int64_t Amount() const = 0;
    void ListenToSpawns();

    bool enable = false;
    bool m_Read = false;
    Cfg::StatsType m_Stat{};
    std::int64_t m_Amount = 0;
};

class RelicMucus final : public RelicEnemyPercent
{
public:
    void Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level) override;

protected:
    Cfg::StatsType Stat() const override;
    std::int64_t Amount() const override { return GradeParam(0); }
};

class RelicFolksyMask final : public RelicEnemyPercent
{
public:
    void Enable(IBattleBuffHelper* helper, const Cfg::Relic::CfgRelic* cfg, int level) override;

protected:
    Cfg::StatsType Stat() const override;
    std::int64_t Amount() const override { return Param(1); }
};

}  // namespace Ostrand::Battle
