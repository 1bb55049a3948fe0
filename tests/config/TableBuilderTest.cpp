#include "TestTables.h"

#include "config/TableBuilder.h"
#include "config/TableCompiler.h"
#include "config/Tables.h"
#include "config/battle/CfgStats.h"
#include "config/global/CfgAssignmentIcon.h"
#include "config/global/CfgProps.h"

#include <gtest/gtest.h>

using namespace TestCfg;

namespace
{

using TestTables = TypeList<TbThing, TbHolder, TbIcon, TbStat, TbSettings, TbOddKey>;

struct Compiled
{
    std::vector<BuildProblem> Problems;
    TableFiles Files;

    std::string Text() const
    {
        std::string text;
        for (const auto& p : Problems)
            text += p.Text() + "\n";
        return text;
    }
};

Compiled Compile(const std::map<std::string, std::string>& sources)
{
    Compiled out;
    CompileState state{sources, true, out.Problems, out.Files, {}, {}, {}};
    TableCompiler<TestTables>(state).Run();
    return out;
}

}  // namespace

TEST(TableBuilder, WritesTheFilesTheReaderReads)
{
    auto out = Compile({
        {"test_tbthing",
         R"({"rows": [{"Id": 300, "Num": "1.5e3", "Name": "a"}, {"Id": 2, "Num": "+7", "Name": ""}]})"},
        {"test_tbstat", R"({"rows": [{"Id": 1, "StatsType": "ATK", "MaxLevel": 0},
                                     {"Id": 7, "StatsType": "ASPDPet", "MaxLevel": 300}]})"},
        {"test_tbsettings", R"({"rows": [{"Limit": -1, "First": {"List": [300]}}]})"},
    });
    ASSERT_TRUE(out.Problems.empty()) << out.Text();

    // Shortest compact forms; big integers as canonical decimal text.
    EXPECT_EQ(out.Files.Index["test_tbthing"], Raw({0x02, 0x81, 0x2C, 0x00, 0x02, 0x09}));
    EXPECT_EQ(out.Files.Data["test_tbthing"],
              Raw({0x81, 0x2C, 0x04, '1', '5', '0', '0', 0x01, 'a', 0x02, 0x01, '7', 0x00}));
    EXPECT_EQ(out.Files.Index["test_tbstat"], Raw({0x02, 0x00, 0x01, 0x00, 0x0C, 0x07, 0x03}));
    EXPECT_EQ(out.Files.Data["test_tbstat"], Raw({0x01, 0x00, 0x00, 0x07, 0x0C, 0x81, 0x2C}));
    EXPECT_EQ(out.Files.Index["test_tbsettings"], Raw({0x01}));
    EXPECT_EQ(out.Files.Data["test_tbsettings"], Raw({0x01, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x81, 0x2C}));
    // Tables without a source come out empty.
    EXPECT_EQ(out.Files.Index["test_tbicon"], Raw({0x00}));

    TbThing things(out.Files.IndexLoader()("test_tbthing"), out.Files.DataLoader());
    EXPECT_EQ(things.Get(300).Num, 1500);
    EXPECT_EQ(things.Get(2).ToString(), "{ Id:2,Num:7,Name:,}");
    TbStat stats(out.Files.IndexLoader()("test_tbstat"), out.Files.DataLoader());
    EXPECT_EQ(stats.GetById(7)->MaxLevel, 300);
    EXPECT_EQ(stats.GetByStatsType(StatsType::ATK)->Id, 1);
}

