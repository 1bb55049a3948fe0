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
#include <unordered_map>
#include <utility>
#include <vector>

namespace Cfg
{

// A table of rows by one key, the record's first field (an int or an enumeration).
// Index file: count, then per row the key and the row's byte offset in the data file; a key listed
// again takes the later offset and keeps its first place. Rows are read on first use, filed under
// their own key, resolved, and kept for the table's life; once every indexed row is cached the
// table lets go of its data file.
template <class Self, class Record, auto KeyField, FixedString RegistryKey>
class MapTable : public NamedTable<Self, RegistryKey, TableKind::Map>
{
public:
    using RecordType = Record;
    using KeyType = MemberType<KeyField>;
    using NamedTable<Self, RegistryKey, TableKind::Map>::FileName;
    static constexpr auto KeyMember = KeyField;

    MapTable(ConfigBuffer indexBuffer, BufferLoader dataLoader);

    void CacheTables(const TableRegistry& tables) override;
    void DumpRows(std::string& out) override;

    // The row of a key; a key that the index lacks raises std::out_of_range.
    const Record& Get(const KeyType& key);
    const Record& operator[](const KeyType& key) { return Get(key); }

    // None for a key that the index lacks.
    const Record* GetOrDefault(const KeyType& key);

    // Every row by key, in index order; reads the remaining rows once.
    const OrderedMap<KeyType, const Record*>& DataMap();
    // Every row once, in index order; rules depend on that order.
    const std::vector<const Record*>& DataList();

    // The index keys, in order of first occurrence in the index file.
    std::vector<KeyType> Indexes() const;
    std::size_t Count() const;
    bool HoldsDataBuffer() const { return m_DataBuffer.has_value(); }

private:
    // The index as read is hashed on first use, so that tables nobody asks for cost no more at
    // start than reading their index file.
    const IndexMap<KeyType>& Index() const;
    const Record& Load(const KeyType& key, std::int32_t offset);
    // The cache place of a key: its index slot, or a stray place for a row whose own key the
    // index does not list (corrupt data only).
    Record** PlaceOf(const KeyType& key);
    void ReadAll();

