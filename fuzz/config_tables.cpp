// Malformed table files must only ever raise ConfigFormatError or an argument error: never crash,
// hang, leak or trip a sanitizer. Covers the primitive reads, nested records, the four table kinds
// and the whole registry with one file replaced.
#include "config/ConfigFormatError.h"
#include "config/DualIndexTable.h"
#include "config/MapTable.h"
#include "config/OneRowTable.h"
#include "config/TableBuilder.h"
#include "config/Tables.h"
#include "config/battle/CfgStats.h"
#include "config/equipment/CfgEquipment.h"
#include "config/global/CfgAssignmentIcon.h"
#include "config/global/CfgProps.h"
#include "config/shared/LayerEnemies.h"
#include "config/shared/MineGrid.h"
#include "config/shared/RollPool.h"
#include "config/shared/SceneLayer.h"
#include "config/shared/ShopGetStyle.h"
#include "config/shared/TraitEffectLevel.h"
#include "platform/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace FuzzCfg
{

using namespace Cfg;

// A record with every kind of field, nested records and references.
struct CfgEverything : ConfigRecord<CfgEverything, "Fuzz.CfgEverything">
{
    std::int32_t Id = 0;
    std::int64_t Long = 0;
    float Ratio = 0;
    bool Flag = false;
    std::string Text;
    Vector2 Point;
    Vector3 Colour;
    BigInteger Amount;
    std::optional<std::vector<MineGrid>> Grids;
    OrderedMap<PropsType, ShopGetStyle> Styles;
    OrderedMap<std::int32_t, std::vector<std::int32_t>> Lists;
    std::vector<RollPool> Pools;
    std::vector<SceneLayer> Layers;
    std::vector<TraitEffectLevel> Levels;
    LayerEnemies Enemies;
    std::int32_t PropsId = 0;
    // Non-owning pointer to another table's row. Visit hands it to the visitor together with
    // PropsId, and it stays null until something resolves the reference.
    const Global::CfgProps* PropsId_Ref = nullptr;

    // Pairs each field with its name for whatever visitor is passed in, so a new field has to be
    // added here as well as above. The order of the calls is the order in which a visitor meets
    // the fields.
    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Long", Long);
        v("Ratio", Ratio);
        v("Flag", Flag);
        v("Text", Text);
        v("Point", Point);
        v("Colour", Colour);
        v("Amount", Amount);
        v("Grids", Grids);
        v("Styles", Styles);
        v("Lists", Lists);
        v("Pools", Pools);
        v("Layers", Layers);
        v("Levels", Levels);
        v("Enemies", Enemies);
        v("PropsId", PropsId, Ref<Global::TbProps>(PropsId_Ref));
    }
};
// Keyed by the Id member, which is named through the pointer-to-member argument. TbOne below wraps
// the same record type without a key.
struct TbEverything final : MapTable<TbEverything, CfgEverything, &CfgEverything::Id, "Fuzz.TbEverything">
{
    using MapTable::MapTable;
};
struct TbOne final : OneRowTable<TbOne, CfgEverything, "Fuzz.TbOne">
{
    using OneRowTable::OneRowTable;
};

}  // namespace FuzzCfg

namespace
{

using namespace Cfg;

// Built once, on the first call, and shared by later inputs. The reference is const, so a caller
// that wants to change a file must copy the set first, as Registry does.
const TableFiles& EmptyPackage()
{
    static const TableFiles files = []
    {
        TableBuilder builder;
        builder.Build(true);
        return builder.TakeFiles();
    }();
    return files;
}

// Turns every listed row into text and drops the result; the point is to touch every field of rows
// that came from fuzzed bytes. A ConfigFormatError is not caught here and ends the current input.
template <class T>
void ReadAllRows(T& table)
{
    for (const auto* row : table.DataList())
        (void)row->ToString();
}

// Runs a small program over the buffer: one byte of ops is one operation, chosen by its value
// modulo 8.
void Primitives(ConfigBuffer buffer, const std::uint8_t* ops, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        // The try sits inside the loop so that a failed read does not end the sequence; the
        // following operations go on with the same buffer.
        try
        {
            switch (ops[i] % 8)
            {
                case 0:
                    buffer.ReadInt();
                    break;
                case 1:
                    buffer.ReadLong();
                    break;
                case 2:
                    buffer.ReadFloat();
                    break;
                case 3:
                    buffer.ReadBool();
                    break;
                case 4:
                    buffer.ReadString();
                    break;
                case 5:
                    buffer.ReadVector2();
                    break;
                case 6:
                    buffer.ReadVector3();
                    break;
                default:
                    // Adding 1 allows the position just past the last byte and avoids a modulo by
                    // zero on an empty buffer. For example, op 23 gives 23 % 8 = 7 and lands here;
                    // with a size of 10 the position becomes 23 % 11 = 1.
                    buffer.SetPosition(ops[i] % (buffer.Size() + 1));
                    break;
            }
        }
        catch (const ConfigFormatError&)
        {
        }
    }
}

