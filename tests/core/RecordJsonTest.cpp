/*
 * Checks the text that RecordJson writes for account records and what it accepts when reading one.
 * Whole records are compared with a stored file and with themselves after a round trip, while
 * short pieces pin down how single kinds of member are written. Further tests separate input that
 * is tolerated from input that is refused, and the last one leaves JSON and checks the claim
 * window of a mail. The round trip and the pieces both start from Fixtures::MatureRecord, so its
 * values and the expected texts must change together.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "RecordFixtures.h"
#include "core/data/LocalData.h"
#include "core/record/AccountData.h"
#include "core/record/RecordJson.h"

using namespace Ostrand::Game;
using Ostrand::Platform::BigInteger;

namespace
{

// Returns the file's text without trailing line ends. A file that cannot be opened gives an empty
// string rather than an exception, so the caller has to check for that.
std::string ReadGolden(const std::string& name)
{
    std::ifstream in(std::string(OSTRAND_TEST_SOURCE_DIR) + "/golden/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    // Editors tend to end a file with a line break that the saved text does not have. Binary mode
    // leaves a Windows line end as two characters, hence the check for both.
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
    {
        s.pop_back();
    }
    return s;
}

}  // namespace

TEST(RecordJsonTest, NewRecordMatchesGoldenTextAndReadsBack)
{
    const std::string golden = ReadGolden("new_account.json");
    // Stops here when the file is missing or empty; otherwise the comparisons below would fail
    // with a less helpful message.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(RecordJson::ToJson(AccountData{}), golden);
    EXPECT_EQ(RecordJson::FromJson<AccountData>(golden), AccountData{});
}

TEST(RecordJsonTest, MatureRecordRoundTripsToTheSameRecordAndText)
{
    const AccountData record = Fixtures::MatureRecord();
    const std::string text = RecordJson::ToJson(record);
    for (unsigned char c : text)
    {
        // The lower bound matters too: a raw line break (0x0A) from the mail's Content would be
        // caught here, so control characters must be escaped just like non-ASCII ones.
        ASSERT_TRUE(c >= 0x20 && c <= 0x7E) << "non-ASCII byte in the saved text";
    }
    const auto back = RecordJson::FromJson<AccountData>(text);
    EXPECT_EQ(back, record);
    // Comparing the text as well catches what record equality might not look at, such as a member
    // left out of the comparison.
    EXPECT_EQ(RecordJson::ToJson(back), text);
}

// Pieces of the saved text whose form other programs (the server, older clients) rely on.
TEST(RecordJsonTest, WritesTheSavedFormOfEachKind)
{
    const std::string text = RecordJson::ToJson(Fixtures::MatureRecord());
    // Large integers are quoted strings. Enum keys appear by name, but enum values as numbers,
    // such as State 3 for Doing. Some pairs use key and value, others Item1 and Item2, and the two
    // forms are not interchangeable. These are raw strings, so \n here means a backslash and an n,
    // just as it stands in the saved text.
    const char* pieces[] = {
        R"("PropsPackage":{"1":"9876543210987654321098765",)",
        R"("Leaders":{"1001":{"key":5,"value":30},"1002":{"key":1,"value":0}})",
        R"("CombineGridItemsDict":{"Weapon":[1,0,-1,2],"Ring":[0]})",
        R"("EquipmentChestLevels":{"Weapon":{"Item1":2,"Item2":15},"Shield":{"Item1":1,"Item2":0}})",
        R"("MaxStageId":{"Gem":3,"Trait":7})",
        R"("StatsLevel":{"ATK":10,"HP":9})",
        R"("StatsStrs":{"0":"1.5B","1":"20A"})",
        R"("MaxTraitDamage":"-12345678901234567890123")",
        R"("RankingScore":{"ProgressMainStage":40,"ChestScoreRank":5})",
        R"("Rewards":[{"key":1,"value":"123456789012345678901234567890"}])",
        R"("Content":"Line\nbreak \u00E9\u4E2D")",
        R"("Title":"Title \"quoted\"")",
        R"("NickName":"Kn\u00EFght \uD83D\uDE00")",
        R"("ShopItems":[{"Item1":1,"Item2":10,"Item3":30,"Item4":false},{"Item1":2,"Item2":1,"Item3":99,"Item4":true}])",
        R"("Pos":{"x":1.5,"y":-2.25},"State":3,"ConsumerId":3,"DeltaTime":0})",
        R"("Task":{"DeskId":2,"Type":1,"Price":"250","State":2,"Timer":1.25,"WorkbenchIndex":1})",
        R"("Entry":[{"key":10,"value":2},{"key":11,"value":0}])",
        R"("EntryStatus":{"0":true,"1":false})",
        R"("TileMapData":{"PickCnt":"0","DrillCnt":"0","BmobCnt":"0","MineCnt":"0","DataList":[[)",
        R"("PassCardData":{"Lv":4,"NoneReward":[1,2],"IapReward":[1],"Quest":{"501":{"key":1700086400,"value":1}},"Assignments":{"501":3},"EndTime":1702592000,"LvChestNum":2,"LvChestConsumeNum":1})",
        R"("SettingData":{"Music":0,"Sound":1,"Shake":0,"Power":1,"Language":23})",
    };
    for (const char* piece : pieces)
    {
        EXPECT_NE(text.find(piece), std::string::npos) << piece;
    }
}

TEST(RecordJsonTest, NewSubRecordsHaveTheirStartingShape)
{
    // Compares the complete text, so a member that is added, renamed or moved fails here even when
    // the round trip still works. The lists of used ids start at full length with zeros, not
    // empty.
    EXPECT_EQ(RecordJson::ToJson(SettingData{}), R"({"Music":1,"Sound":1,"Shake":1,"Power":1,"Language":0})");
    EXPECT_EQ(RecordJson::ToJson(PetData{}),
              R"({"UnlockedPetSiteCount":0,"PetsLevel":{},"ShopPetExp":0,"UsingPetIds":[0,0,0,0,0]})");
    EXPECT_EQ(RecordJson::ToJson(RelicData{}),
              R"({"NextRelicIndex":0,"RelicLevel":{},"UsingRelicIds":[0,0,0,0,0,0,0]})");
    EXPECT_EQ(
        RecordJson::ToJson(SkillData{}),
        R"({"UnlockedSkillSiteCount":0,"SkillsLevel":{},"ShopSkillExp":0,"UsingSkillIds":[0,0,0,0,0,0]})");
    EXPECT_EQ(RecordJson::ToJson(LocalData{}), R"({"IntDatas":{},"FloatDatas":{},"StringDatas":{}})");
}

TEST(RecordJsonTest, ReadsTolerantly)
{
    // Enum keys by number as well as by name, unknown members skipped, getter-only members dropped,
    // arrays of another length kept, older texts without a member keep the constructor value.
    const auto record = RecordJson::FromJson<AccountData>(
        R"({"Equipments":{"0":3,"Ring":2},"Unknown":{"deep":[1,{"x":2}]},"PetData":{"UsingPetIds":[1,2,3]},)"
        R"("MineData":{"TileMapData":{"PickCnt":"99","Row":4}},"MaxTraitDamage":"+15","UId":7})");
    // The key was written as "0", the number of Weapon, while Ring was given by name; both forms
    // end up in the same map.
    EXPECT_EQ(record.Equipments.at(Cfg::EquipmentType::Weapon), 3);
    EXPECT_EQ(record.Equipments.at(Cfg::EquipmentType::Ring), 2);
    ASSERT_TRUE(record.PetData);
    EXPECT_EQ(record.PetData->UsingPetIds, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(record.MineData && record.MineData->TileMapData);
    EXPECT_EQ(record.MineData->TileMapData->Row, 4);
    EXPECT_EQ(record.MaxTraitDamage, BigInteger(15));
    // SettingData was not in the text and a new record has none, so it stays empty. PlayerDecoData
    // was missing too, but the constructor creates it, so it is still there.
    EXPECT_FALSE(record.SettingData);
    EXPECT_EQ(record.Power, "0");
    EXPECT_TRUE(record.PlayerDecoData);
    EXPECT_EQ(record.UId, 7);
}

TEST(RecordJsonTest, ExplicitNullClearsAReference)
{
    // An explicit null differs from a missing member: it removes the object that the constructor
    // made.
    const auto record = RecordJson::FromJson<AccountData>(R"({"PlayerDecoData":null})");
    EXPECT_FALSE(record.PlayerDecoData);
}

TEST(RecordJsonTest, RefusesTextsThatDoNotFit)
{
    // The first three are empty, cut off, or a list where an object is needed. The others are
    // whole objects with one misfit each: a wrong kind of value, null for a plain number, an
    // unknown enum name, or a key or amount that is not a number. 4294967296 is 2^32, one more
    // than 32 bits can hold.
    const char* bad[] = {
        "",
        "{\"UId\":",
        "[1,2]",
        R"({"PetData":5})",
        R"({"UId":null})",
        R"({"UId":"seven"})",
        R"({"UId":1.5})",
        R"({"UId":4294967296})",
        R"({"InLoop":1})",
        R"({"Equipments":{"Sword":1}})",
        R"({"Leaders":{"x1":{"key":1,"value":1}}})",
        R"({"PropsPackage":{"1":"12a"}})",
        R"({"PropsPackage":{"1":1.5}})",
        R"({"DoingGuides":{"0":1}})",
    };
    for (const char* text : bad)
    {
        // Record and error text are new for each input, so a message left by the previous one
        // cannot make the second check pass.
        AccountData record;
        std::string error;
        EXPECT_FALSE(RecordJson::TryFromJson(text, record, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(RecordJsonTest, MailClaimWindowIsOpenAtBothEnds)
{
    struct Case
    {
        int t;
        int statue;
        bool allowRec;
        bool allowRemove;
    };
    // With the window from 100 to 200, claiming works at 101 and 199 but not at 100 or 200, and
    // removal is allowed at 201 but not yet at 200. At 150 the time would fit, yet Statue 2
    // refuses the claim.
    const Case cases[] = {
        {100, 0, false, false}, {101, 0, true, false}, {199, 1, true, false},
        {200, 0, false, false}, {201, 0, false, true}, {150, 2, false, false},
    };
    for (const Case& c : cases)
    {
        CMailData mail;
        mail.StartTime = 100;
        mail.EndTime = 200;
        mail.Statue = c.statue;
        EXPECT_EQ(mail.IsAllowRec(c.t), c.allowRec) << c.t << " " << c.statue;
        EXPECT_EQ(mail.IsAllowRemove(c.t), c.allowRemove) << c.t;
    }
}
