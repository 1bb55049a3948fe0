#pragma once

// How to write a record and declare its table
//
// A record is a struct deriving from ConfigRecord<Self, "schema name">. It holds its stored
// fields in file order, the `_Ref` companions of its reference fields (never stored), and one
// Visit member that lists the stored fields in that same order. The binary reader, the builder's
// writer, the JSON import of the sources, ToString and Resolve all walk that one list, so the
// schema is written once:
//
//     struct CfgEnemyModel : ConfigRecord<CfgEnemyModel, "Battle.CfgEnemyModel">
//     {
//         std::int32_t Id = 0;
//         std::int32_t UnitStyle = 0;
//         const CfgUnitStyle* UnitStyle_Ref = nullptr;
//         OrderedMap<Cfg::StatsType, std::int32_t> StatsRatio;
//
//         template <class V>
//         void Visit(V& v)
//         {
//             v("Id", Id);
//             v("UnitStyle", UnitStyle, Ref<TbUnitStyle>(UnitStyle_Ref));
//             v("StatsRatio", StatsRatio);
//         }
//     };
//
// and, in the same header, right below the record, the table in one line naming kind, record,
// key(s) and registry key (the file name follows from it: "battle_tbenemymodel"):
//
//     struct TbEnemyModel final : MapTable<TbEnemyModel, CfgEnemyModel, &CfgEnemyModel::Id,
//                                          "Battle.TbEnemyModel"> { using MapTable::MapTable; };
//
// - Field types: bool, std::int32_t (int, text ids), std::int64_t (long), float, std::string,
//   Vector2, Vector3, BigInteger (stored as a nested `bint`), any Cfg enumeration, any record,
//   std::optional<T>, std::vector<T>, OrderedMap<K, V> with an int or enumeration key.
// - A reference: the stored id (int or list of int) plus its companion, a `const Cfg... *` or a
//   std::vector of them, tied together with Ref<TheTable>(companion) in Visit. Include the
//   referenced table's header; references must not form include cycles.
// - Schema name: "<Namespace>.<Record>" for row records ("Global.CfgProps"), the bare name for
//   shared records ("Drops"). It gives GetTypeId.
// - A field with the name of its enumeration spells the type with its namespace:
//   `Cfg::StatsType StatsType{};`.
// - Table kinds: MapTable (one key, always the record's first field), TwoKeyTable (two key
//   members in index-file order, the second an int, enumeration or string), DualIndexTable
//   (TbStats), OneRowTable (no key; `TbCommon::Instance()->BossLimitTime`). A table with lookups of
//   its own derives from its kind and adds them. Every table is listed once, in registry order, in
//   TableList.h.
// - Operations of a record are ordinary member functions beside Visit.
// - What the rules rely on beyond single fields (a row that must exist, levels without gaps) is a
//   `static void Check(TableChecks&)` of the table (TableChecks.h).
// - The rows live in data/tables/<file name>.json: {"rows": [ {"Id": 1, ...}, ... ]} in index
//   order, every stored field present, enums by member name, big integers as text, maps as
//   [[key, value], ...]. The build compiles them with ostrand-tables, which refuses bad rows;
//   `ostrand-tables dump --package build/test/package <file name>` prints a table back.

#include "config/ConfigBean.h"
#include "config/ConfigBuffer.h"
#include "config/FieldTraits.h"
#include "config/FixedString.h"
#include "config/OrderedMap.h"
#include "config/RecordReader.h"
#include "config/RecordResolver.h"
#include "config/RecordText.h"
#include "platform/BigInteger.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Cfg
{

using Ostrand::Platform::BigInteger;

// (key, text) -> translated text. No field of this schema is translatable text.
using TextTranslator = std::function<std::string(const std::string& key, const std::string& text)>;

template <class Self, FixedString SchemaNameText>
class ConfigRecord : public ConfigBean
{
public:
    static constexpr std::string_view SchemaName = SchemaNameText.View();
    static constexpr std::int32_t SchemaTypeId = HashSchemaName(SchemaName);

    std::string ToString() const override
    {
        std::string out = "{ ";
        RecordText text(out, RecordText::Style::Log);
        text.Fields(Me());
        out += '}';
        return out;
    }

    std::int32_t GetTypeId() const override { return SchemaTypeId; }

    // Reads the record at the buffer's position and leaves the position just behind it.
    static Self Deserialize(ConfigBuffer& buffer)
    {
        Self record;
        RecordReader reader(buffer);
        record.Visit(reader);
        return record;
    }

    // Fills the `_Ref` fields of this record and of its nested records. With no registry (a
    // table read before it holds one) only records without references may be resolved.
    void Resolve(const TableRegistry* registry)
    {
        RecordResolver resolver(registry);
        Me().Visit(resolver);
    }

    // Forwards to the nested records; there is nothing to translate in this schema.
    void TranslateText(const TextTranslator& translator)
    {
        TranslateWalk walk{translator};
        Me().Visit(walk);
    }

private:
    struct TranslateWalk
    {
        const TextTranslator& Translator;

        template <class T, class... Ref>
        void operator()(std::string_view, T& field, Ref...)
        {
            ForEachRecord(field, [this](auto& record) { record.TranslateText(Translator); });
        }
    };

    Self& Me() { return static_cast<Self&>(*this); }
    const Self& Me() const { return static_cast<const Self&>(*this); }
};

}  // namespace Cfg
