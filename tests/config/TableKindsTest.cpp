#include "LogCapture.h"
#include "TestTables.h"

#include "config/ConfigFormatError.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace TestCfg;
using Ostrand::Platform::LogType;

namespace
{

CfgThing Thing(int id, const char* num, std::string name = {})
{
    CfgThing t;
    t.Id = id;
    t.Num = BigInteger::Parse(num);
    t.Name = std::move(name);
    return t;
}

std::vector<int> Ids(const std::vector<const CfgThing*>& rows)
{
    std::vector<int> ids;
    for (const auto* r : rows)
        ids.push_back(r ? r->Id : -1);
    return ids;
}

// Three things with ids 5, 1, 9 (index order) and their files.
struct ThingFixture : testing::Test
{
    Files files;
    std::vector<int> offsets;
    TableRegistry registry;

    ThingFixture()
    {
        Bytes& data = files.Data["test_tbthing"];
        offsets = WriteRows(
            data, std::vector{Thing(5, "50", "five"), Thing(1, "10", "one"), Thing(9, "90", "nine")});
        files.Index["test_tbthing"] = MapIndex({{5, offsets[0]}, {1, offsets[1]}, {9, offsets[2]}});
    }

    std::unique_ptr<TbThing> Make()
    {
        auto table = std::make_unique<TbThing>(files.IndexLoader()("test_tbthing"), files.DataLoader());
        registry.Add(*table);
        table->CacheTables(registry);
        return table;
    }
};

}  // namespace

TEST_F(ThingFixture, ConstructionReadsOnlyTheIndex)
{
    auto table = Make();
    EXPECT_EQ(files.DataLoads["test_tbthing"], 0);
    EXPECT_EQ(table->Indexes(), (std::vector{5, 1, 9}));
    EXPECT_EQ(TbThing::Instance(), table.get());
    EXPECT_EQ(TbThing::FileName(), "test_tbthing");
}

TEST_F(ThingFixture, DataListHoldsEveryRowOnceInIndexOrder)
{
    for (bool someFirst : {false, true})
    {
        SCOPED_TRACE(someFirst ? "after Get" : "first");
        auto table = Make();
        const CfgThing* nine = nullptr;
        if (someFirst)
            nine = &table->Get(9);
        EXPECT_EQ(Ids(table->DataList()), (std::vector{5, 1, 9}));
        if (nine)
        {
            EXPECT_EQ(table->DataList()[2], nine);  // the cached row, not a second copy
        }
        const auto& map = table->DataMap();
        ASSERT_EQ(map.size(), 3u);
        EXPECT_EQ(map.begin()->first, 5);
        EXPECT_EQ(map.at(1)->Name, "one");
    }
}

TEST_F(ThingFixture, RepeatedIndexKeyTakesTheLaterOffsetAndKeepsItsPlace)
{
    // The second entry of key 1 points at a row that also says 1 but reads differently.
    Bytes& data = files.Data["test_tbthing"];
    auto more = WriteRows(data, std::vector{Thing(1, "11", "one again")});
    files.Index["test_tbthing"] = MapIndex({{5, offsets[0]}, {1, offsets[1]}, {9, offsets[2]}, {1, more[0]}});
    auto table = Make();
    EXPECT_EQ(table->Indexes(), (std::vector{5, 1, 9}));
    EXPECT_EQ(Ids(table->DataList()), (std::vector{5, 1, 9}));
    EXPECT_EQ(table->Get(1).Name, "one again");
}

TEST_F(ThingFixture, AbsentKeys)
{
    auto table = Make();
    EXPECT_THROW(table->Get(7), std::out_of_range);
    EXPECT_THROW((*table)[7], std::out_of_range);
    EXPECT_EQ(table->GetOrDefault(7), nullptr);
    EXPECT_EQ(table->GetOrDefault(1)->Num, 10);
    EXPECT_EQ(files.DataLoads["test_tbthing"], 1);
}

