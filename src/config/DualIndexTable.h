/*
 * Reads an index of two keys per row up front and the rows themselves only on demand. The
 * constructor fills one Side per key, both holding the same offsets; a getter finds the key in its
 * Side, and Lookup reads, caches and resolves the row. ReadAll and DataList run through the same
 * Lookup, so a row already read on that side is reused. CacheTables has to supply the registry
 * before rows with references are read, since Lookup passes it to Resolve. Callers do not own the
 * pointers they get.
 */
#pragma once

#include "config/ConfigBuffer.h"
#include "config/FieldTraits.h"
#include "config/FixedString.h"
#include "config/IndexKey.h"
#include "config/OrderedMap.h"
#include "config/RecordReader.h"
#include "config/RecordText.h"
#include "config/Table.h"
#include "config/TableRegistry.h"
#include "config/TableRows.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Cfg
{

// A table whose every row is reachable by two independent keys, a stat type and an id (TbStats).
// Index file: count, then per row the type, the id and the offset; a type or an id listed twice
// fails the construction. The two lookups cache separately, so a row read both ways exists as two
// equal records. The table holds its data file for its whole life.
template <class Self, class Record, auto TypeField, auto IdField, FixedString RegistryKey>
class DualIndexTable : public NamedTable<Self, RegistryKey, TableKind::DualIndex>
{
public:
    using RecordType = Record;
    using TypeKey = MemberType<TypeField>;
    using IdKey = MemberType<IdField>;
    using NamedTable<Self, RegistryKey, TableKind::DualIndex>::FileName;
    // These two let the argument macro at the end name the base class from the table class alone.
    static constexpr auto TypeMember = TypeField;
    static constexpr auto IdMember = IdField;

    DualIndexTable(ConfigBuffer indexBuffer, BufferLoader dataLoader);

    void CacheTables(const TableRegistry& tables) override;
    void DumpRows(std::string& out) override;

    // None for a type the index lacks; no data is read then.
    const Record* GetByStatsType(TypeKey type);
    const Record* GetById(IdKey id);

    const OrderedMap<TypeKey, const Record*>& DataMap_StatsType();
    const OrderedMap<IdKey, const Record*>& DataMap_Id();

    // Every row once, in the index order of the types.
    const std::vector<const Record*>& DataList();

    std::vector<TypeKey> Indexes_StatsType() const;
    std::vector<IdKey> Indexes_Id() const;
    std::size_t Count() const { return m_ByType.Index.size(); }

private:
    // The index, cache and full map of one key. Slots runs parallel to Index, one entry per key
    // with null for a row not yet read, so Index must not change after construction.
    template <class K>
    struct Side
    {
        IndexMap<K> Index;
        std::vector<Record*> Slots;
        bool ReadAll = false;
        OrderedMap<K, const Record*> DataMap;
    };

    template <class K>
    const Record* Lookup(Side<K>& side, const K& key);
    template <class K>
    const OrderedMap<K, const Record*>& ReadAll(Side<K>& side);

    Side<TypeKey> m_ByType;
    Side<IdKey> m_ById;
    RowStore<Record> m_Rows;
    std::optional<ConfigBuffer> m_DataBuffer;
    BufferLoader m_DataLoader;
    // Null until CacheTables; it is not owned and has to outlive the lookups.
    const TableRegistry* m_Registry = nullptr;
    bool m_ReadAllList = false;
    std::vector<const Record*> m_DataList;
};

// Defined apart from the class, not inline: see MapTable.h.

template <class Self, class Record, auto TypeField, auto IdField, FixedString RegistryKey>
DualIndexTable<Self, Record, TypeField, IdField, RegistryKey>::DualIndexTable(ConfigBuffer indexBuffer,
                                                                              BufferLoader dataLoader)
    : m_DataLoader(std::move(dataLoader))
{
    const int count = indexBuffer.ReadSize();
    if (count > 0)
    {
        // A row takes at least three bytes, one for each key and one for the offset, so the bytes
        // left bound the reservation: a count of 1000000 with 30 bytes behind it reserves 10
        // entries, not a million.
        const auto room = static_cast<std::size_t>(std::min(count, indexBuffer.Remaining() / 3));
        m_ByType.Index.reserve(room);
        m_ById.Index.reserve(room);
    }
    // A count of zero or less gives an empty table.
    for (int i = 0; i < count; ++i)
    {
        const auto type = ReadKey<TypeKey>(indexBuffer);
        const auto id = ReadKey<IdKey>(indexBuffer);
        const std::int32_t offset = indexBuffer.ReadInt();
        // Rows (1, 10) and (2, 10) get past this check and fail at the one for ids. The exception
        // leaves no table behind, so a finished one has as many types as ids.
        if (!m_ByType.Index.emplace(type, offset).second)
            throw std::invalid_argument("StatsType " + KeyText(type) + " is listed twice");
        if (!m_ById.Index.emplace(id, offset).second)
            throw std::invalid_argument("Id " + KeyText(id) + " is listed twice");
    }
    // The slots never grow after this, which keeps the slot reference that Lookup holds valid
    // while Resolve runs.
    m_ByType.Slots.assign(m_ByType.Index.size(), nullptr);
    m_ById.Slots.assign(m_ById.Index.size(), nullptr);
}

template <class Self, class Record, auto TypeField, auto IdField, FixedString RegistryKey>
void DualIndexTable<Self, Record, TypeField, IdField, RegistryKey>::CacheTables(const TableRegistry& tables)
{
    // Rows read earlier are not resolved again.
    m_Registry = &tables;
}

template <class Self, class Record, auto TypeField, auto IdField, FixedString RegistryKey>
void DualIndexTable<Self, Record, TypeField, IdField, RegistryKey>::DumpRows(std::string& out)
{
    for (const Record* row : DataList())
        AppendDumpLine(out, *row);
}

template <class Self, class Record, auto TypeField, auto IdField, FixedString RegistryKey>
const Record* DualIndexTable<Self, Record, TypeField, IdField, RegistryKey>::GetByStatsType(TypeKey type)
{
    return Lookup(m_ByType, type);
}

template <class Self, class Record, auto TypeField, auto IdField, FixedString RegistryKey>
const Record* DualIndexTable<Self, Record, TypeField, IdField, RegistryKey>::GetById(IdKey id)
{
    return Lookup(m_ById, id);
}

template <class Self, class Record, auto TypeField, auto IdField, FixedString RegistryKey>
auto DualIndexTable<Self, Record, TypeField, IdField, RegistryKey>::DataMap_StatsType()
    -> const OrderedMap<TypeKey, const Record*>&
{
    return ReadAll(m_ByType);
}

template <class Self, class Record, auto TypeField, auto IdField, FixedString RegistryKey>
auto DualIndexTable<Self, Record, TypeField, IdField, RegistryKey>::DataMap_Id()
    -> const OrderedMap<IdKey, const Record*>&
{
    return ReadAll(m_ById);
}

template <class Self, class Record, auto TypeField, auto IdField, FixedString RegistryKey>
const std::vector<const Record*>& DualIndexTable<Self, Record, TypeField, IdField, RegistryKey>::DataList()
{
    if (!m_ReadAllList)
    {
        // Clearing first lets a call that follows a failed one start afresh; rows read before the
        // failure come straight from their slots.
        m_DataList.clear();
        m_DataList.reserve(m_ByType.Index.size());
        // The list holds the type side's records, so its pointers equal those from GetByStatsType
        // and differ from those of GetById.
        for (const auto& entry : m_ByType.Index)
            m_DataList.push_back(GetByStatsType(entry.first));
        m_ReadAllList = true;
    }
    return m_DataList;
}

template <class Self, class Record, auto TypeField, auto IdField, FixedString RegistryKey>
auto DualIndexTable<Self, Record, TypeField, IdField, RegistryKey>::Indexes_StatsType() const
    -> std::vector<TypeKey>
{
    return KeysOf(m_ByType.Index);
}

template <class Self, class Record, auto TypeField, auto IdField, FixedString RegistryKey>
auto DualIndexTable<Self, Record, TypeField, IdField, RegistryKey>::Indexes_Id() const -> std::vector<IdKey>
{
    return KeysOf(m_ById.Index);
}

template <class Self, class Record, auto TypeField, auto IdField, FixedString RegistryKey>
template <class K>
const Record* DualIndexTable<Self, Record, TypeField, IdField, RegistryKey>::Lookup(Side<K>& side,
                                                                                    const K& key)
{
    auto it = side.Index.find(key);
    if (it == side.Index.end())
        return nullptr;
    Record*& slot = side.Slots[static_cast<std::size_t>(it - side.Index.begin())];
    if (slot)
        return slot;
    // The row's description is passed as a lambda, so its text is built only if ReadRow asks for
    // it.
    Record& row = ReadRow(m_Rows, m_DataBuffer, m_DataLoader, FileName(), it->second,
                          [&] { return FileName() + " row " + KeyText(key); });
    // The slot is filled before Resolve so that a lookup of the same key from inside Resolve finds
    // this row instead of reading it again. Such a lookup may see references that are not set yet.
    slot = &row;
    try
    {
        row.Resolve(m_Registry);
    }
    catch (...)
    {
        // Emptying the slot keeps a half-resolved row from being handed out later; the next lookup
        // reads the row anew.
        slot = nullptr;
        throw;
    }
    return slot;
}

template <class Self, class Record, auto TypeField, auto IdField, FixedString RegistryKey>
template <class K>
const OrderedMap<K, const Record*>& DualIndexTable<Self, Record, TypeField, IdField, RegistryKey>::ReadAll(
    Side<K>& side)
{
    if (!side.ReadAll)
    {
        side.DataMap.clear();
        side.DataMap.reserve(side.Index.size());
        for (const auto& entry : side.Index)
            side.DataMap.insert_or_assign(entry.first, Lookup(side, entry.first));
        // Set only once every row is in the map, so an exception on the way leaves the flag false
        // and the next call rebuilds.
        side.ReadAll = true;
    }
    return side.DataMap;
}

}  // namespace Cfg

// The template arguments of a dual-index table's base, from the table class.
#define OSTRAND_CONFIG_DualIndexTable_ARGS(T) T, T::RecordType, T::TypeMember, T::IdMember, T::RegistryKeyText
