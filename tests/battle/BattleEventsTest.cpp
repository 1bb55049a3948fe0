/*
 * Checks the battle's event messages in two ways: at compile time, that the listed types are plain
 * values, and at run time, which fields their sending functions fill. The run-time test registers
 * a listener that keeps a copy of the newest message, sends one, and reads the copy on the next
 * line, so it relies on delivery finishing before the send returns.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "core/events/BattleControlEvents.h"
#include "core/events/BattleEvents.h"
#include "platform/EventBus.h"

namespace Ostrand::Battle::Testing
{
namespace
{

template <class... Events>
struct Catalogue
{
    static constexpr std::size_t Count = sizeof...(Events);
    static constexpr bool AllPlain =
        ((std::is_default_constructible_v<Events> && std::is_copy_constructible_v<Events>)&&...);
};
using BattleCatalogue =
    Catalogue<CameraPunchEvent, CameraPunchSwitchEvent, BattleCameraSwitchEvent, BattleRunSwitchEvent,
              BattleSpeedChangeEvent, EcoModeSwitchEvent, BattleUnitCutHpEvent, SkillAutoSwtichEvent, SkillInvokeEvent,
              LeaderCutSceneSwitchEvent, LeaderChangeColorEvent, ChallengeBossEvent, StageStartEvent,
              StageWaveClearEvent, StagePassedEvent, StageFailedEvent, UpdateStageInfoEvent, StageEnemyDead,
              EnterDungeonEvent, QuitDungeonEvent, BattleContinueBoss, BattleEnemyCreated, BattleSetSkillOver,
              BattleSkillInvoked, BattleSkillDurationOver, BattleUnitShootEvent, BattleSetPetOverEvent>;
// The number is kept by hand: adding or dropping an entry above stops the build until it is
// changed too.
static_assert(BattleCatalogue::Count == 27);
static_assert(BattleCatalogue::AllPlain);

// The listener captures this, so an instance has to stay where it was constructed for as long as
// its group is registered.
template <class T>
struct Last
{
    Last()
    {
        group.Add<T>([this](T& message) { value = message; });
    }
    Platform::ListenerGroup group;
    T value;
};

TEST(BattleEvents, SendingFormsLeaveTheFieldsTheyDoNotSetAtTheirDefaults)
{
    Last<SkillInvokeEvent> invoke;
    SkillInvokeEvent::SendEventMessageById(12);
    EXPECT_EQ(invoke.value.Index, -1);
    EXPECT_EQ(invoke.value.Id, 12);
    SkillInvokeEvent::SendEventMessageByIndex(3);
    EXPECT_EQ(invoke.value.Index, 3);
    EXPECT_EQ(invoke.value.Id, -1);

    Last<QuitDungeonEvent> quit;
    QuitDungeonEvent::SendEventMessage(Cfg::StageType::Relic, 4, {});
    EXPECT_TRUE(quit.value.Won);
    // The first message left Won true, Relic and 4 in the copy, so the defaults read below can
    // only come from this second message.
    QuitDungeonEvent::SendEventMessage();
    EXPECT_FALSE(quit.value.Won);
    EXPECT_EQ(quit.value.StageType, Cfg::StageType::Main);
    EXPECT_EQ(quit.value.StageId, 0);
    EXPECT_TRUE(quit.value.Drops.empty());

    Last<UpdateStageInfoEvent> info;
    UpdateStageInfoEvent::SendEventMessage(Cfg::StageType::Gem, 2, 1, 40);
    EXPECT_FALSE(info.value.InLoop);
    EXPECT_EQ(info.value.Progress, 0.0f);
    EXPECT_EQ(info.value.RemainningTime, 40);
    // The whole number 40 above landed in RemainningTime, while 0.5f lands in Progress. The 12
    // passed here does not reach CurrentStageWaveIndex, which stays 0.
    UpdateStageInfoEvent::SendEventMessage(Cfg::StageType::Trait, 6, 12, 0.5f);
    EXPECT_EQ(info.value.CurrentStageId, 6);
    EXPECT_EQ(info.value.CurrentStageWaveIndex, 0);
    EXPECT_FALSE(info.value.InLoop);
    EXPECT_EQ(info.value.Progress, 0.5f);

    Last<BattleRunSwitchEvent> run;
    Game::BattleRunSwitchEvent::SendEventMessage(true);  // the name the game's senders use
    EXPECT_TRUE(run.value.Running);
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
