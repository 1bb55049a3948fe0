/*
 * The tests edit a book table, write item and entry levels straight into the account record, then
 * send the upgrade events or call the refresh that makes the book look at them. Results are read
 * in two places: the red dots of the Pet, Gear and Skill tabs, and the cached stat bonuses of the
 * raised entries. A level written straight into the record changes no bonus until an entry is
 * raised or the cache is rebuilt, so the order of writing, refreshing and checking matters
 * throughout.
 */
#include <gtest/gtest.h>

#include "../platform/CapturedLog.h"
#include "ProgressionFixture.h"
#include "config/illustrated/CfgPictorialBook.h"
#include "core/events/CombineEvents.h"
#include "core/events/GrowthEvents.h"
#include "core/events/StatsEvents.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::PropsType;
using Cfg::StatsType;
using Cfg::Illustrated::CfgPictorialBook;
using Platform::BigInteger;

constexpr int BookAd = 3;

// The default book (value 100 per level), edited: 1 Gear ATK ratio (weapons 1-4), 2 Gear ATK value 50
// (weapons 5-8), 3 and 4 Gear HP ratio, 5 and 6 Skill CHD ratio, 7 Pet ASPDPet ratio (pets 1-4), 8 Pet
// ASPDPet behind an ad (pet 5). The book opens at main stage 13.
class BookTest : public ProgressionTest
{
protected:
    void EditTables(Cfg::TableFiles& files) override
    {
        auto rows = DefaultRows<CfgPictorialBook>("illustrated_tbpictorialbook");
        for (auto& row : rows)
        {
            if (row.Id == 2)
            {
                // Entry 2 becomes a flat bonus. With Delta at 0 its value does not grow, so level
                // 4 still gives 50 and not 200.
                row.IsRatio = false;
                row.UpgradeValue.Base = 50;
                row.UpgradeValue.Delta = 0;
            }
            if (row.Id == 8)
            {
                row.LockCfg.LockType = Cfg::LockType::Ad;
                row.LockCfg.LockParams = {BookAd};
            }
        }
        // Rows a derived fixture wants added must be in m_Extra before this runs; an empty list
        // leaves the edited default rows alone.
        rows.insert(rows.end(), m_Extra.begin(), m_Extra.end());
        TestCfg::WriteTable<Cfg::Illustrated::TbPictorialBook>(files, rows);
    }
    void SetUp() override
    {
        ProgressionTest::SetUp();
        // Stage 20 lies past the opening stage, so the book is open unless a test lowers it again.
        Record().MaxMainStageId = 20;
        group.Add<BookStatsUpdateEvent>([this](BookStatsUpdateEvent&) { ++statsUpdates; });
        group.Add<PictorialBookUpgradeEvent>([this](PictorialBookUpgradeEvent&) { ++upgrades; });
    }
    // Builds a bare row for an added entry; fields not set here keep the values of a
    // default-constructed row.
    static CfgPictorialBook Extra(int id, PropsType type, std::vector<std::int32_t> ids)
    {
        CfgPictorialBook row;
        row.Id = id;
        row.PropsType = type;
        row.StatsType = StatsType::ATK;
        row.Ids = std::move(ids);
        return row;
    }
    // Replaces the whole pet map, so a pet left out is no longer owned, then sends the upgrade
    // event that makes the tabs look at the new levels.
    void Pets(Platform::OrderedMap<int, int> levels)
    {
        Record().PetData->PetsLevel = std::move(levels);
        PetUpgrade::SendEventMessage(1, 1);
    }
    bool Shows(const char* node, RedDotType type) const { return m_RedDots->IsLogicAlreadyShow(node, type); }

    std::vector<CfgPictorialBook> m_Extra;
    Platform::ListenerGroup group;
    int statsUpdates = 0;
    int upgrades = 0;
};