    mutable std::vector<std::pair<KeyType, std::int32_t>> m_Entries;  // the index file, until hashed
    mutable IndexMap<KeyType> m_IndexMap;
    mutable std::vector<Record*> m_Slots;  // the cached row of each index entry
    mutable bool m_Indexed = false;
    std::unordered_map<KeyType, Record*> m_Strays;
    RowStore<Record> m_Rows;
    std::size_t m_Cached = 0;  // rows in the data map: filled slots and strays
    std::optional<ConfigBuffer> m_DataBuffer;
    BufferLoader m_DataLoader;
    const TableRegistry* m_Registry = nullptr;
    bool m_ReadAll = false;
    OrderedMap<KeyType, const Record*> m_DataMap;
    std::vector<const Record*> m_DataList;
};

// The members are defined apart from the class, not inline, so that only a table's own source
// file compiles them (TableCode.h) and every other file reuses that code (OSTRAND_CONFIG_EXTERN_TABLE).

template <class Self, class Record, auto KeyField, FixedString RegistryKey>
MapTable<Self, Record, KeyField, RegistryKey>::MapTable(ConfigBuffer indexBuffer, BufferLoader dataLoader)
    : m_DataLoader(std::move(dataLoader))
{
    int count = indexBuffer.ReadSize();
    if (count > 0)
    {
        // Each entry takes at least two bytes, which bounds what a corrupt count may reserve.
        m_Entries.reserve(static_cast<std::size_t>(std::min(count, indexBuffer.Remaining() / 2)));
    }
    for (; count > 0; --count)
    {
        KeyType key = ReadKey<KeyType>(indexBuffer);
        const std::int32_t offset = indexBuffer.ReadInt();
        m_Entries.emplace_back(std::move(key), offset);
    }
}

template <class Self, class Record, auto KeyField, FixedString RegistryKey>
void MapTable<Self, Record, KeyField, RegistryKey>::CacheTables(const TableRegistry& tables)
{
    m_Registry = &tables;
}

template <class Self, class Record, auto KeyField, FixedString RegistryKey>
void MapTable<Self, Record, KeyField, RegistryKey>::DumpRows(std::string& out)
{
    for (const Record* row : DataList())
        AppendDumpLine(out, *row);
}

template <class Self, class Record, auto KeyField, FixedString RegistryKey>
const Record& MapTable<Self, Record, KeyField, RegistryKey>::Get(const KeyType& key)
{
    const auto& index = Index();
    auto it = index.find(key);
    if (it == index.end())
    {
        if (auto stray = m_Strays.find(key); stray != m_Strays.end() && stray->second)
            return *stray->second;
        throw std::out_of_range("key " + KeyText(key) + " is not in " + FileName());
    }
    const auto slot = static_cast<std::size_t>(it - index.begin());
    if (m_Slots[slot])
        return *m_Slots[slot];
    return Load(key, it->second);
}

template <class Self, class Record, auto KeyField, FixedString RegistryKey>
const Record* MapTable<Self, Record, KeyField, RegistryKey>::GetOrDefault(const KeyType& key)
{
    if (!Index().contains(key))
        return nullptr;
    return &Get(key);
}

template <class Self, class Record, auto KeyField, FixedString RegistryKey>
auto MapTable<Self, Record, KeyField, RegistryKey>::DataMap() -> const OrderedMap<KeyType, const Record*>&
{
    ReadAll();
    return m_DataMap;
}

template <class Self, class Record, auto KeyField, FixedString RegistryKey>
const std::vector<const Record*>& MapTable<Self, Record, KeyField, RegistryKey>::DataList()
{
    ReadAll();
    return m_DataList;
}

template <class Self, class Record, auto KeyField, FixedString RegistryKey>
auto MapTable<Self, Record, KeyField, RegistryKey>::Indexes() const -> std::vector<KeyType>
{
    return KeysOf(Index());
}

template <class Self, class Record, auto KeyField, FixedString RegistryKey>
std::size_t MapTable<Self, Record, KeyField, RegistryKey>::Count() const
{
    return Index().size();
}

template <class Self, class Record, auto KeyField, FixedString RegistryKey>
auto MapTable<Self, Record, KeyField, RegistryKey>::Index() const -> const IndexMap<KeyType>&
{
    if (!m_Indexed)
    {
        m_IndexMap.reserve(m_Entries.size());
        for (auto& [key, offset] : m_Entries)
            m_IndexMap.insert_or_assign(std::move(key), offset);
        m_Entries = {};
        m_Slots.assign(m_IndexMap.size(), nullptr);
        m_Indexed = true;
    }
    return m_IndexMap;
}

template <class Self, class Record, auto KeyField, FixedString RegistryKey>
const Record& MapTable<Self, Record, KeyField, RegistryKey>::Load(const KeyType& key, std::int32_t offset)
{
    Record& row = ReadRow(m_Rows, m_DataBuffer, m_DataLoader, FileName(), offset,
                          [&] { return FileName() + " row " + KeyText(key); });
    // Filed under its own key before it is resolved, so a chain of references that leads
    // back to it finds it.
    Record** place = PlaceOf(row.*KeyField);
    Record* previous = *place;
    if (!previous)
        ++m_Cached;
    *place = &row;
    try
    {
        row.Resolve(m_Registry);
    }
    catch (...)
    {
        // Not kept half resolved: a later call reads it again.
        *place = previous;
        if (!previous)
            --m_Cached;
        throw;
    }
    if (m_Cached == m_IndexMap.size())
        m_DataBuffer.reset();
    return row;
}

template <class Self, class Record, auto KeyField, FixedString RegistryKey>
Record** MapTable<Self, Record, KeyField, RegistryKey>::PlaceOf(const KeyType& key)
{
    const auto& index = Index();
    auto it = index.find(key);
    if (it != index.end())
        return &m_Slots[static_cast<std::size_t>(it - index.begin())];
    return &m_Strays[key];
}

template <class Self, class Record, auto KeyField, FixedString RegistryKey>
void MapTable<Self, Record, KeyField, RegistryKey>::ReadAll()
{
    if (m_ReadAll)
        return;
    const auto& index = Index();
    m_DataList.clear();
    m_DataMap.clear();
    m_DataMap.reserve(index.size());
    m_DataList.reserve(index.size());
    for (std::size_t slot = 0; slot < index.size(); ++slot)
    {
        const KeyType& key = index.nth(slot)->first;
        const Record& row = Get(key);
        if (!m_Slots[slot])
            ++m_Cached;
        m_Slots[slot] = const_cast<Record*>(&row);
        m_DataMap.insert_or_assign(key, &row);
        m_DataList.push_back(&row);
    }
    if (m_Cached == index.size())
        m_DataBuffer.reset();
    m_ReadAll = true;
}

}  // namespace Cfg

// The template arguments of a map table's base, from the table class.
#define OSTRAND_CONFIG_MapTable_ARGS(T) T, T::RecordType, T::KeyMember, T::RegistryKeyText
