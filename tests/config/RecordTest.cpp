/*
 * Pins how config records identify, print and read themselves. Records are filled by hand or
 * written as raw bytes, read through ConfigBuffer, and compared by text, by field or by the
 * exception they raise. CfgHolder serves as the record with a list, a map and an optional. Reading
 * moves the buffer's position, so checks on the bytes left only make sense after the call to
 * Deserialize.
 */
#include "LogCapture.h"
#include "TestTables.h"

#include "config/ConfigFormatError.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgAssignment.h"
#include "config/shared/Drops.h"
#include "config/shared/MineGrid.h"
#include "config/shared/bint.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace TestCfg;

namespace
{

// Returns the writer's bytes by value, so callers may append to them or cut them without touching
// the record.
template <class R>
Bytes Encode(const R& record)
{
    ConfigWriter writer;
    WriteRecord(writer, record);
    return writer.Take();
}

}  // namespace

// The id starts at 0 and becomes id * 31 + character for each character of the name: "bint" gives
// 98, 3143, 97543 and then 3023949. Longer names overflow 32 bits and wrap, which is how CfgProps
// gets a negative id.
TEST(ConfigRecord, TypeIdsHashTheSchemaName)
{
    EXPECT_EQ(Cfg::Global::CfgCommon().GetTypeId(), 1211926244);
    EXPECT_EQ(Cfg::Drops().GetTypeId(), 66305860);
    EXPECT_EQ(Cfg::bint().GetTypeId(), 3023949);
    EXPECT_EQ(Cfg::Output::CfgAssignment::SchemaTypeId, 1413486628);
    EXPECT_EQ(Cfg::Global::CfgProps::SchemaTypeId, -1472829097);
}

// Each field of a record ends in a comma, while list and map elements have commas only between
// them. Fields never set print their defaults, an empty text prints nothing, and an enum number
// without a name prints as the number.
TEST(ConfigRecord, ToStringListsStoredFieldsInOrder)
{
    Cfg::Global::CfgProps props;
    props.Id = 3;
    props.Type = Cfg::PropsType::Gem;
    props.Rarity = static_cast<Cfg::RarityType>(57);  // a number that names no member
    props.Icon = "Assets/Res/gem.png";
    EXPECT_EQ(props.ToString(),
              "{ Id:3,Type:Gem,Rarity:57,Name:0,Desc:0,GetDesc:0,Icon:Assets/Res/gem.png,Index:0,}");

    Cfg::MineGrid grid;
    grid.MineType = Cfg::MineType::SliverMine;
    grid.Interval.Min = 1;
    grid.Interval.Max = 3;
    grid.Item.DropsId = 7;
    grid.Item.Num = BigInteger::Parse("-123456789012345678901234567890");
    EXPECT_EQ(grid.ToString(),
              "{ MineType:SliverMine,Interval:{ Min:1,Max:3,},Item:{ DropsId:7,"
              "Num:-123456789012345678901234567890,Possibility:0,},TexPath:,}");

    CfgHolder holder;
    holder.Id = 1;
    // The second link stays untouched to show how an empty list prints.
    holder.Links.resize(2);
    holder.Links[0].List = {4, 5};
    holder.ByType.emplace(Cfg::PropsType::Gold, Link{});
    EXPECT_EQ(holder.ToString(),
              "{ Id:1,ThingId:0,Links:[{ List:[4,5],},{ List:[],}],ByType:[Gold:{ List:[],}],Extra:null,}");
}

TEST(ConfigRecord, DeserializeLeavesThePositionBehindTheRecord)
{
    CfgHolder holder;
    // 300, -1 and 100000 take different byte widths, so the position is checked after more than
    // one-byte numbers.
    holder.Id = 300;
    holder.ThingId = -1;
    holder.Links.resize(1);
    holder.Links[0].List = {1, 2, 100000};
    holder.ByType.emplace(Cfg::PropsType::FirstChargeGift, holder.Links[0]);
    // An empty link is still present, which must not come back as an absent one.
    holder.Extra = Link{};
    Bytes bytes = Encode(holder);
    // A marker behind the record: if reading stops at the right place, one byte is left and it
    // reads as 42.
    bytes.push_back(std::byte{0x2A});

    ConfigBuffer buffer(bytes);
    CfgHolder read = CfgHolder::Deserialize(buffer);
    EXPECT_EQ(buffer.Remaining(), 1);
    EXPECT_EQ(read.ToString(), holder.ToString());
    EXPECT_EQ(buffer.ReadInt(), 42);
}