TEST_F(BookTest, AnEntryLightsItsTabWhenItsLastItemReachesTheLevelAndLiftsTheStatsOnceRaised)
{
    (*Record().PictorialBookLevels)[7] = 2;
    // Pet 5 qualifies for entry 8, which waits for its ad: the tab shows Ad, not RedDot.
    Pets({{1, 3}, {2, 5}, {3, 2}, {4, 3}, {5, 1}});
    // Entry 7 stands at level 2 and needs pets 1 to 4 at level 3. Pet 3 is still at 2 and holds
    // the entry back.
    EXPECT_FALSE(Shows(RedDotMgr::PictorialBookPet, RedDotType::RedDot));
    EXPECT_TRUE(Shows(RedDotMgr::PictorialBookPet, RedDotType::Ad));
    Pets({{1, 3}, {2, 5}, {3, 3}, {4, 3}, {5, 1}});
    EXPECT_TRUE(Shows(RedDotMgr::PictorialBookPet, RedDotType::RedDot));
    // Entry 8 still waits for its ad, but an entry ready to level takes the tab over, so the two
    // types do not show together.
    EXPECT_FALSE(Shows(RedDotMgr::PictorialBookPet, RedDotType::Ad));
    // A pet not owned never counts, whatever level it would read.
    Pets({{1, 3}, {3, 3}, {4, 3}, {5, 1}});
    EXPECT_FALSE(Shows(RedDotMgr::PictorialBookPet, RedDotType::RedDot));
    EXPECT_FALSE(Shows(RedDotMgr::PictorialBookGear, RedDotType::RedDot));

    Pets({{1, 3}, {2, 5}, {3, 3}, {4, 3}, {5, 1}});
    // The levels were written behind the book's back: the cache waits for a raise.
    EXPECT_EQ(m_Data->GetPictorialBookStatsEnhance(true, StatsType::ASPDPet), 0);
    const BigInteger aspd = m_Data->GetPetStatsValue(1, StatsType::ASPD);
    // Set to idle first, so that TimerNow below can only come from the raise.
    m_Data->syncTimer = DataMgrCore::TimerIdle;
    statsUpdates = 0;
    m_Data->UpgradePictorialBookLevel(7, 3);
    EXPECT_EQ(m_Data->GetPictorialBookLevel(7), 3);
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(statsUpdates, 1);
    EXPECT_EQ(m_Data->syncTimer, DataMgrCore::TimerNow);
    // Level 3 at 100 per level gives 300.
    EXPECT_EQ(m_Data->GetPictorialBookStatsEnhance(true, StatsType::ASPDPet), 300);
    EXPECT_GT(m_Data->GetPetStatsValue(1, StatsType::ASPD), aspd);
    // Entry 7 now waits for level 4; entry 8 still for its ad.
    EXPECT_FALSE(Shows(RedDotMgr::PictorialBookPet, RedDotType::RedDot));
    EXPECT_TRUE(Shows(RedDotMgr::PictorialBookPet, RedDotType::Ad));

    EXPECT_FALSE(m_Data->IsPictorialBookUnlocked(8));
    Record().AdData->SeeTotals->emplace(BookAd, 1);
    // The ad count was written straight into the record, so the refresh is asked for by hand.
    m_Data->RefPictorialBookRedPoint();
    EXPECT_TRUE(m_Data->IsPictorialBookUnlocked(8));
    EXPECT_FALSE(m_Data->IsShowPictorialBookAdRedPoint(PropsType::Pet));
    // With its ad seen, entry 8 is an ordinary entry: it has no level yet, and pet 5 at level 1 is
    // enough for its first.
    EXPECT_TRUE(Shows(RedDotMgr::PictorialBookPet, RedDotType::RedDot));
}

TEST_F(BookTest, WhileTheBookIsLockedTheTabsKeepWhatTheyShowed)
{
    Pets({{1, 1}, {2, 1}, {3, 1}, {4, 1}});
    // An assertion, because a dot that was never lit could not show below that it is kept.
    ASSERT_TRUE(Shows(RedDotMgr::PictorialBookPet, RedDotType::RedDot));
    // Pet 5 is not owned here, yet the answer is true: the ad check looks at the lock, not at the
    // entry's items.
    EXPECT_TRUE(m_Data->IsShowPictorialBookAdRedPoint());

    Record().MaxMainStageId = 1;
    ASSERT_TRUE(m_Unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::Atlas));
    // Without pets entry 7 no longer qualifies, so a recomputed tab would lose its dot.
    Pets({});
    EXPECT_TRUE(Shows(RedDotMgr::PictorialBookPet, RedDotType::RedDot));
    EXPECT_FALSE(m_Data->IsShowPictorialBookAdRedPoint());
    // The ad test of one category does not ask for the feature.
    EXPECT_TRUE(m_Data->IsShowPictorialBookAdRedPoint(PropsType::Pet));
}

