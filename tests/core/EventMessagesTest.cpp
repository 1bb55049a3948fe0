#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "ClockFixture.h"
#include "core/events/CombineEvents.h"
#include "core/events/GrowthEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "core/util/TimeHelper.h"

namespace Ostrand::Game
{
namespace
{

// The last message of a type sent while it lives.
template <class T>
struct Heard
{
    Heard()
    {
        group.Add<T>(
            [this](T& message)
            {
                last = message;
                ++count;
            });
    }
    Platform::ListenerGroup group;
    T last;
    int count = 0;
};

class EventMessagesTest : public Testing::ClockFixture
{
};

TEST_F(EventMessagesTest, SendersFillTheirFieldsByTheirOwnRules)
{
    Heard<UISkillInfoEquipEvent> skill;
    UISkillInfoEquipEvent::SendEventMessage(7, 2);
    EXPECT_EQ(skill.last.Index, 2);
    EXPECT_EQ(skill.last.SkillId, 7);

    using Update = CombineGridUpdateEvent::UpdateType;
    Heard<CombineGridUpdateEvent> grids;
    CombineGridUpdateEvent::SendEventMessage(Cfg::EquipmentType{}, {3, 4, Update::Buy});
    EXPECT_EQ(grids.last.Grid1, std::make_tuple(3, 4, Update::Buy));
    EXPECT_EQ(grids.last.Grid2, std::make_tuple(-1, 0, Update::Refresh));
    CombineGridUpdateEvent::SendEventMessage(Cfg::EquipmentType{}, {1, 2, Update::Combine},
                                             {5, 0, Update::Refresh});
    EXPECT_EQ(grids.last.Grid2, std::make_tuple(5, 0, Update::Refresh));

    Heard<CombineDrop2EquipmentEvent> drop;
    CombineDrop2EquipmentEvent::SendEventMessage(Cfg::EquipmentType{}, 9);
    EXPECT_EQ(drop.last.GridIndex, 9);

    Heard<RankingScoreHandleEvent> scores;
    RankingScoreHandleEvent::Delta(Cfg::RankActivity{}, 5);
    EXPECT_EQ(scores.last.DeltaScore, 5u);
    EXPECT_EQ(scores.last.FinalScore, 0u);
    RankingScoreHandleEvent::Final(Cfg::RankActivity{}, 8);
    EXPECT_EQ(scores.last.DeltaScore, 0u);
    EXPECT_EQ(scores.last.FinalScore, 8u);

    Heard<UIShopGetCloseEvent> close;
    UIShopGetCloseEvent::SendEventMessage(3);
    EXPECT_EQ(close.last.Type(), 3);

    EXPECT_EQ(UsingEquipChangeEvent().Id, -1);
    EXPECT_EQ(UsingPetChangeEvent().PetId, 0);
}

TEST_F(EventMessagesTest, RecordsOfOneSecondShareTheTimeButNeverTheGuid)
{
    Heard<PropsDeltaRecordEvent> records;
    std::set<std::string> guids;
    for (int i = 0; i < 3; ++i)
    {
        PropsDeltaRecordEvent::SendEventMessage(PropsDeltaType::Cost_Mine, 1, -1);
        EXPECT_EQ(records.last.Time, TimeHelper::GetTimeStamp());
        EXPECT_EQ(records.last.Type, PropsDeltaType::Cost_Mine);
        ASSERT_EQ(records.last.Guid.size(), 36u);
        EXPECT_EQ(records.last.Guid.find_first_not_of("0123456789abcdef-"), std::string::npos);
        guids.insert(records.last.Guid);
    }
    EXPECT_EQ(guids.size(), 3u);
}

TEST(PropsDeltaTypeTest, NamesAreTheWireTextsAndCostsAreTheirOwnRange)
{
    EXPECT_EQ(Cfg::EnumToString(PropsDeltaType::Drop_MineAutpDig), "Drop_MineAutpDig");
    EXPECT_EQ(Cfg::EnumToString(PropsDeltaType::Cost_MaketDoubleCoin), "Cost_MaketDoubleCoin");
    EXPECT_EQ(Cfg::EnumToString(PropsDeltaType::Cost_AdMaketDoubleOffline), "Cost_AdMaketDoubleOffline");
    EXPECT_EQ(static_cast<int>(PropsDeltaType::Cost_ShopSummon), 76);
    EXPECT_EQ(std::size(Cfg::EnumTraits<PropsDeltaType>::Members), 77u);
    EXPECT_FALSE(IsCost(PropsDeltaType::None));
    EXPECT_FALSE(IsCost(PropsDeltaType::Drop_PremiumPass));
    EXPECT_TRUE(IsCost(PropsDeltaType::Cost_PassDungeon));
    EXPECT_TRUE(IsCost(PropsDeltaType::Cost_ShopSummon));
}

}  // namespace
}  // namespace Ostrand::Game
