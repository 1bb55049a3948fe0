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
// The code of a record and its table is compiled once, in the record's source file, and every other
// file reuses it. The header ends, below the namespace, with
//
//     OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Battle::CfgEnemyModel)
//     OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Battle::TbEnemyModel)
//
// CfgEnemyModel.cpp with the same pair in OSTRAND_CONFIG_RECORD_CODE(Cfg::Battle::CfgEnemyModel)
// and OSTRAND_CONFIG_TABLE_CODE(MapTable, Battle, TbEnemyModel) (TableCode.h), and the builder's
// side, CfgEnemyModelBuild.cpp, with OSTRAND_CONFIG_TABLE_BUILD_CODE(Battle, TbEnemyModel)
// (TableCompiler.h) and the table's checks. A shared record needs only the record lines.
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
//   `static void Check(TableChecks&)` of the table (TableChecks.h), defined in the builder's
//   source file of the table: the game does not carry the builder.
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

template <class Self, FixedString Name>
class ConfigRecord : public ConfigBean
{
public:
    static constexpr std::string_view SchemaName = Name.View();
    static constexpr std::int32_t SchemaTypeId = HashSchemaName(SchemaName);
    // The schema name as a template argument again, for naming this base class (TableCode.h).
    static constexpr auto SchemaNameText = Name;

    std::string ToString() const override;

    std::int32_t GetTypeId() const override { return SchemaTypeId; }

    // Reads the record at the buffer's position and leaves the position just behind it.
    static Self Deserialize(ConfigBuffer& buffer);

    // Fills the `_Ref` fields of this record and of its nested records. With no registry (a
    // table read before it holds one) only records without references may be resolved.
    void Resolve(const TableRegistry* registry);

    // Forwards to the nested records; there is nothing to translate in this schema.
    void TranslateText(const TextTranslator& translator);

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

// Defined apart from the class, not inline, so that only the record's own source file compiles
// them (OSTRAND_CONFIG_RECORD_CODE) and every other file reuses that code.

template <class Self, FixedString Name>
std::string ConfigRecord<Self, Name>::ToString() const
{
    std::string out = "{ ";
    RecordText text(out, RecordText::Style::Log);
    text.Fields(Me());
    out += '}';
    return out;
}

template <class Self, FixedString Name>
Self ConfigRecord<Self, Name>::Deserialize(ConfigBuffer& buffer)
{
    Self record;
    RecordReader reader(buffer);
    record.Visit(reader);
    return record;
}

template <class Self, FixedString Name>
void ConfigRecord<Self, Name>::Resolve(const TableRegistry* registry)
{
    RecordResolver resolver(registry);
    Me().Visit(resolver);
}

template <class Self, FixedString Name>
void ConfigRecord<Self, Name>::TranslateText(const TextTranslator& translator)
{
    TranslateWalk walk{translator};
    Me().Visit(walk);
}

}  // namespace Cfg

// Below each record, outside its namespace: the record's operations are compiled once, in its own
// source file (OSTRAND_CONFIG_RECORD_CODE in TableCode.h), and only used here.
#define OSTRAND_CONFIG_EXTERN_RECORD(record) \
    extern template class Cfg::ConfigRecord<record, record::SchemaNameText>;