TEST_F(BookTest, RaisedEntriesFillTheirCacheAndTheBooksCritDamageIsAddedFlat)
{
    const BigInteger atk = m_Data->GetFinalStatsValue(StatsType::ATK);
    const BigInteger chd = m_Data->GetFinalStatsValue(StatsType::CHD);
    auto& levels = *Record().PictorialBookLevels;
    levels[1] = 3;
    levels[2] = 4;
    levels[3] = 0;
    levels[5] = 2;
    // Rebuilds both caches from the levels written above and announces it with a single stats
    // event.
    m_Data->RefPictorialBookAddition();
    EXPECT_EQ(statsUpdates, 1);
    EXPECT_EQ(m_Data->GetPictorialBookStatsEnhance(true, StatsType::ATK), 300);
    EXPECT_EQ(m_Data->GetPictorialBookStatsEnhance(false, StatsType::ATK), 50);
    EXPECT_EQ(m_Data->GetPictorialBookStatsEnhance(true, StatsType::CHD), 200);
    // An entry at level 0 leaves no key behind at all, not a key holding zero.
    EXPECT_FALSE(m_Data->PictorialBookRatioStats.contains(StatsType::HP));
    EXPECT_EQ(m_Data->GetPictorialBookStatsEnhance(true, StatsType::ASPDPet), 0);
    // More than the flat 50 of entry 2, because the ratio of entry 1 comes on top.
    EXPECT_GT(m_Data->GetFinalStatsValue(StatsType::ATK), atk + 50);
    EXPECT_EQ(m_Data->GetFinalStatsValue(StatsType::CHD), chd + 200);

    levels.clear();
    m_Data->RefPictorialBookAddition();
    // The rebuild starts from nothing, so bonuses of entries that have gone do not linger.
    EXPECT_TRUE(m_Data->PictorialBookRatioStats.empty());
    EXPECT_TRUE(m_Data->PictorialBookValueStats.empty());
}

TEST_F(BookTest, GearAndSkillEntriesReadTheirItemsFromTheirOwnFamilies)
{
    using Levels = Platform::OrderedMap<int, int>;
    // The mixed cases have the right ids spread over two families: armor 4 does not stand in for
    // weapon 4, nor weapon 4 for skill 4.
    const struct
    {
        const char* name;
        Levels weapons, armors, skills;
        bool gear, skill;
    } cases[] = {
        {"weapons 1-4", {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, {}, {}, true, false},
        {"armors 5-8", {}, {{5, 2}, {6, 1}, {7, 1}, {8, 1}}, {}, true, false},
        {"weapons 1-3 and armor 4", {{1, 1}, {2, 1}, {3, 1}}, {{4, 1}}, {}, false, false},
        {"skills 5 and 6", {}, {}, {{5, 1}, {6, 3}}, false, true},
        {"skills 1-3 and weapon 4", {{4, 1}}, {}, {{1, 1}, {2, 1}, {3, 1}}, false, false},
    };
    // All cases run on one account. Each pass overwrites the three maps, so a dot lit by the case
    // before must also go out again.
    for (const auto& c : cases)
    {
        Record().EquipData->WeaponsLevel = c.weapons;
        Record().EquipData->ArmorsLevel = c.armors;
        EquipUpgradeEvent::SendEventMessage();
        Record().SkillData->SkillsLevel = c.skills;
        SkillUpgradeEvent::SendEventMessage(1, 1);
        EXPECT_EQ(Shows(RedDotMgr::PictorialBookGear, RedDotType::RedDot), c.gear) << c.name;
        EXPECT_EQ(Shows(RedDotMgr::PictorialBookSkill, RedDotType::RedDot), c.skill) << c.name;
    }
}

class BookExtraRowsTest : public BookTest
{
protected:
    // The extra rows are set before the base call, which is what appends them to the table.
    void EditTables(Cfg::TableFiles& files) override
    {
        // An entry without items, and a gear entry listing gold, which the book does not handle.
        m_Extra = {Extra(9, PropsType::Skill, {}), Extra(10, PropsType::Gear, {1})};
        BookTest::EditTables(files);
    }
};

TEST_F(BookExtraRowsTest, AnEntryWithoutItemsCanAlwaysLevelAndAnUnhandledItemNeverCounts)
{
    Platform::Testing::CapturedLog log;
    (*Record().PictorialBookLevels)[10] = 0;
    m_Data->RefPictorialBookRedPoint();
    // Entry 9 lists no items, so nothing can hold it back.
    EXPECT_TRUE(Shows(RedDotMgr::PictorialBookSkill, RedDotType::RedDot));
    EXPECT_FALSE(Shows(RedDotMgr::PictorialBookGear, RedDotType::RedDot));
    EXPECT_FALSE(Shows(RedDotMgr::PictorialBookGear, RedDotType::Ad));
    // The id in the message is the item listed by entry 10, not the entry's own id.
    EXPECT_TRUE(log.Contains(Platform::LogType::Error, "未处理ID=1"));
}

}  // namespace
}  // namespace Ostrand::Game
