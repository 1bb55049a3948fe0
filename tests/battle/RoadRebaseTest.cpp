#include "BattleTestFixture.h"

#include <climits>

#include "battle/SkillCoin.h"
#include "core/events/BattleEvents.h"

namespace Ostrand::Battle::Testing
{
namespace
{

using Cfg::StatsType;

constexpr int WaveGap = 650;

// Loop mode of the fixture's stage with a pet and a strike skill, and the road moved back early.
class RoadRebaseTest : public BattleTest
{
protected:
    RoadRebaseTest()
    {
        m_Input.Position = {true, 1, 0};
        m_Input.Stats[StatsType::ATK] = 40;
        m_Input.Stats[StatsType::DS] = 3000;
        m_Input.PetIds[0] = 1;
        m_Input.PetStats[1] = {{StatsType::ATK, 6}, {StatsType::ASPD, 9000}, {StatsType::AR, 700}};
    }

    struct Snapshot
    {
        std::vector<std::int32_t> unitX;
        std::vector<std::string> unitState;
        std::vector<float> bulletEndX;
        std::vector<std::string> bulletState;
        int cameraX = 0;
        int scenePos = 0;
        int wavePosIndex = 0;
        long long steps = 0;
        int kills = 0;
        std::string gold;
        std::uint64_t nextDraw = 0;
    };

    static Snapshot Take(BattleMgr& battle, const FakeInput& input)
    {
        Snapshot s;
        const BattleUnitMgr& units = *battle.UnitMgr();
        auto add = [&s](const Unit& unit)
        {
            s.unitX.push_back(unit.SPosX);
            s.unitState.push_back(std::to_string(unit.CfgId) + " " + std::to_string(unit.PosY) + " " +
                                  unit.CurHp.ToString() + " " + unit.PreHp.ToString() + " " +
                                  std::to_string(unit.atkGapTimer) + " " +
                                  std::to_string(static_cast<int>(unit.CurAnimType)));
        };
        if (units.Leader)
        {
            add(*units.Leader);
        }
        for (const auto& pet : units.Pets)
        {
            if (pet)
            {
                add(*pet);
            }
        }
        for (const auto* list : {&units.CurEnemies, &units.PreEnemies})
        {
            for (const auto& enemy : *list)
            {
                add(*enemy);
            }
            s.unitState.push_back("|");
        }
        for (const auto& bullet : units.bullets)
        {
            s.bulletEndX.push_back(bullet->EndPos.x);
            s.bulletState.push_back(bullet->Damage.ToString() + " " + std::to_string(bullet->timer));
        }
        s.cameraX = battle.Camera().PosX;
        s.scenePos = battle.Scene().lastScenePos;
        s.wavePosIndex = battle.WavePosIndex();
        s.steps = battle.StepsRun();
        s.kills = battle.Kills();
        s.gold = input.Gold.ToString();
        Platform::Random stream = battle.LogicRandom();
        s.nextDraw = stream.NextUInt64();
        return s;
    }