TEST_F(ThingFixture, FullyCachedTableDropsItsDataFile)
{
    auto table = Make();
    table->Get(5);
    table->Get(1);
    EXPECT_TRUE(table->HoldsDataBuffer());
    table->Get(9);
    EXPECT_FALSE(table->HoldsDataBuffer());
    files.Data.clear();  // served from the cache from now on
    EXPECT_EQ(table->Get(5).Name, "five");
    EXPECT_EQ(Ids(table->DataList()), (std::vector{5, 1, 9}));
    EXPECT_EQ(files.DataLoads["test_tbthing"], 1);
}

TEST_F(ThingFixture, RowWithBadBigIntegerFailsEachTimeAndOthersStayReadable)
{
    // Row 1 carries the text "1.5", which is not whole.
    Bytes& data = files.Data["test_tbthing"];
    ConfigWriter bad;
    bad.WriteBytes(data.data(), data.size());
    const int badOffset = bad.Size();
    bad.WriteInt(1);
    bad.WriteString("1.5");
    bad.WriteString("bad");
    data = bad.Take();
    files.Index["test_tbthing"] = MapIndex({{5, offsets[0]}, {1, badOffset}, {9, offsets[2]}});

    LogCapture log;
    auto table = Make();
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        try
        {
            table->Get(1);
            ADD_FAILURE() << "bad row read";
        }
        catch (const ConfigFormatError& e)
        {
            EXPECT_NE(std::string(e.what()).find("test_tbthing row 1"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(table->DataList(), ConfigFormatError);
    EXPECT_EQ(table->Get(9).Name, "nine");
    EXPECT_EQ(table->GetOrDefault(5)->Num, 50);
    ASSERT_EQ(log.Lines.size(), 3u);  // one line per failed read, holding only the text
    EXPECT_EQ(log.Lines[0], (std::pair<LogType, std::string>{LogType::Error, "1.5"}));
}

TEST_F(ThingFixture, CorruptIndexOrOffsetsAreFormatErrors)
{
    files.Index["test_tbthing"] = {std::byte{0x03}, std::byte{0x05}};  // count 3, one key, no offset
    EXPECT_THROW(Make(), ConfigFormatError);

    files.Index["test_tbthing"] = MapIndex({{5, 1000}, {1, -4}});
    auto table = Make();
    EXPECT_THROW(table->Get(5), ConfigFormatError);
    EXPECT_THROW(table->Get(1), ConfigFormatError);

    files.Index["test_tbthing"] = MapIndex({});
    EXPECT_TRUE(Make()->DataList().empty());
    files.Index["test_tbthing"] = {std::byte{0xF0}, std::byte{0xFF}, std::byte{0xFF}, std::byte{0xFF},
                                   std::byte{0xFF}};  // count -1: no rows
    EXPECT_EQ(Make()->Count(), 0u);
}

TEST_F(ThingFixture, ReferencesResolveToRowsOrNone)
{
    CfgHolder holder;
    holder.Id = 1;
    holder.ThingId = 9;
    Link inList;
    inList.List = {1, 4, 5};
    holder.Links = {inList};
    Link byType;
    byType.List = {9};
    holder.ByType.emplace(PropsType::Gem, byType);
    holder.Extra = inList;
    CfgHolder dangling;
    dangling.Id = 2;
    dangling.ThingId = 4;
    auto& data = files.Data["test_tbholder"];
    auto holderOffsets = WriteRows(data, std::vector{holder, dangling});
    files.Index["test_tbholder"] = MapIndex({{1, holderOffsets[0]}, {2, holderOffsets[1]}});

    auto things = Make();
    TbHolder holders(files.IndexLoader()("test_tbholder"), files.DataLoader());
    registry.Add(holders);
    holders.CacheTables(registry);

    const CfgHolder& h = holders.Get(1);
    EXPECT_EQ(h.ThingId_Ref, &things->Get(9));
    ASSERT_EQ(h.Links.size(), 1u);
    EXPECT_EQ(Ids(h.Links[0].List_Ref), (std::vector{1, -1, 5}));  // none kept in its place
    EXPECT_EQ(Ids(h.ByType.at(PropsType::Gem).List_Ref), (std::vector{9}));
    ASSERT_TRUE(h.Extra);
    EXPECT_EQ(Ids(h.Extra->List_Ref), (std::vector{1, -1, 5}));
    EXPECT_EQ(holders.Get(2).ThingId_Ref, nullptr);
}

namespace
{

Bytes IconIndex(const std::vector<std::tuple<PropsType, std::string, int>>& entries)
{
    ConfigWriter w;
    w.WriteSize(static_cast<int>(entries.size()));
    for (const auto& [kind, sub, offset] : entries)
    {
        w.WriteInt(static_cast<int>(kind));
        w.WriteString(sub);
        w.WriteInt(offset);
    }
    return w.Take();
}

CfgIcon Icon(PropsType kind, std::string sub, std::string path)
{
    CfgIcon icon;
    icon.Kind = kind;
    icon.Sub = std::move(sub);
    icon.Path = std::move(path);
    return icon;
}

}  // namespace

TEST(TwoKeyTable, RowsOnceInIndexOrderWhateverIsReadFirst)
{
    Files files;
    auto offsets = WriteRows(files.Data["test_tbicon"],
                             std::vector{Icon(PropsType::Gold, "", "a"), Icon(PropsType::Gold, "Gem", "b"),
                                         Icon(PropsType::Gem, "", "c")});
    files.Index["test_tbicon"] = IconIndex({{PropsType::Gold, "", offsets[0]},
                                            {PropsType::Gold, "Gem", offsets[1]},
                                            {PropsType::Gem, "", offsets[2]}});
    for (int variant = 0; variant < 3; ++variant)
    {
        SCOPED_TRACE(variant);
        TbIcon table(files.IndexLoader()("test_tbicon"), files.DataLoader());
        if (variant == 1)
        {
            EXPECT_EQ(table.Get(PropsType::Gem, "").Path, "c");
        }
        if (variant == 2)
        {
            EXPECT_EQ(table.DataMapUnion().size(), 3u);
        }
        std::vector<std::string> paths;
        for (const auto* row : table.DataList())
            paths.push_back(row->Path);
        EXPECT_EQ(paths, (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_EQ(table.DataList()[1], &table.Get(PropsType::Gold, "Gem"));
        EXPECT_THROW(table.Get(PropsType::Gold, "gem"), std::out_of_range);  // case-sensitive
        EXPECT_EQ(table.GetOrDefault(PropsType::Gem, "Gold"), nullptr);
        EXPECT_FALSE(table.HoldsDataBuffer());
    }
}

TEST(TwoKeyTable, PairListedTwiceFailsConstruction)
{
    Files files;
    files.Index["test_tbicon"] = IconIndex({{PropsType::Gold, "Gem", 0}, {PropsType::Gold, "Gem", 0}});
    EXPECT_THROW(TbIcon(files.IndexLoader()("test_tbicon"), files.DataLoader()), std::invalid_argument);
    // The same second key under another first key is a different pair.
    files.Index["test_tbicon"] = IconIndex({{PropsType::Gold, "Gem", 0}, {PropsType::Gem, "Gem", 0}});
    EXPECT_EQ(TbIcon(files.IndexLoader()("test_tbicon"), files.DataLoader()).Count(), 2u);
}

TEST(DualIndexTable, EachKeyHasItsOwnCacheAndObjects)
{
    Files files;
    CfgStat stat;
    stat.Id = 7;
    stat.StatsType = StatsType::ASPDPet;
    stat.MaxLevel = 40;
    Bytes& data = files.Data["test_tbstat"];
    data.assign(31, std::byte{0});  // the row sits at offset 31
    WriteRows(data, std::vector{stat});
    files.Index["test_tbstat"] = Raw({0x01, 0x0C, 0x07, 0x1F});

    TbStat table(files.IndexLoader()("test_tbstat"), files.DataLoader());
    EXPECT_EQ(table.GetByStatsType(StatsType::ATK), nullptr);
    EXPECT_EQ(files.DataLoads["test_tbstat"], 0);  // no data read for an absent type
    const CfgStat* byType = table.GetByStatsType(StatsType::ASPDPet);
    const CfgStat* byId = table.GetById(7);
    ASSERT_TRUE(byType && byId);
    EXPECT_NE(byType, byId);
    EXPECT_EQ(byType->ToString(), byId->ToString());
    EXPECT_EQ(byId->MaxLevel, 40);
    EXPECT_EQ(table.GetById(7), byId);
    EXPECT_EQ(table.DataList(), (std::vector<const CfgStat*>{byType}));
    EXPECT_EQ(table.DataMap_Id().at(7), byId);
    EXPECT_EQ(table.Indexes_StatsType(), (std::vector{StatsType::ASPDPet}));
}

TEST(DualIndexTable, RepeatedTypeOrIdFailsConstruction)
{
    Files files;
    for (auto index :
         {Raw({0x02, 0x0C, 0x07, 0x00, 0x0C, 0x08, 0x00}), Raw({0x02, 0x0C, 0x07, 0x00, 0x0D, 0x07, 0x00})})
    {
        files.Index["test_tbstat"] = index;
        EXPECT_THROW(TbStat(files.IndexLoader()("test_tbstat"), files.DataLoader()), std::invalid_argument);
    }
}

TEST(OneRowTable, ReadsItsRecordAtOnceAndResolvesItWithTheRegistry)
{
    Files files;
    files.Data["test_tbthing"] = {};
    auto thingOffsets = WriteRows(files.Data["test_tbthing"], std::vector{Thing(3, "30")});
    files.Index["test_tbthing"] = MapIndex({{3, thingOffsets[0]}});
    CfgSettings settings;
    settings.Limit = 12;
    settings.First.List = {3, 8};
    ConfigWriter data;
    data.WriteSize(1);
    WriteRecord(data, settings);
    files.Data["test_tbsettings"] = data.Take();
    files.Index["test_tbsettings"] = Raw({0x01});

    TbThing things(files.IndexLoader()("test_tbthing"), files.DataLoader());
    TbSettings table(files.IndexLoader()("test_tbsettings"), files.DataLoader());
    EXPECT_EQ(table->Limit, 12);
    EXPECT_TRUE(table->First.List_Ref.empty());
    TableRegistry registry;
    registry.Add(things);
    registry.Add(table);
    table.CacheTables(registry);
    EXPECT_EQ(Ids(table->First.List_Ref), (std::vector{3, -1}));
    EXPECT_EQ(TbSettings::Instance(), &table);
}

TEST(OneRowTable, CountOtherThanOneInEitherFileFails)
{
    CfgSettings settings;
    ConfigWriter record;
    WriteRecord(record, settings);
    struct Case
    {
        int indexCount, dataCount;
    } cases[] = {{0, 1}, {2, 1}, {1, 0}, {1, 2}};
    for (auto c : cases)
    {
        Files files;
        ConfigWriter index, data;
        index.WriteSize(c.indexCount);
        data.WriteSize(c.dataCount);
        data.WriteBytes(record.Bytes().data(), record.Bytes().size());
        files.Index["test_tbsettings"] = index.Take();
        files.Data["test_tbsettings"] = data.Take();
        try
        {
            TbSettings table(files.IndexLoader()("test_tbsettings"), files.DataLoader());
            ADD_FAILURE() << "counts " << c.indexCount << ", " << c.dataCount;
        }
        catch (const ConfigFormatError& e)
        {
            EXPECT_STREQ(e.what(), "table mode=one, but size != 1");
        }
    }
}