TEST(ConfigRecord, ContainerAndOptionalEdgeCases)
{
    // Optional flag 0: absent, one byte; flag 2: present.
    {
        auto bytes = Raw({0x01, 0x00, 0x00, 0x00, 0x00});  // Id 1, ThingId 0, no links, no map, absent
        ConfigBuffer b(bytes);
        CfgHolder h = CfgHolder::Deserialize(b);
        EXPECT_FALSE(h.Extra);
        EXPECT_EQ(b.Remaining(), 0);
        auto present = Raw({0x01, 0x00, 0x00, 0x00, 0x02, 0x01, 0x09});
        ConfigBuffer p(present);
        EXPECT_EQ(CfgHolder::Deserialize(p).Extra->List, (std::vector<std::int32_t>{9}));
    }
    // A list count of 1000 with five bytes left reads at most five elements.
    {
        // The bytes 0x83 0xE8 are the count 0x3E8, or 1000. An element needs at least one byte, so
        // the count is cut to the five bytes left, which also keeps a huge count from reserving
        // memory for elements that cannot exist.
        auto bytes = Raw({0x83, 0xE8, 1, 2, 3, 4, 5});
        ConfigBuffer b(bytes);
        std::vector<std::int32_t> list;
        RecordReader reader(b);
        reader.Read(list);
        EXPECT_EQ(list, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
        EXPECT_EQ(list.capacity(), 5u);
        EXPECT_EQ(b.Remaining(), 0);
        // With wider elements the same cap leaves a short read.
        auto wide = Raw({0x83, 0xE8, 0x81, 0x2C, 0x81, 0x2C, 0x81});
        // Five bytes are left after the count, so up to five elements are tried. 0x81 0x2C is 300
        // and is read twice; the last 0x81 announces a second byte that is not there.
        ConfigBuffer w(wide);
        EXPECT_THROW(Link::Deserialize(w), ConfigFormatError);
    }
    // A negative count is an argument error.
    {
        // 0xF0 followed by four 0xFF bytes is -1.
        auto bytes = Raw({0xF0, 0xFF, 0xFF, 0xFF, 0xFF});
        ConfigBuffer b(bytes);
        EXPECT_THROW(Link::Deserialize(b), std::invalid_argument);
    }
    // A key repeated inside a map field fails the record.
    {
        // After Id, ThingId and the empty list comes a map of two entries, both with key 1. The
        // second set of bytes differs only in the second key, which shows that the repeat causes
        // the failure.
        auto bytes = Raw({0x01, 0x00, 0x00, 0x02, 0x01, 0x00, 0x01, 0x00, 0x00});
        ConfigBuffer b(bytes);
        EXPECT_THROW(CfgHolder::Deserialize(b), std::invalid_argument);
        auto distinct = Raw({0x01, 0x00, 0x00, 0x02, 0x01, 0x00, 0x02, 0x00, 0x00});
        ConfigBuffer d(distinct);
        EXPECT_EQ(CfgHolder::Deserialize(d).ByType.size(), 2u);
    }
}

TEST(ConfigRecord, BigIntegerTextsFollowTheTableTextRule)
{
    // Signs, a fraction and an exponent are accepted as long as the value is whole: "1.5e3" is
    // 1500, but "1.5" is refused. Spaces, thousands separators, hex and empty text are refused
    // too.
    struct Case
    {
        const char* text;
        const char* value;  // nullptr: refused
    } cases[] = {
        {"12", "12"},       {"-5", "-5"},     {"+7", "7"},       {"1.5e3", "1500"},
        {"2.0", "2"},       {"12E2", "1200"}, {"1.5", nullptr},  {" 12", nullptr},
        {"1,000", nullptr}, {"", nullptr},    {"0x10", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // A new capture for each case, so the log checks see only the lines of that case.
        LogCapture log;
        ConfigWriter w;
        w.WriteInt(1);
        w.WriteString(c.text);
        w.WriteInt(0);
        ConfigBuffer b(w.Bytes());
        if (c.value)
        {
            EXPECT_EQ(Cfg::Drops::Deserialize(b).Num, BigInteger::Parse(c.value));
            EXPECT_TRUE(log.Lines.empty());
        }
        else
        {
            EXPECT_THROW(Cfg::Drops::Deserialize(b), ConfigFormatError);
            // A refusal logs exactly one line, the text itself, besides throwing.
            EXPECT_EQ(log.Texts(), std::vector<std::string>{c.text});
            EXPECT_EQ(log.Lines[0].first, Ostrand::Platform::LogType::Error);
        }
    }
}
