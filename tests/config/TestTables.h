/*
 * Declares small records, one or more tables of each kind over them, and helpers that assemble raw
 * table files. A record lists its fields in Visit, and a table names its record and key members as
 * template arguments. For a hand-made map table, WriteRows fills the data bytes and returns the
 * row offsets, MapIndex pairs keys with such offsets, and Files serves both through its loaders.
 */
#pragma once

// Small records and tables of every kind, for testing the table machinery apart from the schema.
#include "config/ConfigRecord.h"
#include "config/ConfigWriter.h"
#include "config/DualIndexTable.h"
#include "config/MapTable.h"
#include "config/OneRowTable.h"
#include "config/RecordWriter.h"
#include "config/TwoKeyTable.h"
#include "config/enums/PropsType.h"
#include "config/enums/StatsType.h"

#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace TestCfg
{

using namespace Cfg;

struct CfgThing : ConfigRecord<CfgThing, "Test.CfgThing">
{
    std::int32_t Id = 0;
    BigInteger Num;
    std::string Name;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Num", Num);
        v("Name", Name);
    }
};
struct TbThing final : MapTable<TbThing, CfgThing, &CfgThing::Id, "Test.TbThing">
{
    using MapTable::MapTable;
};

struct Link : ConfigRecord<Link, "Link">
{
    std::vector<std::int32_t> List;
    // Points at rows of TbThing and does not own them; List holds the ids themselves.
    std::vector<const CfgThing*> List_Ref;

    template <class V>
    void Visit(V& v)
    {
        // Ref names the table that the ids belong to and passes the place for the matching row
        // pointers.
        v("List", List, Ref<TbThing>(List_Ref));
    }
};

// Holds links directly in a vector, a map and an optional, so code that follows references has to
// reach into each kind of container.
struct CfgHolder : ConfigRecord<CfgHolder, "Test.CfgHolder">
{
    std::int32_t Id = 0;
    std::int32_t ThingId = 0;
    // Null until the reference is resolved; the row belongs to TbThing.
    const CfgThing* ThingId_Ref = nullptr;
    std::vector<Link> Links;
    OrderedMap<PropsType, Link> ByType;
    std::optional<Link> Extra;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("ThingId", ThingId, Ref<TbThing>(ThingId_Ref));
        v("Links", Links);
        v("ByType", ByType);
        v("Extra", Extra);
    }
};
struct TbHolder final : MapTable<TbHolder, CfgHolder, &CfgHolder::Id, "Test.TbHolder">
{
    using MapTable::MapTable;
};

struct CfgIcon : ConfigRecord<CfgIcon, "Test.CfgIcon">
{
    PropsType Kind{};
    std::string Sub;
    std::string Path;

    template <class V>
    void Visit(V& v)
    {
        v("Kind", Kind);
        v("Sub", Sub);
        v("Path", Path);
    }
};
// Kind and Sub form the key together, so rows may share either one but not both.
struct TbIcon final : TwoKeyTable<TbIcon, CfgIcon, &CfgIcon::Kind, &CfgIcon::Sub, "Test.TbIcon">
{
    using TwoKeyTable::TwoKeyTable;
};

struct CfgStat : ConfigRecord<CfgStat, "Test.CfgStat">
{
    std::int32_t Id = 0;
    // The type needs its Cfg:: prefix because the member of the same name hides it inside the
    // struct.
    Cfg::StatsType StatsType{};
    std::int32_t MaxLevel = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("StatsType", StatsType);
        v("MaxLevel", MaxLevel);
    }
};
// The stats type comes first and the Id second; the order of these arguments decides which member
// plays which part.
struct TbStat final : DualIndexTable<TbStat, CfgStat, &CfgStat::StatsType, &CfgStat::Id, "Test.TbStat">
{
    using DualIndexTable::DualIndexTable;
};

struct CfgSettings : ConfigRecord<CfgSettings, "Test.CfgSettings">
{
    std::int32_t Limit = 0;
    Link First;

    template <class V>
    void Visit(V& v)
    {
        v("Limit", Limit);
        v("First", First);
    }
};
// Takes no key member, since the table holds exactly one row.
struct TbSettings final : OneRowTable<TbSettings, CfgSettings, "Test.TbSettings">
{
    using OneRowTable::OneRowTable;
};

// A table declared with a key that is not the record's first field: the builder refuses its rows.
struct CfgOddKey : ConfigRecord<CfgOddKey, "Test.CfgOddKey">
{
    std::int32_t Order = 0;
    std::int32_t Id = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Order", Order);
        v("Id", Id);
    }
};
struct TbOddKey final : MapTable<TbOddKey, CfgOddKey, &CfgOddKey::Id, "Test.TbOddKey">
{
    using MapTable::MapTable;
};

// Table files assembled by hand, so tests can also write what a builder would refuse.
using Bytes = std::vector<std::byte>;

struct Files
{
    std::map<std::string, Bytes> Index;
    std::map<std::string, Bytes> Data;
    std::map<std::string, int> DataLoads;  // how often each data file was asked for

    BufferLoader IndexLoader()
    {
        // The loader keeps a pointer to this object, so Files must stay in place and outlive it. A
        // name that is not in the map makes at throw std::out_of_range.
        return [this](const std::string& name) { return ConfigBuffer(Index.at(name)); };
    }
    BufferLoader DataLoader()
    {
        return [this](const std::string& name)
        {
            // Counted before the lookup, so a request for an absent file is counted too.
            ++DataLoads[name];
            return ConfigBuffer(Data.at(name));
        };
    }
};

inline Bytes Raw(std::initializer_list<int> values)
{
    Bytes out;
    for (int v : values)
        out.push_back(static_cast<std::byte>(v));
    return out;
}

// A map-table index file of (key, offset) entries.
inline Bytes MapIndex(const std::vector<std::pair<int, int>>& entries)
{
    ConfigWriter w;
    // Entries are written as given, neither sorted nor checked for duplicates. For (1, 0) and (2,
    // 5) the values written are 2, 1, 0, 2, 5.
    w.WriteSize(static_cast<int>(entries.size()));
    for (auto [key, offset] : entries)
    {
        w.WriteInt(key);
        w.WriteInt(offset);
    }
    return w.Take();
}

// Rows written back to back; returns each row's offset.
template <class R>
std::vector<int> WriteRows(Bytes& data, const std::vector<R>& rows)
{
    ConfigWriter writer;
    // Starts with the bytes already in data, so new rows are appended and offsets count from the
    // start of the file. With 10 bytes present, the first new row gets offset 10.
    writer.WriteBytes(data.data(), data.size());
    std::vector<int> offsets;
    for (const auto& row : rows)
    {
        offsets.push_back(writer.Size());
        WriteRecord(writer, row);
    }
    data = writer.Take();
    return offsets;
}

}  // namespace TestCfg