// Builds one table of the chosen kind from the index bytes and reads it through. The kind must
// match the cases below; other values fall into the one-row case.
void Kinds(ConfigBuffer index, ConfigBuffer data, int kind)
{
    // Ignores the requested file name and returns a copy of the same bytes for every request. It
    // captures data by reference, so it must not be used after this function returns.
    BufferLoader loader = [&](const std::string&) { return data; };
    // References of the fuzzed rows resolve against an empty props table.
    const std::byte none[] = {std::byte{0}};
    Global::TbProps props(ConfigBuffer(none, 1), loader);
    TableRegistry registry;
    // The props table has to be registered before CacheTables is called below, because that is
    // where the fuzzed table is given the registry to find its references in.
    registry.Add(props);
    switch (kind)
    {
        case 0:
        {
            FuzzCfg::TbEverything table(index, loader);
            registry.Add(table);
            table.CacheTables(registry);
            // Each key has its own try, so one malformed row does not keep the rows after it from
            // being read.
            for (auto key : table.Indexes())
                try
                {
                    (void)table.GetOrDefault(key);
                }
                catch (const ConfigFormatError&)
                {
                }
            // Runs after the lookups by key, so it meets a table on which some rows may already
            // have failed. Here the first error leaves the function.
            ReadAllRows(table);
            break;
        }
        case 1:
        {
            Global::TbAssignmentIcon table(index, loader);
            ReadAllRows(table);
            break;
        }
        case 2:
        {
            // This kind is read in three ways: by each id, through the row list, and as a map by
            // id.
            Battle::TbStats table(index, loader);
            for (auto id : table.Indexes_Id())
                (void)table.GetById(id);
            ReadAllRows(table);
            (void)table.DataMap_Id();
            break;
        }
        default:
        {
            FuzzCfg::TbOne table(index, loader);
            table.CacheTables(registry);
            (void)table->ToString();
            break;
        }
    }
}

// Replaces one file of an otherwise well-formed package, then loads the whole set of tables from
// it.
void Registry(const std::uint8_t* data, std::size_t size, std::uint8_t which)
{
    // A copy, because the shared package must stay intact for the next input.
    TableFiles files = EmptyPackage();
    auto& set = (which & 0x80) ? files.Data : files.Index;
    auto it = set.begin();
    // The modulo keeps the iterator short of end(). With 5 files, a value of 12 picks the one at
    // offset 2. The set must not be empty.
    std::advance(it, (which & 0x7F) % set.size());
    // An empty input is allowed and leaves a file of zero length.
    it->second.assign(reinterpret_cast<const std::byte*>(data),
                      reinterpret_cast<const std::byte*>(data) + size);
    Tables tables(files.IndexLoader(), files.DataLoader());
    for (const auto& table : tables.All())
        (void)table->Key();
    // Rows are read from these three tables only; for the others the loop above just asks for the
    // key.
    ReadAllRows(tables.TbProps());
    ReadAllRows(tables.TbStats());
    ReadAllRows(tables.TbEquipment());
}

}  // namespace

// libFuzzer calls this once before the first input. The empty sink discards log lines, which would
// otherwise be written for a great many malformed inputs.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Ostrand::Platform::Log::SetSink([](Ostrand::Platform::LogType, std::string_view) {});
    return 0;
}

// Byte 0 selects the target and its variant, byte 1 the split point, and the rest is the body. For
// example, mode 14 gives 14 % 4 = 2, so Kinds runs, with kind (14 / 4) % 4 = 3, the one-row table.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::uint8_t mode = data[0];
    // Clamped so that both parts stay inside the body. With 12 input bytes and a split byte of 200
    // the result is min(200, 10) = 10, which leaves the second part empty.
    const std::size_t split = std::min<std::size_t>(data[1], size - 2);
    const std::uint8_t* body = data + 2;
    const std::size_t bodySize = size - 2;
    // Only the two expected exception types are caught. Anything else escapes to libFuzzer and
    // counts as a crash.
    try
    {
        switch (mode % 4)
        {
            case 0:
                // The front part of the body is the list of operations and the remainder is the
                // buffer they read.
                Primitives(ConfigBuffer(body + split, bodySize - split), body, split);
                break;
            case 1:
            {
                ConfigBuffer buffer(body, bodySize);
                (void)FuzzCfg::CfgEverything::Deserialize(buffer).ToString();
                break;
            }
            case 2:
                Kinds(ConfigBuffer(body, split), ConfigBuffer(body + split, bodySize - split),
                      (mode / 4) % 4);
                break;
            default:
                Registry(body, bodySize, static_cast<std::uint8_t>(mode / 4));
                break;
        }
    }
    catch (const ConfigFormatError&)
    {
    }
    catch (const std::invalid_argument&)
    {
    }
    return 0;
}
