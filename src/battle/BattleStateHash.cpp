/*
 * Folds the state of a battle into one 64-bit number with the FNV-1a hash, so that two runs can be
 * compared by a single value. Of walks the battle in a fixed order, and each value ends in the
 * same xor and multiply on m_Value. The order is part of the result: moving, adding or dropping a
 * line changes the digests. Two builds can be compared only if both walk the same list.
 */
#include "battle/BattleStateHash.h"

#include "battle/BattleMgr.h"
#include "platform/Random.h"

namespace Ostrand::Battle
{

// Takes the eight bytes lowest first by shifting, so the machine's byte order has no influence.
// 0x0102 feeds 02, then 01, then six zero bytes, and a zero byte still multiplies.
void BattleStateHash::Add(std::uint64_t value)
{
    for (int i = 0; i < 8; ++i)
    {
        m_Value ^= (value >> (8 * i)) & 0xffu;
        m_Value *= 1099511628211ull;
    }
}

void BattleStateHash::Add(const Platform::BigInteger& value)
{
    Add(value.ToString());
}

void BattleStateHash::Add(const std::string& value)
{
    // The length goes in first so that neighbouring texts cannot run together: "ab" then "c"
    // differs from "a" then "bc".
    Add(static_cast<std::uint64_t>(value.size()));
    for (unsigned char c : value)
    {
        m_Value ^= c;
        m_Value *= 1099511628211ull;
    }
}

void BattleStateHash::AddUnit(const Unit& unit)
{
    Add(static_cast<std::int32_t>(unit.CfgId));
    Add(unit.IsBoss);
    Add(unit.SPosX);
    Add(unit.PosY);
    Add(unit.CurHp);
    Add(unit.ExtraHp);
    Add(unit.PreHp);
    Add(static_cast<std::int32_t>(unit.CurAnimType));
    Add(unit.atkGapTimer);
    Add(unit.recoverGapTimer);
    Add(unit.AIPause);
    Add(unit.ShootPause);
    for (int type = 0; type < Unit::StatsCount; ++type)
    {
        const auto stat = static_cast<Cfg::StatsType>(type);
        // Base value and additions go in apart, so equal totals from different sources still
        // differ.
        Add(unit.GetBaseStats(stat));
        Add(unit.GetStatsDeltaValue(stat));
        Add(static_cast<std::uint64_t>(unit.GetStatsDeltaPercent(stat)));
    }
}

std::uint64_t BattleStateHash::Of(const BattleMgr& battle, std::uint64_t extra)
{
    BattleStateHash hash;
    hash.Add(battle.LogicTickPassTime());
    hash.Add(battle.NextLogicTickTime());
    hash.Add(battle.LogicFrameDuration());
    hash.Add(battle.GcTimer());
    hash.Add(battle.OwnSideDialogTimer());
    hash.Add(battle.OtherSideDialogTimer());
    hash.Add(battle.LogicTimeScale);
    hash.Add(battle.BattleRunning());
    hash.Add(battle.LogicUpdating());
    hash.Add(static_cast<std::int32_t>(battle.WavePosIndex()));
    hash.Add(battle.TotalDamage());
    hash.Add(static_cast<std::uint64_t>(battle.StepsRun()));
    hash.Add(static_cast<std::int32_t>(battle.Kills()));
    // The flag tells a missing timer from one whose values are all zero.
    hash.Add(battle.StageTimer().has_value());
    if (battle.StageTimer())
    {
        hash.Add(battle.StageTimer()->Elapsed());
        hash.Add(static_cast<std::int32_t>(battle.StageTimer()->TriggerCount()));
        hash.Add(battle.StageTimer()->IsOver());
    }
    if (const auto& data = battle.Data)
    {
        hash.Add(static_cast<std::int32_t>(data->CurStageType));
        hash.Add(static_cast<std::int32_t>(data->CurStageId));
        hash.Add(static_cast<std::int32_t>(data->CurStageWaveIndex));
        hash.Add(data->InLoop);
        hash.Add(static_cast<std::int32_t>(data->CountDownTime));
        hash.Add(data->BossHp);
        hash.Add(static_cast<std::int32_t>(data->UsingLeaderId));
    }
    // The logic stream's position: a copy's next draw.
    Platform::Random stream = battle.LogicRandom();
    hash.Add(stream.NextUInt64());
    if (const BattleUnitMgr* units = battle.UnitMgr())
    {
        hash.Add(units->Leader != nullptr);
        if (units->Leader)
        {
            hash.AddUnit(*units->Leader);
        }
        for (const auto& pet : units->Pets)
        {
            // An empty site adds its flag too, so the same pet in another site gives another
            // digest.
            hash.Add(pet != nullptr);
            if (pet)
            {
                hash.AddUnit(*pet);
            }
        }
        // The count marks where each list ends, so an enemy that moves from PreEnemies to
        // CurEnemies changes the digest.
        hash.Add(static_cast<std::uint64_t>(units->CurEnemies.size()));
        for (const auto& enemy : units->CurEnemies)
        {
            hash.AddUnit(*enemy);
        }
        hash.Add(static_cast<std::uint64_t>(units->PreEnemies.size()));
        for (const auto& enemy : units->PreEnemies)
        {
            hash.AddUnit(*enemy);
        }
        hash.Add(static_cast<std::uint64_t>(units->bullets.size()));
        for (const auto& bullet : units->bullets)
        {
            hash.Add(bullet->Damage);
            hash.Add(bullet->IsCrit);
            hash.Add(bullet->EndPos.x);
            hash.Add(bullet->EndPos.y);
        }
    }
    hash.Add(extra);
    return hash.Value();
}

}  // namespace Ostrand::Battle
