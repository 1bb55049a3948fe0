// A day of loop mode: the battle an idle player leaves farming overnight, stepped frame by frame.

#include "../battle/BattleTestFixture.h"

#include <malloc.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "battle/BattleStateHash.h"
#include "battle/SkillCoin.h"
#include "core/events/BattleEvents.h"
#include "platform/BlockPool.h"
#include "platform/EventBus.h"

namespace Ostrand::Battle::Testing
{
namespace
{

using Cfg::StatsType;

#if defined(__SANITIZE_ADDRESS__)
// Instrumented builds run the first hours: still past several road and clock rebases.
constexpr int Hours = 3;
#else
constexpr int Hours = 24;
#endif
constexpr int FramesPerHour = 60 * 60 * 60;

// The fixture's tables with skills that leave things on the road: coins, bullets fired at points,
// a cloud and a bomber that keep their own x.
BattleFixture::Sources SoakTables()
{
    using BattleFixture::Row;
    BattleFixture::Sources sources = SmallTables();
    sources["battle_tbbullet"].push_back(Row("battle_tbbullet", {{"Id", 2}, {"FlyType", 2}, {"HitRange", 80}}));
    const Json none = Json::array();
    sources["battle_tbskill"] = {
        SkillRow(1, "SlimyPress", 3.0f, 0.0f, 1.0f, {2}, {100}),
        SkillRow(2, "Battlesphere", 8.0f, 3.0f, 1.0f, {1}, {-60, 160, 20000}),
        SkillRow(3, "MagicCoin", 2.0f, 2.0f, 4.0f, none, {0, 120, 0, 150, 300, 900}),
        SkillRow(4, "BatBombardier", 7.0f, 3.0f, 2.0f, {2}, {300, 400, 60}),
        SkillRow(5, "DarkClouds", 7.0f, 3.0f, 1.5f, {2}, {300, 200, 80}),
    };
    return sources;
}

class BattleSoakTest : public BattleTest
{
protected:
    BattleSoakTest() : BattleTest(SoakTables()) {}

    // A hero that clears waves at once, so the leader spends its time running between them and the
    // road grows as fast as it can.
    void Loadout()
    {
        m_Input.Stats[StatsType::ATK] = 200;
        m_Input.Stats[StatsType::HP] = 100000;
        m_Input.Stats[StatsType::HPR] = 500;
        m_Input.Stats[StatsType::DS] = 5000;
        m_Input.Stats[StatsType::TS] = 3000;
        m_Input.Stats[StatsType::SD] = 10000;
        m_Input.Stats[StatsType::SkillTime] = 10000;
        m_Input.PetIds[0] = 1;
        m_Input.PetStats[1] = {{StatsType::ATK, 50}, {StatsType::HP, 1000}, {StatsType::ASPD, 9000},
                               {StatsType::AR, 700}};
        m_Input.SkillIds = {1, 2, 3, 4, 5, 0};
        m_Input.Position = {true, 1, 0};
        m_Input.Gold = 0;
        m_Input.Calls.clear();
    }

    struct Hourly
    {
        std::size_t units = 0;
        std::size_t bullets = 0;
        int coins = 0;
        std::size_t listeners = 0;
        std::size_t heap = 0;
        std::size_t pooledBlocks = 0;  // handed out and waiting, so all the pool took from the heap
    };

    struct Outcome
    {
        std::uint64_t digest = 0;
        long long steps = 0;
        int kills = 0;
        int roadRebases = 0;
        std::int64_t largestX = 0;  // position units
        std::vector<Hourly> hours;
    };

    static int CoinsAlive(BattleMgr& battle)
    {
        std::set<const Skill*> seen;
        int coins = 0;
        auto count = [&](const BattleSkillMgr::SkillPtr& skill)
        {
            if (skill && seen.insert(skill.get()).second)
            {
                if (const auto* coin = dynamic_cast<const SkillMagicCoin*>(skill.get()))
                {
                    coins += static_cast<int>(coin->MagicBullets.size());
                }
            }
        };
        for (const auto& skill : battle.Skills().UsingSkills)
        {
            count(skill);
        }
        count(battle.Skills().LeaderSkill());
        for (const auto& skill : battle.Skills().InvokeSkills())
        {
            count(skill);
        }
        return coins;
    }

    // The farthest x from the road's start of anything on it, in position units.
    static std::int64_t FarthestX(BattleMgr& battle)
    {
        const BattleUnitMgr& units = *battle.UnitMgr();
        std::int64_t far = std::abs(static_cast<std::int64_t>(battle.Camera().PosX));
        auto unit = [&far](const Unit& u) { far = std::max(far, std::abs(static_cast<std::int64_t>(u.SPosX)) / 100); };
        if (units.Leader)
        {
            unit(*units.Leader);
        }
        for (const auto& pet : units.Pets)
        {
            if (pet)
            {
                unit(*pet);
            }
        }
        for (const auto* list : {&units.CurEnemies, &units.PreEnemies})
        {
            for (const auto& enemy : *list)
            {
                unit(*enemy);
            }
        }
        for (const auto& bullet : units.bullets)
        {
            far = std::max({far, static_cast<std::int64_t>(std::fabs(bullet->StartPos.x)),
                            static_cast<std::int64_t>(std::fabs(bullet->EndPos.x)),
                            std::abs(static_cast<std::int64_t>(bullet->PosX))});
        }
        return far;
    }

