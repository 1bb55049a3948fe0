#include "TestTables.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"

#include <gtest/gtest.h>

namespace
{

using namespace TestCfg;

struct CfgPart : ConfigRecord<CfgPart, "Test.CfgPart">
{
    std::int32_t Id = 0;
    std::int32_t ThingId = 0;
    std::vector<std::int32_t> Parts;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("ThingId", ThingId);
        v("Parts", Parts);
    }
};

struct TbPart final : MapTable<TbPart, CfgPart, &CfgPart::Id, "Test.TbPart">
{
    using MapTable::MapTable;

    static void Check(TableChecks& checks)
    {
        const auto& rows = checks.Rows<TbPart>();
        if (checks.FullSet() && rows.empty())
            checks.Problem<TbPart>("needs a row");
        for (std::size_t i = 0; i < rows.size(); ++i)
        {
            checks.RowExists<TbThing, TbPart>(i, "ThingId", rows[i].ThingId);
            checks.RowsExist<TbPart, TbPart>(i, "Parts", rows[i].Parts);
        }
    }
};

// The part table comes first, so its checks see a table read after it.
using CheckedTables = TypeList<TbPart, TbThing>;

std::string Problems(const std::map<std::string, std::string>& sources)
{
    std::vector<BuildProblem> problems;
    TableFiles files;
    CompileState state{sources, true, problems, files, {}, {}, {}};
    TableCompiler<CheckedTables>(state).Run();
    std::string text;
    for (const auto& p : problems)
        text += p.Text() + "\n";
    return text;
}

const std::string things = R"({"rows": [{"Id": 5, "Num": "1", "Name": ""}]})";

}  // namespace

TEST(TableChecks, TablesCheckTheirRowsAcrossTables)
{
    struct Case
    {
        const char* parts;
        const char* problems;
    } cases[] = {
        {R"([{"Id": 1, "ThingId": 5, "Parts": [2]}, {"Id": 2, "ThingId": 0, "Parts": []}])", ""},
        {R"([{"Id": 1, "ThingId": 6, "Parts": []}])",
         "test_tbpart.json: row 1: field ThingId: no row 6 in test_tbthing\n"},
        {R"([{"Id": 1, "ThingId": 5, "Parts": [1, 9]}])",
         "test_tbpart.json: row 1: field Parts[1]: no row 9 in test_tbpart\n"},
        {"[]", "test_tbpart.json: needs a row\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Problems({{"test_tbthing", things},
                            {"test_tbpart", std::string(R"({"rows": )") + c.parts + "}"}}),
                  c.problems)
            << c.parts;
}

TEST(TableChecks, AFixtureWithoutSomeSourcesSkipsTheChecksOfAFullSet)
{
    EXPECT_EQ(Problems({{"test_tbthing", things}}), "");
}
