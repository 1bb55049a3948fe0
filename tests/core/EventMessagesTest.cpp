/*
 * Pins down the messages the game's systems send one another. Static assertions hold the list of
 * message types to its size and to being plain, and the tests check which field of a message an
 * argument of its sender ends up in. A test creates a Heard, which starts listening, calls a
 * static sender and reads the kept copy straight after, so the tests rely on a message being
 * delivered before the send call returns. The tips tests use a props fixture with text tables,
 * because those senders compare amounts held and turn text ids into words.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <type_traits>

#include "ClockFixture.h"
#include "PropsFixture.h"
#include "core/events/BattleEvents.h"
#include "core/events/GameEvents.h"
#include "core/events/MineEvents.h"
#include "core/util/TimeHelper.h"

namespace Ostrand::Game
{
namespace
{

// The whole catalogue, so a class that goes missing or stops being a plain message fails here.
template <class... Events>
struct Catalogue
{
    // The length of the pack, not the number of distinct types: one listed twice counts twice.
    static constexpr std::size_t Count = sizeof...(Events);
    // A fold over &&, so a single type that fails either trait makes the whole value false. Heard
    // relies on the default constructor, since it holds a T before any message has come.
    static constexpr bool AllPlain =
        ((std::is_default_constructible_v<Events> && std::is_copy_constructible_v<Events>)&&...);
};
using GameCatalogue = Catalogue<
    PropsNumUpdateEvent, MultiPropsNumUpdateEvent, PropsDeltaRecordEvent, UIResBarNumUpdateEvent,
    UIMarketResBarNumUpdateEvent, FloatItemEvent, FloatPropNumEvent, FloatItemArriveEvent,
    FloatEquipmentEvent, ShowCommonTipsEvent, ShowComfirmTipsEvent, UILoadingUpdateTipsEvent, SounndPlayEvent,
    SoundStopEvent, L10nLanguageChangeEvent, UIMainCutAnimEvent, OpenMainTabUIEvent, UICloseEvent,
    UIDungeonJumpEvent, PowerModeEvent, RedPointChangeEvent, MailChangeEvent, SendClientMailEvent,
    SystemUnLockChange, GuideStartEvent, GuideOverEvent, GuideStepStartEvent, GuideStepOverEvent,
    AssignmentChange, AssignmentComplete, AssignmentAnimComplete, AssignmentDailyReceiveEvent,
    AssignmentDailyChange, AssignmentBoomTaskStartEvent, CombineCurEquipmentChangeEvent,
    CombineBuyEquipmentEvent, CombineCheckNewLevelEquipmentEvent, CombineSellEquipmentEvent,
    CombineDrop2EquipmentEvent, CombineDropEvent, CombineEquipmentUpdateEvent,
    CombineGridMaxEquipmentUpdateEvent, CombineSuccussEvent, CombineUnlockGridEvent, CombineGridUpdateEvent,
    CombineChestExpUpdateEvent, TryAutoUsingEquipment, EquipmentEnhanceStatsLevelUpdateEvent,
    EquipmentEnhanceSelectEvent, EquipUpgradeEvent, UsingEquipChangeEvent, FightPowerChangeEvent,
    BaseStatsLevelUpdateEvent, CombineStatsUpdateEvent, EuipStatsValueChange, AdStatsUpdateEvent,
    BookStatsUpdateEvent, MasteryStatsUpdateEvent, PetStatsUpdateEvent, RelicStatsUpdateEvent,
    SkillStatsEnhanceUpdateEvent, TraitStatsUpdateEvent, LeaderStatsEnhanceUpgrade, UsingLeaderChangeEvent,
    LeaderUpgradeEvent, PetSiteCountUpdateEvent, UsingPetChangeEvent, PetUpgrade, PetUnlocked,
    UIPetInfoEquipEvent, SkillSiteCountUpdateEvent, UsingSkillChangeEvent, SkillUpgradeEvent,
    SkillUnlockEvent, UISkillInfoEquipEvent, ResetSkillCdEvent, RelicUnlockedEvent, RelicEnhancedEvent,
    ChangeUsingRelicEvent, RelicListSwitchEvent, UIMasterySelectEvent, MasteryUpgradeEvent,
    UsingHeadChangeEvent, UsingHeadBoxChangeEvent, UsingPlayerTitleChangeEvent, PictorialBookUpgradeEvent,
    ReSearchStartEvent, ReSearchUpgradeEvent, ReSearchSpeedEvent, AdRewardEvent, AdResetEvent,
    BattleBufferEvent, OfflineReceiveEvent, UIShopTabClickEvent, ShopExpUpdateEvent, ShopItemBuySuccessEvent,
    ShopFirstBuyRecEvent, UIShopGetCloseEvent, RankingInfosUpdateEvent, RankingScoreHandleEvent,
    MarketGameRunSwitchEvent, UIMarketOfflineUpdateEvent, MarketWorkbenchClickedEvent,
    MarketWorkbenchUnlockEvent, MarketWorkbenchUnlockSiteEvent, MarketWorkbenchUpgradeEvent,
    MarketAbilityUpgradeEvent, MarketQuestCompleteEvent, MarketConsumerTaskCompleteEvent,
    MarketBoughtProductEvent>;
// Adding or removing a type means changing this number with it. Replacing one type with another
// leaves the count as it was.
static_assert(GameCatalogue::Count == 110);
static_assert(GameCatalogue::AllPlain);

// The last message of a type sent while it lives.
template <class T>
struct Heard
{
    // The listener captures this, so a Heard has to stay where it was built: a moved or copied one
    // would still have its messages written to the first object. The tests keep them as plain
    // locals for that reason.
    Heard()
    {
        group.Add<T>(
            [this](T& message)
            {
                // Copied, because the reference is to the sender's message, while the tests read
                // the fields after the send has returned.
                last = message;
                ++count;
            });
    }
    Platform::ListenerGroup group;
    // Holds the type's default values until a first message comes; count tells that state from a
    // message that happens to carry the defaults.
    T last;
    int count = 0;
};

class EventMessagesTest : public Testing::ClockFixture
{
};

TEST_F(EventMessagesTest, SendersFillTheirFieldsByTheirOwnRules)
{
    Heard<UISkillInfoEquipEvent> skill;
    // The skill id is passed first and the index second. The two values differ, so a swap of the
    // arguments would show.
    UISkillInfoEquipEvent::SendEventMessage(7, 2);
    EXPECT_EQ(skill.last.Index, 2);
    EXPECT_EQ(skill.last.SkillId, 7);

    using Update = CombineGridUpdateEvent::UpdateType;
    Heard<CombineGridUpdateEvent> grids;
    // With one grid given, the second takes the sender's default of (-1, 0, Refresh). The next
    // call passes both and shows that a given second grid replaces that default.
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
    // Delta and Final fill one score and leave the other at 0: Delta with 5 gives 5 and 0, Final
    // with 8 gives 0 and 8. As the same Heard takes both, the second pair of checks also shows
    // that nothing of the first message stays behind.
    RankingScoreHandleEvent::Delta(Cfg::RankActivity{}, 5);
    EXPECT_EQ(scores.last.DeltaScore, 5u);
    EXPECT_EQ(scores.last.FinalScore, 0u);
    RankingScoreHandleEvent::Final(Cfg::RankActivity{}, 8);
    EXPECT_EQ(scores.last.DeltaScore, 0u);
    EXPECT_EQ(scores.last.FinalScore, 8u);

    Heard<UIShopGetCloseEvent> close;
    UIShopGetCloseEvent::SendEventMessage(3);
    EXPECT_EQ(close.last.Type(), 3);

    // The defaults are not alike, -1 for the equipment and 0 for the pet, so code that looks for
    // an unset id can't use one value for both.
    EXPECT_EQ(UsingEquipChangeEvent().Id, -1);
    EXPECT_EQ(UsingPetChangeEvent().PetId, 0);
}

TEST_F(EventMessagesTest, TheGenericSenderFillsTheFieldsInOrderConvertingEachToItsType)
{
    Heard<UILoadingUpdateTipsEvent> loading;
    bool over = false;
    // Whole numbers go in and the float fields get them converted: -1 becomes StartProgress -1.0
    // and the third argument, 10, becomes ProgressTime 10.0. The lambda lands in the callback
    // field, and the last two arguments are the upper and lower tip ids.
    UILoadingUpdateTipsEvent::SendEventMessage(-1, 1, 10, [&over] { over = true; }, 20002, -1);
    EXPECT_EQ(loading.last.StartProgress, -1.0f);
    EXPECT_EQ(loading.last.ProgressTime, 10.0f);
    EXPECT_EQ(loading.last.UpTipsId, 20002);
    EXPECT_EQ(loading.last.DownTipsId, -1);
    // The callback is run from the kept copy, after the send is over. It holds a reference to
    // over, which therefore has to be still alive here.
    loading.last.OnProgressOver();
    EXPECT_TRUE(over);

    Heard<MineVipEvent> vip;
    MineVipEvent::SendEventMessage(5, Cfg::PropsType::Gem);
    EXPECT_EQ(vip.last.Line, 5);
    EXPECT_EQ(vip.last.PropsType, Cfg::PropsType::Gem);

    Heard<Battle::QuitDungeonEvent> quit;
    {
        // The message owns its drops: the sender's list may go before a hearer reads the kept one.
        std::vector<std::pair<const Cfg::Global::CfgProps*, Platform::BigInteger>> drops{{nullptr, 12}};
        Battle::QuitDungeonEvent::SendEventMessage(true, Cfg::StageType::Gem, 3, drops);
    }
    EXPECT_TRUE(quit.last.Won);
    EXPECT_EQ(quit.last.StageId, 3);
    // An ASSERT, since reading Drops[0] of an empty list would be undefined; on failure the test
    // stops before the next line.
    ASSERT_EQ(quit.last.Drops.size(), 1u);
    EXPECT_EQ(quit.last.Drops[0].second, 12);
}

TEST_F(EventMessagesTest, RecordsOfOneSecondShareTheTimeButNeverTheGuid)
{
    Heard<PropsDeltaRecordEvent> records;
    std::set<std::string> guids;
    for (int i = 0; i < 3; ++i)
    {
        // The three sends follow one another with no step of time between them, so the time can't
        // tell the records apart and only the Guid can.
        PropsDeltaRecordEvent::SendEventMessage(PropsDeltaType::Cost_Mine, 1, -1);
        EXPECT_EQ(records.last.Time, TimeHelper::GetTimeStamp());
        EXPECT_EQ(records.last.Type, PropsDeltaType::Cost_Mine);
        // 36 characters fit the usual GUID text of 32 hex digits and 4 dashes. The search after it
        // lets only lower-case digits and dashes through.
        ASSERT_EQ(records.last.Guid.size(), 36u);
        EXPECT_EQ(records.last.Guid.find_first_not_of("0123456789abcdef-"), std::string::npos);
        guids.insert(records.last.Guid);
    }
    // The set drops duplicates, so a Guid that came twice would leave fewer than 3.
    EXPECT_EQ(guids.size(), 3u);
}

using namespace Testing;

class TipsEventTest : public PropsTest
{
protected:
    // The text tables are what let the tips name a prop, such as "Gold", in place of its id.
    std::map<std::string, std::string> Sources() const override { return Testing::TextSources(); }
};

TEST_F(TipsEventTest, NotEnoughTipNamesTheProp)
{
    Heard<ShowCommonTipsEvent> tips;
    Hold(Props::Gold, 10);
    // True means that too little is held and the tip went out. With 10 Gold held, asking for 10 is
    // just enough, giving false and no message, while 11 gives true and the tip.
    EXPECT_FALSE(ShowCommonTipsEvent::CheckPropsNumThenSendTips(Cfg::PropsType::Gold, 0, 10));
    EXPECT_EQ(tips.count, 0);
    EXPECT_TRUE(ShowCommonTipsEvent::CheckPropsNumThenSendTips(Cfg::PropsType::Gold, 0, 11));
    EXPECT_EQ(tips.last.Tips, "Not enough Gold");

    EXPECT_FALSE(ShowCommonTipsEvent::CheckPropsAndSendEventMessage(Props::Gold, 10));
    EXPECT_EQ(tips.count, 1);
    // -1 always shows the tip, whatever is held.
    EXPECT_TRUE(ShowCommonTipsEvent::CheckPropsAndSendEventMessage(Props::Gold, -1));
    // No PetShard was given to the player, so asking for 1 is already too much. This is the third
    // tip, after those for 11 Gold and for -1.
    EXPECT_TRUE(ShowCommonTipsEvent::CheckPropsAndSendEventMessage(Props::PetShard, 1));
    EXPECT_EQ(tips.last.Tips, "Not enough Pup");
    EXPECT_EQ(tips.count, 3);
}

TEST_F(TipsEventTest, TextIdFormsLookTheTextsUp)
{
    Heard<ShowCommonTipsEvent> tips;
    Heard<ShowComfirmTipsEvent> dialogs;
    // A number is taken as a text id and looked up, 100002 giving "Gems", while a string is shown
    // as it is.
    ShowCommonTipsEvent::SendEventMessage(100002);
    EXPECT_EQ(tips.last.Tips, "Gems");
    ShowCommonTipsEvent::SendEventMessage(std::string("plain"));
    EXPECT_EQ(tips.last.Tips, "plain");
    bool confirmed = false;
    // Title id first, then the id of the body text. The two flags after the callback differ, true
    // for MaskIsConfirm and false for ShowClose, so mixing them up would fail.
    ShowComfirmTipsEvent::SendEventMessage(
        100001, 100003, [&] { confirmed = true; }, true, false);
    EXPECT_EQ(dialogs.last.Title, "Gold");
    EXPECT_EQ(dialogs.last.Tips, "Pup");
    EXPECT_TRUE(dialogs.last.MaskIsConfirm);
    EXPECT_FALSE(dialogs.last.ShowClose);
    dialogs.last.OnConfirm();
    EXPECT_TRUE(confirmed);
}

TEST(PropsDeltaTypeTest, NamesAreTheWireTextsAndCostsAreTheirOwnRange)
{
    // The names are compared letter for letter, odd spellings included, because they are the texts
    // on the wire: tidying up an enumerator's name would change what is sent.
    EXPECT_EQ(Cfg::EnumToString(PropsDeltaType::Drop_MineAutpDig), "Drop_MineAutpDig");
    EXPECT_EQ(Cfg::EnumToString(PropsDeltaType::Cost_MaketDoubleCoin), "Cost_MaketDoubleCoin");
    EXPECT_EQ(Cfg::EnumToString(PropsDeltaType::Cost_AdMaketDoubleOffline), "Cost_AdMaketDoubleOffline");
    // Pins the numbering: a member slipped in ahead of this one would push its value past 76, and
    // the member count below would change as well.
    EXPECT_EQ(static_cast<int>(PropsDeltaType::Cost_ShopSummon), 76);
    EXPECT_EQ(std::size(Cfg::EnumTraits<PropsDeltaType>::Members), 77u);
    // IsCost is tried on both sides of the split: None and a Drop_ member are no costs, two Cost_
    // members are.
    EXPECT_FALSE(IsCost(PropsDeltaType::None));
    EXPECT_FALSE(IsCost(PropsDeltaType::Drop_PremiumPass));
    EXPECT_TRUE(IsCost(PropsDeltaType::Cost_PassDungeon));
    EXPECT_TRUE(IsCost(PropsDeltaType::Cost_ShopSummon));
}

}  // namespace
}  // namespace Ostrand::Game
