/*
 * Checks the generated-style lookup helpers of the config enumerations: EnumTraits for the member
 * list, EnumParse from name to value, EnumToString and EnumName back again, and EnumValues for
 * ordered iteration. One template runs the same checks over each enumeration, and the later tests
 * pin single names and numbers. Unknown names and numbers are ordinary results here, given as
 * nullopt or digits, not errors.
 */
#include "config/enums/AllEnums.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Cfg;

namespace
{

// Walks the member list and sends each member through both directions, name to value and value to
// name. The expected count is passed in separately, so adding or dropping a member fails until the
// number in the call is changed as well.
template <class E>
void CheckEnum(std::string_view name, std::size_t count)
{
    // The template's assertions share the same source lines for all enumerations, so the trace is
    // what tells which one failed.
    SCOPED_TRACE(std::string(name));
    EXPECT_EQ(EnumTraits<E>::TypeName, name);
    EXPECT_EQ(std::size(EnumTraits<E>::Members), count);
    // insert().second is false for a repeat. Two members sharing a number could not both get their
    // own name back from EnumToString.
    std::set<std::string_view> names;
    std::set<std::int32_t> numbers;
    for (const auto& m : EnumTraits<E>::Members)
    {
        EXPECT_TRUE(names.insert(m.Name).second) << "repeated name " << m.Name;
        EXPECT_TRUE(numbers.insert(static_cast<std::int32_t>(m.Value)).second) << "repeated number";
        EXPECT_EQ(EnumParse<E>(m.Name), m.Value);
        EXPECT_EQ(EnumToString(m.Value), m.Name);
    }
}

}  // namespace

TEST(ConfigEnums, AllThirtyFourWithTheirMemberCounts)
{
    CheckEnum<AdjustPointType>("AdjustPointType", 50);
    CheckEnum<AdType>("AdType", 40);
    CheckEnum<CurveType>("CurveType", 4);
    CheckEnum<EquipmentType>("EquipmentType", 4);
    CheckEnum<GuideActionType>("GuideActionType", 14);
    CheckEnum<LockType>("LockType", 4);
    CheckEnum<MailType>("MailType", 3);
    CheckEnum<MarketAbility>("MarketAbility", 5);
    CheckEnum<MarketQuest>("MarketQuest", 4);
    CheckEnum<MineType>("MineType", 12);
    CheckEnum<PassCardType>("PassCardType", 3);
    CheckEnum<PetTag>("PetTag", 11);
    CheckEnum<PropsType>("PropsType", 57);
    CheckEnum<Quality>("Quality", 9);
    CheckEnum<RankActivity>("RankActivity", 22);
    CheckEnum<RarityType>("RarityType", 8);
    CheckEnum<ReceiveType>("ReceiveType", 5);
    CheckEnum<RelicClass>("RelicClass", 7);
    CheckEnum<RelicType>("RelicType", 28);
    CheckEnum<RollType>("RollType", 4);
    CheckEnum<ShopBuyType>("ShopBuyType", 4);
    CheckEnum<ShopItemPage>("ShopItemPage", 11);
    CheckEnum<ShopItemType>("ShopItemType", 3);
    CheckEnum<ShopLimitType>("ShopLimitType", 6);
    CheckEnum<SkillType>("SkillType", 30);
    CheckEnum<SoundGroupType>("SoundGroupType", 4);
    CheckEnum<SoundType>("SoundType", 53);
    CheckEnum<StageDegree>("StageDegree", 10);
    CheckEnum<StageType>("StageType", 5);
    CheckEnum<StatsType>("StatsType", 26);
    CheckEnum<SystemUnLockConditionType>("SystemUnLockConditionType", 6);
    CheckEnum<SystemUnLockType>("SystemUnLockType", 63);
    CheckEnum<TaskActionType>("TaskActionType", 31);
    CheckEnum<TaskLimitType>("TaskLimitType", 3);
}