TEST(TableBuilder, RefusesBadSourcesNamingFileRowAndField)
{
    const std::string thing = R"({"Id": 1, "Num": "1", "Name": ""})";
    struct Case
    {
        const char* what;
        std::map<std::string, std::string> sources;
        std::string problem;
    } cases[] = {
        {"duplicate key",
         {{"test_tbthing", R"({"rows": [)" + thing + "," + thing + "]}"}},
         "test_tbthing.json: row 2: field Id: duplicate key 1 (first in row 1)"},
        {"duplicate pair",
         {{"test_tbicon",
           R"({"rows": [{"Kind": "Gold", "Sub": "", "Path": "a"}, {"Kind": "Gem", "Sub": "", "Path": "b"},
                                       {"Kind": "Gold", "Sub": "", "Path": "c"}]})"}},
         "test_tbicon.json: row 3: field Kind, Sub: duplicate key (Gold, \"\") (first in row 1)"},
        {"duplicate id of a dual index",
         {{"test_tbstat", R"({"rows": [{"Id": 4, "StatsType": "HP", "MaxLevel": 1},
                                       {"Id": 4, "StatsType": "ATK", "MaxLevel": 1}]})"}},
         "test_tbstat.json: row 2: field Id: duplicate key 4 (first in row 1)"},
        {"key that is not the first field",
         {{"test_tboddkey", R"({"rows": [{"Order": 1, "Id": 1}, {"Order": 5, "Id": 2}]})"}},
         "test_tboddkey.json: row 2: field Id: index key 2 differs from the record's first field Order"},
        {"one-row table with two rows",
         {{"test_tbsettings",
           R"({"rows": [{"Limit": 1, "First": {"List": []}}, {"Limit": 2, "First": {"List": []}}]})"}},
         "test_tbsettings.json: a one-row table needs exactly one row, found 2"},
        {"one-row table with no row",
         {{"test_tbsettings", R"({"rows": []})"}},
         "test_tbsettings.json: a one-row table needs exactly one row, found 0"},
        {"unknown enum name",
         {{"test_tbicon", R"({"rows": [{"Kind": "gold", "Sub": "", "Path": ""}]})"}},
         "test_tbicon.json: row 1: field Kind: unknown PropsType member \"gold\""},
        {"malformed big integer",
         {{"test_tbthing", R"({"rows": [{"Id": 1, "Num": "1.5", "Name": ""}]})"}},
         "test_tbthing.json: row 1: field Num: malformed big integer \"1.5\""},
        {"duplicate key inside a map field",
         {{"test_tbholder",
           R"({"rows": [{"Id": 1, "ThingId": 0, "Links": [], "ByType": [["Gem", {"List": []}], ["Gem", {"List": []}]],
                         "Extra": null}]})"}},
         "test_tbholder.json: row 1: field ByType[1]: duplicate key \"Gem\" in the map"},
        {"reference to a missing row",
         {{"test_tbthing", R"({"rows": [)" + thing + "]}"},
          {"test_tbholder", R"({"rows": [{"Id": 1, "ThingId": 1, "Links": [{"List": [1, 0, 6]}], "ByType": [],
                                          "Extra": null}]})"}},
         "test_tbholder.json: row 1: field Links[0].List[2]: no row 6 in test_tbthing"},
        {"missing field",
         {{"test_tbthing", R"({"rows": [{"Id": 1, "Num": "1"}]})"}},
         "test_tbthing.json: row 1: field Name: missing field"},
        {"unknown field",
         {{"test_tbthing", R"({"rows": [{"Id": 1, "Num": "1", "Name": "", "Nmae": ""}]})"}},
         "test_tbthing.json: row 1: field Nmae: unknown field"},
        {"int out of range",
         {{"test_tbthing", R"({"rows": [{"Id": 2147483648, "Num": "1", "Name": ""}]})"}},
         "test_tbthing.json: row 1: field Id: out of range for an int: 2147483648"},
        {"wrong type",
         {{"test_tbthing", R"({"rows": [{"Id": "1", "Num": "1", "Name": ""}]})"}},
         "test_tbthing.json: row 1: field Id: expected an int, found string"},
        {"not JSON", {{"test_tbthing", R"({"rows": [)"}}, "test_tbthing.json: not valid JSON: "},
        {"no rows array",
         {{"test_tbthing", R"({"row": []})"}},
         "test_tbthing.json: expected an object holding only a \"rows\" array"},
        {"unknown table",
         {{"test_tbnothing", R"({"rows": []})"}},
         "test_tbnothing.json: no table has this name"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto out = Compile(c.sources);
        ASSERT_FALSE(out.Problems.empty());
        EXPECT_EQ(out.Problems[0].Text().substr(0, c.problem.size()), c.problem) << out.Text();
    }
}

TEST(TableBuilder, EveryRegistryTableNeedsASource)
{
    TableBuilder builder;
    builder.AddSource("global_tbprops", R"({"rows": []})");
    EXPECT_FALSE(builder.Build());
    EXPECT_EQ(builder.Problems().size(), 73u);
    EXPECT_EQ(builder.Problems()[0].Text(), "global_tbservice.json: missing source");
    EXPECT_TRUE(builder.Files().Index.empty());
}

TEST(TableBuilder, RegistryTablesRoundTripThroughTheReader)
{
    TableBuilder builder;
    builder.AddSource("global_tbprops", R"({"rows": [
        {"Id": 1, "Type": "Gold", "Rarity": "Common", "Name": 100001, "Desc": 0, "GetDesc": 0,
         "Icon": "Assets/Res/Textures/UI/Common/icon_gold.png", "Index": 0},
        {"Id": 20001, "Type": "Leader", "Rarity": "Epic", "Name": 100002, "Desc": 0, "GetDesc": 0, "Icon": "", "Index": 1}]})");
    builder.AddSource("global_tbassignmenticon",
                      R"({"rows": [{"TaskActionType": "ShopGet", "Type2": "Gold", "IconPath": ""}]})");
    builder.AddSource("battle_tbstats", R"({"rows": [{"Id": 7, "StatsType": "ASPDPet", "IsRatio": true,
        "Growth": false, "MaxLevel": 0, "PreStatsType": "ATK", "PreStatsLevel": 0, "Name": 0, "Desc": 0,
        "Icon": "", "IconGrey": ""}]})");
    ASSERT_TRUE(builder.Build(true)) << builder.ProblemText();
    const TableFiles& files = builder.Files();
    Tables tables(files.IndexLoader(), files.DataLoader());
    EXPECT_EQ(tables.TbProps().Get(20001).ToString(),
              "{ Id:20001,Type:Leader,Rarity:Epic,Name:100002,Desc:0,GetDesc:0,Icon:,Index:1,}");
    EXPECT_EQ(tables.TbProps().DataList().size(), 2u);
    EXPECT_NE(tables.TbAssignmentIcon().GetOrDefault(TaskActionType::ShopGet, "Gold"), nullptr);
    EXPECT_EQ(tables.TbStats().GetById(7)->StatsType, StatsType::ASPDPet);
    EXPECT_EQ(files.Index.at("battle_tbstats"), Raw({0x01, 0x0C, 0x07, 0x00}));
}