    Outcome Soak()
    {
        Loadout();
        SkillMagicCoin::ResetTotalCount();
        m_Logic.Seed(11);
        m_Presentation.Seed(12);
        BattleMgr& battle = MakeBattle();
        SkillAutoSwtichEvent::SendEventMessage(true);
        battle.EnterCurrentMainStage();
        Outcome out;
        for (int hour = 0; hour < Hours; ++hour)
        {
            for (int frame = 0; frame < FramesPerHour; ++frame)
            {
                battle.LogicUpdate(1.0f / 60.0f);
                if (frame % 30 == 29)
                {
                    RunRealTimeCalls();
                    m_Cuts.Answer();
                }
                if (frame % 60 == 0)
                {
                    out.largestX = std::max(out.largestX, FarthestX(battle));
                    const int coins = CoinsAlive(battle);
                    if (SkillMagicCoin::TotalCount < 0 || SkillMagicCoin::TotalCount != coins)
                    {
                        ADD_FAILURE() << "coins counted " << SkillMagicCoin::TotalCount << ", alive " << coins
                                      << " at hour " << hour << " frame " << frame;
                        return out;
                    }
                }
            }
            // The fake record keeps every call: not the battle's memory.
            m_Input.Calls.clear();
            const BattleUnitMgr& units = *battle.UnitMgr();
            Hourly h;
            h.units = (units.Leader ? 1 : 0) + units.CurEnemies.size() + units.PreEnemies.size() +
                      static_cast<std::size_t>(std::count_if(units.Pets.begin(), units.Pets.end(),
                                                             [](const auto& pet) { return pet != nullptr; }));
            h.bullets = units.bullets.size();
            h.coins = CoinsAlive(battle);
            h.listeners = Platform::EventBus::Current().TotalListenerCount();
            h.heap = mallinfo2().uordblks;
            h.pooledBlocks = Platform::BlockPool::BlocksInUse() + Platform::BlockPool::BlocksKept();
            out.hours.push_back(h);
            EXPECT_LE(battle.LogicClock().NextTime, BattleLogicClock::RebaseAt + 1.0) << "hour " << hour;
        }
        out.steps = battle.StepsRun();
        out.kills = battle.Kills();
        out.roadRebases = battle.RoadRebases();
        BattleStateHash extra;
        extra.Add(m_Input.Gold);
        extra.Add(static_cast<std::int32_t>(SkillMagicCoin::TotalCount));
        out.digest = BattleStateHash::Of(battle, extra.Value());
        m_Engine.Singletons().DestroySingleton<BattleMgr>();
        return out;
    }
};

TEST_F(BattleSoakTest, ADayOfLoopModeStaysInBoundsWithFlatMemoryAndRepeatsItself)
{
    const Outcome first = Soak();
    ASSERT_EQ(first.hours.size(), static_cast<std::size_t>(Hours));
    std::printf("soak: %d h, %lld steps, %d kills, %d road rebases, farthest x %lld, heap in use %zu B after "
                "hour 1 and %zu B at the end\n",
                Hours, first.steps, first.kills, first.roadRebases, static_cast<long long>(first.largestX),
                first.hours.front().heap, first.hours.back().heap);

    // Every frame runs its step, the waves keep falling, the road moved back many times and
    // nothing ever got far from its start: the whole road stays within the mark and a few waves.
    EXPECT_EQ(first.steps, static_cast<long long>(Hours) * FramesPerHour + 1);
    EXPECT_GT(first.kills, Hours * 1000);
    EXPECT_GT(first.roadRebases, Hours * 10);
    EXPECT_LT(first.largestX, BattleMgr::DefaultRoadRebaseAt + 20000);

    // Flat after the first hour: the units of two waves, a bounded flight of bullets and coins,
    // the same listeners, and no heap growth beyond noise.
    const Hourly& base = first.hours.front();
    for (std::size_t hour = 1; hour < first.hours.size(); ++hour)
    {
        const Hourly& h = first.hours[hour];
        EXPECT_LE(h.units, 2u + 2u * 3u) << "hour " << hour;
        EXPECT_LE(h.bullets, 200u) << "hour " << hour;
        EXPECT_LE(h.coins, SkillMagicCoin::MaxCoins + 1) << "hour " << hour;
        EXPECT_EQ(h.listeners, base.listeners) << "hour " << hour;
        EXPECT_LE(h.heap, base.heap + 512u * 1024u) << "hour " << hour << ": " << base.heap << " -> " << h.heap;
        EXPECT_LE(h.pooledBlocks, base.pooledBlocks + 256u) << "hour " << hour;
    }

    // The same seed, the same day.
    const Outcome second = Soak();
    EXPECT_EQ(second.steps, first.steps);
    EXPECT_EQ(second.kills, first.kills);
    EXPECT_EQ(second.digest, first.digest);
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