// Names are matched letter by letter, so correcting a spelling in an enumeration would stop text
// with the present spelling from parsing: Adverture is found, Adventure is not. The numbers are
// pinned too, because reordering members could shift them without touching a name.
TEST(ConfigEnums, MisspelledNamesAreKeptAsData)
{
    EXPECT_EQ(EnumParse<TaskActionType>("Adverture"), TaskActionType::Adverture);
    EXPECT_EQ(static_cast<int>(TaskActionType::UngradeSlime), 7);
    EXPECT_EQ(static_cast<int>(PropsType::SliverMine), 11);
    EXPECT_EQ(static_cast<int>(MineType::SliverMine), 5);
    EXPECT_EQ(static_cast<int>(AdType::MineBmob), 16);
    EXPECT_EQ(static_cast<int>(AdType::MinePickax), 15);
    EXPECT_EQ(static_cast<int>(SkillType::Empy), 0);
    EXPECT_EQ(static_cast<int>(SkillType::LordofHell), 20);
    EXPECT_EQ(EnumParse<TaskActionType>("Adventure"), std::nullopt);
    EXPECT_EQ(EnumParse<PropsType>("gold"), std::nullopt);  // case-sensitive
}

// The two lookups differ on unknown numbers: EnumToString falls back to the digits, sign included,
// while EnumName returns nullopt. Callers that must tell a real member from a stray number need
// EnumName.
TEST(ConfigEnums, NumbersThatNameNoMemberAreKeptAndShownAsDigits)
{
    EXPECT_EQ(EnumToString(static_cast<PropsType>(57)), "57");
    EXPECT_EQ(EnumName(static_cast<PropsType>(57)), std::nullopt);
    EXPECT_EQ(EnumToString(static_cast<SoundType>(-3)), "-3");
    // No member 0 in these: a zero value names nothing.
    EXPECT_EQ(EnumName(GuideActionType{}), std::nullopt);
    EXPECT_EQ(EnumName(RankActivity{}), std::nullopt);
    EXPECT_EQ(EnumName(ShopBuyType{}), std::nullopt);
    EXPECT_EQ(EnumName(PetTag{}), std::nullopt);
    EXPECT_EQ(EnumName(StageDegree{}), std::nullopt);
    // Numbers are not positions in the member list: PetTag has 11 members, yet this one is 134001.
    // Indexing an array by such a value would run far past its end.
    EXPECT_EQ(static_cast<int>(PetTag::Element), 134001);
    EXPECT_EQ(static_cast<int>(StageDegree::Cocytus_I), 400010);
    EXPECT_EQ(static_cast<int>(SystemUnLockConditionType::Lock), 9999);
    // A gap inside the range: SoundType reaches 1001 with only 53 members, so lying between the
    // lowest and highest number does not make a value valid.
    EXPECT_EQ(EnumName(static_cast<SoundType>(2)), std::nullopt);
    EXPECT_EQ(EnumParse<SoundType>("BombTimeCount"), SoundType::BombTimeCount);
    EXPECT_EQ(static_cast<int>(SoundType::BombTimeCount), 1001);
}

// A name or number means something only together with its enumeration. Weapon is 44, 0, 22 or 4
// depending on the type, so casting a number from one enumeration to another would pick an
// unrelated member.
TEST(ConfigEnums, NamesRepeatAcrossEnumerationsWithOwnNumbers)
{
    EXPECT_EQ(static_cast<int>(AdType::OqiGrowUp), 29);
    EXPECT_EQ(static_cast<int>(SystemUnLockType::OqiGrowUp), 37);
    EXPECT_EQ(static_cast<int>(PropsType::Weapon), 44);
    EXPECT_EQ(static_cast<int>(EquipmentType::Weapon), 0);
    EXPECT_EQ(static_cast<int>(SkillType::Weapon), 22);
    EXPECT_EQ(static_cast<int>(SystemUnLockType::Weapon), 4);
}

TEST(ConfigEnums, MembersInNumberOrder)
{
    const auto& sounds = EnumValues<SoundType>;
    // ASSERT rather than EXPECT, because the lines below index the first element and call back(),
    // which an empty range does not allow.
    ASSERT_EQ(sounds.size(), 53u);
    EXPECT_TRUE(std::is_sorted(sounds.begin(), sounds.end()));
    EXPECT_EQ(sounds[0], SoundType::None);
    EXPECT_EQ(sounds.back(), SoundType::BombTimeCount);

    const auto& rarities = EnumValues<RarityType>;
    EXPECT_EQ(rarities.front(), RarityType::None);
    EXPECT_EQ(rarities.back(), RarityType::Exotic);
    // Compared as a whole, so a missing, extra or misplaced member fails.
    const auto& types = EnumValues<EquipmentType>;
    EXPECT_EQ((std::vector<EquipmentType>(types.begin(), types.end())),
              (std::vector{EquipmentType::Weapon, EquipmentType::Shield, EquipmentType::Necklace,
                           EquipmentType::Ring}));
}