    Snapshot Run(int rebaseAt, int frames, int* rebases)
    {
        m_RoadRebaseAt = rebaseAt;
        BattleMgr& battle = MakeBattle();
        battle.EnterCurrentMainStage();
        Frames(battle, frames);
        Snapshot s = Take(battle, m_Input);
        *rebases = battle.RoadRebases();
        m_Engine.Singletons().DestroySingleton<BattleMgr>();
        return s;
    }
};

// The same seeded loop-mode fight with the road moved back every few waves and never: the same
// steps, kills, gold, draws, hit points and timers, and every x of units, bullets, camera and scene
// behind by one common distance, a multiple of the wave gap and an even number of position units.
TEST_F(RoadRebaseTest, MovingTheRoadBackChangesNothingButTheXOfEverything)
{
    const int frames = 60 * 150;
    int rebases = 0;
    const Snapshot moved = Run(3000, frames, &rebases);
    EXPECT_GE(rebases, 3);

    m_Logic.Seed(11);
    m_Presentation.Seed(12);
    m_Input.Gold = 0;
    m_Input.Position = {true, 1, 0};
    m_Input.Calls.clear();
    SkillMagicCoin::ResetTotalCount();
    int none = 0;
    const Snapshot kept = Run(INT_MAX, frames, &none);
    EXPECT_EQ(none, 0);

    EXPECT_EQ(moved.steps, kept.steps);
    EXPECT_GT(moved.kills, 30);
    EXPECT_EQ(moved.kills, kept.kills);
    EXPECT_EQ(moved.gold, kept.gold);
    EXPECT_EQ(moved.nextDraw, kept.nextDraw);
    EXPECT_EQ(moved.unitState, kept.unitState);
    EXPECT_EQ(moved.bulletState, kept.bulletState);
    ASSERT_EQ(moved.unitX.size(), kept.unitX.size());
    ASSERT_FALSE(moved.unitX.empty());
    const int shift = kept.unitX[0] - moved.unitX[0];
    EXPECT_GT(shift, 0);
    EXPECT_EQ(shift % (2 * WaveGap * 100), 0) << shift;  // an even number of whole waves
    for (std::size_t i = 0; i < moved.unitX.size(); ++i)
    {
        EXPECT_EQ(kept.unitX[i] - moved.unitX[i], shift) << "unit " << i;
    }
    ASSERT_EQ(moved.bulletEndX.size(), kept.bulletEndX.size());
    for (std::size_t i = 0; i < moved.bulletEndX.size(); ++i)
    {
        EXPECT_EQ(kept.bulletEndX[i] - moved.bulletEndX[i], static_cast<float>(shift / 100)) << "bullet " << i;
    }
    EXPECT_EQ(kept.cameraX - moved.cameraX, shift / 100);
    EXPECT_EQ(kept.scenePos - moved.scenePos, shift / 100);
    EXPECT_EQ(kept.wavePosIndex - moved.wavePosIndex, shift / 100 / WaveGap);
    EXPECT_LT(moved.unitX[0], 3000 * 100 + 2 * WaveGap * 100);
}

// Dungeons have a fixed road and a clock: their positions are left alone; so is a main stage
// whose leader is short of the mark.
TEST_F(RoadRebaseTest, OnlyAMainStagePastTheMarkMovesTheRoad)
{
    m_RoadRebaseAt = 0;
    BattleMgr& battle = MakeBattle();
    EnterDungeonEvent::SendEventMessage(Cfg::StageType::Gem, 1);
    Frames(battle, 60 * 20);
    EXPECT_EQ(battle.RoadRebases(), 0);
    m_Engine.Singletons().DestroySingleton<BattleMgr>();

    m_RoadRebaseAt = 1000000;
    BattleMgr& far = MakeBattle();
    far.EnterCurrentMainStage();
    Frames(far, 60 * 60);
    EXPECT_GT(far.Kills(), 5);
    EXPECT_EQ(far.RoadRebases(), 0);
}

// The fixture's pet has no HP: dead, it no longer follows the leader and falls behind at every
// rebase, until it stops a whole road behind instead of overflowing.
TEST_F(RoadRebaseTest, ADeadPetLeftBehindStopsFarBehind)
{
    m_RoadRebaseAt = 3000;
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    Pet& pet = *battle.UnitMgr()->Pets[0];
    ASSERT_TRUE(pet.IsDead());
    pet.SPosX = (Unit::FarBehindPosX + 10) * 100;
    for (int frame = 0; frame < 60 * 120 && battle.RoadRebases() < 2; ++frame)
    {
        battle.LogicUpdate(1.0f / 60.0f);
    }
    ASSERT_EQ(battle.RoadRebases(), 2);
    EXPECT_EQ(pet.SPosX, Unit::FarBehindPosX * 100);
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
