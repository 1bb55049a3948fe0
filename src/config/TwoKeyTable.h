/*
 * Maps a pair of keys to a row that is read when first asked for. The constructor turns the index
 * file into m_IndexMap, and the position of an entry there is the slot number of its row. Get,
 * GetOrDefault, DataMapUnion and DataList all reach rows through GetAt, which returns the cached
 * row or reads, caches and resolves it. CacheTables stores the registry that rows are resolved
 * through, so it belongs before the first row request. Rows live in a RowStore, so references
 * handed out stay valid as more rows are read.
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
#include <utility>
#include <vector>

namespace Cfg
{

// A table of rows by a pair of keys, named by two record members in index-file order; the second
// may be a string. Index file: count, then per row the first key, the second key and the offset;
// a pair listed twice fails the construction. Rows are read on first use and cached under the
// pair asked for.
template <class Self, class Record, auto Key1Field, auto Key2Field, FixedString RegistryKey>
class TwoKeyTable : public NamedTable<Self, RegistryKey, TableKind::TwoKey>
{
public:
    using RecordType = Record;
    using Key1Type = MemberType<Key1Field>;
    using Key2Type = MemberType<Key2Field>;
    using KeyType = std::pair<Key1Type, Key2Type>;
    using NamedTable<Self, RegistryKey, TableKind::TwoKey>::FileName;
    // Repeated as members so that the ARGS macro below can name this base from the table class
    // alone.
    static constexpr auto Key1Member = Key1Field;
    static constexpr auto Key2Member = Key2Field;

    TwoKeyTable(ConfigBuffer indexBuffer, BufferLoader dataLoader);

    void CacheTables(const TableRegistry& tables) override;
    void DumpRows(std::string& out) override;

    // The row of a pair; a pair that the index lacks raises std::out_of_range.
    const Record& Get(const Key1Type& k1, const Key2Type& k2);

    // None for a pair that the index lacks.
    const Record* GetOrDefault(const Key1Type& k1, const Key2Type& k2);

    // Every row by pair, in index order; reads the remaining rows once.
    const OrderedMap<KeyType, const Record*, PairHash>& DataMapUnion();
    // Every row exactly once, in index order.
    const std::vector<const Record*>& DataList();

    std::vector<KeyType> Indexes() const;
    std::size_t Count() const { return m_IndexMap.size(); }
    // False before the first row is read, and again once all rows are cached.
    bool HoldsDataBuffer() const { return m_DataBuffer.has_value(); }

private:
    // Needs slot < Count(); the slot is not checked.
    const Record& GetAt(std::size_t slot);

    // Not changed after construction, which keeps slot numbers and references to its entries
    // valid.
    IndexMap<KeyType, PairHash> m_IndexMap;
    // One pointer per slot, null until that row is read; the rows belong to m_Rows.
    std::vector<Record*> m_Slots;
    RowStore<Record> m_Rows;
    // The number of slots that are not null.
    std::size_t m_Cached = 0;
    std::optional<ConfigBuffer> m_DataBuffer;
    BufferLoader m_DataLoader;
    const TableRegistry* m_Registry = nullptr;
    // This flag and the next are set only after a full pass, so a pass cut short by an error is
    // made again.
    bool m_ReadAll = false;
    bool m_ReadAllList = false;
    OrderedMap<KeyType, const Record*, PairHash> m_DataMap;
    std::vector<const Record*> m_DataList;
};

// Defined apart from the class, not inline: see MapTable.h.

template <class Self, class Record, auto Key1Field, auto Key2Field, FixedString RegistryKey>
TwoKeyTable<Self, Record, Key1Field, Key2Field, RegistryKey>::TwoKeyTable(ConfigBuffer indexBuffer,
                                                                          BufferLoader dataLoader)
    : m_DataLoader(std::move(dataLoader))
{
    int count = indexBuffer.ReadSize();
    // Counts three bytes as the least a row can take, so a wrong count cannot reserve far beyond
    // the file: a count of 1000000 with 300 bytes left reserves room for 100.
    if (count > 0)
        m_IndexMap.reserve(static_cast<std::size_t>(std::min(count, indexBuffer.Remaining() / 3)));
    for (; count > 0; --count)
    {
        // The keys are read in separate statements because the order of evaluation of function
        // arguments is not fixed, while the file has the first key first.
        Key1Type k1 = ReadKey<Key1Type>(indexBuffer);
        Key2Type k2 = ReadKey<Key2Type>(indexBuffer);
        const std::int32_t offset = indexBuffer.ReadInt();
        KeyType key(std::move(k1), std::move(k2));
        // Tested before the emplace, which moves the key away, so the error can still print it.
        if (m_IndexMap.contains(key))
            throw std::invalid_argument("key " + KeyText(key) + " is listed twice");
        m_IndexMap.emplace(std::move(key), offset);
    }
    // Sized only now that the number of pairs is known; GetAt indexes it without growing it.
    m_Slots.assign(m_IndexMap.size(), nullptr);
}

template <class Self, class Record, auto Key1Field, auto Key2Field, FixedString RegistryKey>
void TwoKeyTable<Self, Record, Key1Field, Key2Field, RegistryKey>::CacheTables(const TableRegistry& tables)
{
    // Only the address is kept, so the registry must outlive the row reads. Until this call, rows
    // are resolved with a null registry.
    m_Registry = &tables;
}

template <class Self, class Record, auto Key1Field, auto Key2Field, FixedString RegistryKey>
void TwoKeyTable<Self, Record, Key1Field, Key2Field, RegistryKey>::DumpRows(std::string& out)
{
    // Reads the rows not yet cached, so a dump can throw for a bad row.
    for (const Record* row : DataList())
        AppendDumpLine(out, *row);
}

template <class Self, class Record, auto Key1Field, auto Key2Field, FixedString RegistryKey>
const Record& TwoKeyTable<Self, Record, Key1Field, Key2Field, RegistryKey>::Get(const Key1Type& k1,
                                                                                const Key2Type& k2)
{
    KeyType key(k1, k2);
    auto it = m_IndexMap.find(key);
    if (it == m_IndexMap.end())
        throw std::out_of_range("key " + KeyText(key) + " is not in " + FileName());
    // The distance from begin() is the slot: the third pair listed in the index has slot 2.
    return GetAt(static_cast<std::size_t>(it - m_IndexMap.begin()));
}

template <class Self, class Record, auto Key1Field, auto Key2Field, FixedString RegistryKey>
const Record* TwoKeyTable<Self, Record, Key1Field, Key2Field, RegistryKey>::GetOrDefault(const Key1Type& k1,
                                                                                         const Key2Type& k2)
{
    // Null means only that the pair is absent; a listed row that fails to read or resolve still
    // throws.
    auto it = m_IndexMap.find(KeyType(k1, k2));
    if (it == m_IndexMap.end())
        return nullptr;
    return &GetAt(static_cast<std::size_t>(it - m_IndexMap.begin()));
}

template <class Self, class Record, auto Key1Field, auto Key2Field, FixedString RegistryKey>
auto TwoKeyTable<Self, Record, Key1Field, Key2Field, RegistryKey>::DataMapUnion()
    -> const OrderedMap<KeyType, const Record*, PairHash>&
{
    if (!m_ReadAll)
    {
        // Drops the entries left by an earlier pass that a failing row stopped.
        m_DataMap.clear();
        m_DataMap.reserve(m_IndexMap.size());
        for (std::size_t slot = 0; slot < m_IndexMap.size(); ++slot)
            m_DataMap.insert_or_assign(m_IndexMap.nth(slot)->first, &GetAt(slot));
        m_ReadAll = true;
    }
    return m_DataMap;
}

template <class Self, class Record, auto Key1Field, auto Key2Field, FixedString RegistryKey>
const std::vector<const Record*>& TwoKeyTable<Self, Record, Key1Field, Key2Field, RegistryKey>::DataList()
{
    if (!m_ReadAllList)
    {
        // Without this, a pass repeated after an error would list the first rows twice.
        m_DataList.clear();
        m_DataList.reserve(m_IndexMap.size());
        for (std::size_t slot = 0; slot < m_IndexMap.size(); ++slot)
            m_DataList.push_back(&GetAt(slot));
        m_ReadAllList = true;
    }
    return m_DataList;
}

template <class Self, class Record, auto Key1Field, auto Key2Field, FixedString RegistryKey>
auto TwoKeyTable<Self, Record, Key1Field, Key2Field, RegistryKey>::Indexes() const -> std::vector<KeyType>
{
    return KeysOf(m_IndexMap);
}

template <class Self, class Record, auto Key1Field, auto Key2Field, FixedString RegistryKey>
const Record& TwoKeyTable<Self, Record, Key1Field, Key2Field, RegistryKey>::GetAt(std::size_t slot)
{
    if (m_Slots[slot])
        return *m_Slots[slot];
    // The row's pair and its offset in the data file; the pair is turned into text only if the
    // read fails.
    const auto& entry = *m_IndexMap.nth(slot);
    Record& row = ReadRow(m_Rows, m_DataBuffer, m_DataLoader, FileName(), entry.second,
                          [&] { return FileName() + " row " + KeyText(entry.first); });
    // Stored before Resolve, so a chain of references that leads back to this row finds it cached
    // instead of reading it again without end.
    m_Slots[slot] = &row;
    ++m_Cached;
    try
    {
        row.Resolve(m_Registry);
    }
    catch (...)
    {
        // Empties the slot so that the next request tries again rather than returning a
        // half-resolved row. The record stays in m_Rows, so a pointer taken to it meanwhile does
        // not dangle.
        m_Slots[slot] = nullptr;
        --m_Cached;
        throw;
    }
    // With all rows cached the file's bytes are no longer needed. Should an outer row still being
    // resolved fail after this, its next read loads the file again.
    if (m_Cached == m_IndexMap.size())
        m_DataBuffer.reset();
    return row;
}

}  // namespace Cfg

// The template arguments of a two-key table's base, from the table class.
#define OSTRAND_CONFIG_TwoKeyTable_ARGS(T) T, T::RecordType, T::Key1Member, T::Key2Member, T::RegistryKeyText
