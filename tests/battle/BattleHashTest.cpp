#include "BattleTestFixture.h"

#include <algorithm>

#include "battle/BattleStateHash.h"
#include "core/events/BattleEvents.h"

namespace Ostrand::Battle::Testing
{
namespace
{

using Cfg::StageType;
using Cfg::StatsType;

// Minutes of battle over every stage type from a fixed seed, fixed frames and a fixed transition
// delay: the digest must come out the same in every build. It moves only with a change of the
// battle's behaviour, and the change says why.
constexpr std::uint64_t Golden = 8983957488334729409ull;

class BattleHashTest : public BattleTest
{
protected:
    // Frames of 1/60 s; transitions and the leader's death calls answer after 30 frames.
    void Run(BattleMgr& battle, int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            battle.LogicUpdate(1.0f / 60.0f);
            if (++m_Frame % 30 == 0)
            {
                RunRealTimeCalls();
                m_Cuts.Answer();
            }
        }
    }
    int m_Frame = 0;
};

TEST_F(BattleHashTest, AFixedBattleOverEveryStageTypeGivesTheGoldenDigest)
{
    m_Input.Stats[StatsType::CHC] = 2000;
    m_Input.Stats[StatsType::DS] = 3000;
    m_Input.Stats[StatsType::TS] = 1000;
    m_Input.Stats[StatsType::HPR] = 3;
    m_Input.PetIds[0] = 1;
    m_Input.PetStats[1] = {{StatsType::ATK, 6}, {StatsType::ASPD, 9000}, {StatsType::AR, 700}};
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    Run(battle, 60 * 120);
    const int mainStage = battle.Data->CurStageId;
    EnterDungeonEvent::SendEventMessage(StageType::Gem, 1);
    Run(battle, 60 * 60);
    EnterDungeonEvent::SendEventMessage(StageType::Coin, 1);
    Run(battle, 60 * 60);
    EnterDungeonEvent::SendEventMessage(StageType::Relic, 1);
    Run(battle, 60 * 60);
    EnterDungeonEvent::SendEventMessage(StageType::Trait, 1);
    Run(battle, 60 * 40);

    // The run reached somewhere: kills, gold, a stage past the first or its boss.
    EXPECT_GT(battle.Kills(), 20);
    EXPECT_GT(m_Input.Gold, 0);
    EXPECT_GE(mainStage, 1);
    for (const char* kind : {"dungeon 1/", "dungeon 2/", "dungeon 3/", "dungeon 4/"})
    {
        EXPECT_TRUE(std::any_of(m_Input.Calls.begin(), m_Input.Calls.end(),
                                [kind](const std::string& call) { return call.rfind(kind, 0) == 0; }))
            << kind;
    }

    BattleStateHash props;
    props.Add(m_Input.Gold);
    props.Add(static_cast<std::int32_t>(m_Input.Position.StageId));
    props.Add(static_cast<std::int32_t>(m_Input.Position.WaveIndex));
    props.Add(m_Input.Position.InLoop);
    for (const std::string& call : m_Input.Calls)
    {
        props.Add(call);
    }
    const std::uint64_t digest = BattleStateHash::Of(battle, props.Value());
    EXPECT_EQ(digest, Golden) << "digest " << digest << " after " << battle.StepsRun() << " steps, "
                              << battle.Kills() << " kills";
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
