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
    std::size_t Count() const { return indexMap.size(); }
    bool HoldsDataBuffer() const { return dataBuffer.has_value(); }

private:
    const Record& GetAt(std::size_t slot);

    IndexMap<KeyType, PairHash> indexMap;
    std::vector<Record*> slots;
    RowStore<Record> rows;
    std::size_t cached = 0;
    std::optional<ConfigBuffer> dataBuffer;
    BufferLoader dataLoader;
    const TableRegistry* registry = nullptr;
    bool readAll = false;
    bool readAllList = false;
    OrderedMap<KeyType, const Record*, PairHash> dataMap;
    std::vector<const Record*> dataList;
};

// Defined apart from the class, not inline: see MapTable.h.

template <class Self, class Record, auto Key1Field, auto Key2Field, FixedString RegistryKey>
TwoKeyTable<Self, Record, Key1Field, Key2Field, RegistryKey>::TwoKeyTable(ConfigBuffer indexBuffer,
                                                                          BufferLoader dataLoader)
    : dataLoader(std::move(dataLoader))
{
    int count = indexBuffer.ReadSize();
    if (count > 0)
        indexMap.reserve(static_cast<std::size_t>(std::min(count, indexBuffer.Remaining() / 3)));
    for (; count > 0; --count)
    {
        Key1Type k1 = ReadKey<Key1Type>(indexBuffer);
        Key2Type k2 = ReadKey<Key2Type>(indexBuffer);
        const std::int32_t offset = indexBuffer.ReadInt();
        KeyType key(std::move(k1), std::move(k2));
        if (indexMap.contains(key))
            throw std::invalid_argument("key " + KeyText(key) + " is listed twice");
        indexMap.emplace(std::move(key), offset);
    }
    slots.assign(indexMap.size(), nullptr);
}

template <class Self, class Record, auto Key1Field, auto Key2Field, FixedString RegistryKey>
void TwoKeyTable<Self, Record, Key1Field, Key2Field, RegistryKey>::CacheTables(const TableRegistry& tables)
{
    registry = &tables;
}

template <class Self, class Record, auto Key1Field, auto Key2Field, FixedString RegistryKey>
void TwoKeyTable<Self, Record, Key1Field, Key2Field, RegistryKey>::DumpRows(std::string& out)
{
    for (const Record* row : DataList())
        AppendDumpLine(out, *row);
}

template <class Self, class Record, auto Key1Field, auto Key2Field, FixedString RegistryKey>
const Record& TwoKeyTable<Self, Record, Key1Field, Key2Field, RegistryKey>::Get(const Key1Type& k1,
                                                                                const Key2Type& k2)
{
    KeyType key(k1, k2);
    auto it = indexMap.find(key);
    if (it == indexMap.end())
        throw std::out_of_range("key " + KeyText(key) + " is not in " + FileName());
    return GetAt(static_cast<std::size_t>(it - indexMap.begin()));
}

template <class Self, class Record, auto Key1Field, auto Key2Field, FixedString RegistryKey>
const Record* TwoKeyTable<Self, Record, Key1Field, Key2Field, RegistryKey>::GetOrDefault(const Key1Type& k1,
                                                                                         const Key2Type& k2)
{
    auto it = indexMap.find(KeyType(k1, k2));
    if (it == indexMap.end())
        return nullptr;
    return &GetAt(static_cast<std::size_t>(it - indexMap.begin()));
}

template <class Self, class Record, auto Key1Field, auto Key2Field, FixedString RegistryKey>
auto TwoKeyTable<Self, Record, Key1Field, Key2Field, RegistryKey>::DataMapUnion()
    -> const OrderedMap<KeyType, const Record*, PairHash>&
{
    if (!readAll)
    {
        dataMap.clear();
        dataMap.reserve(indexMap.size());
        for (std::size_t slot = 0; slot < indexMap.size(); ++slot)
            dataMap.insert_or_assign(indexMap.nth(slot)->first, &GetAt(slot));
        readAll = true;
    }
    return dataMap;
}

template <class Self, class Record, auto Key1Field, auto Key2Field, FixedString RegistryKey>
const std::vector<const Record*>& TwoKeyTable<Self, Record, Key1Field, Key2Field, RegistryKey>::DataList()
{
    if (!readAllList)
    {
        dataList.clear();
        dataList.reserve(indexMap.size());
        for (std::size_t slot = 0; slot < indexMap.size(); ++slot)
            dataList.push_back(&GetAt(slot));
        readAllList = true;
    }
    return dataList;
}

template <class Self, class Record, auto Key1Field, auto Key2Field, FixedString RegistryKey>
auto TwoKeyTable<Self, Record, Key1Field, Key2Field, RegistryKey>::Indexes() const -> std::vector<KeyType>
{
    return KeysOf(indexMap);
}

template <class Self, class Record, auto Key1Field, auto Key2Field, FixedString RegistryKey>
const Record& TwoKeyTable<Self, Record, Key1Field, Key2Field, RegistryKey>::GetAt(std::size_t slot)
{
    if (slots[slot])
        return *slots[slot];
    const auto& entry = *indexMap.nth(slot);
    Record& row = ReadRow(rows, dataBuffer, dataLoader, FileName(), entry.second,
                          [&] { return FileName() + " row " + KeyText(entry.first); });
    slots[slot] = &row;
    ++cached;
    try
    {
        row.Resolve(registry);
    }
    catch (...)
    {
        slots[slot] = nullptr;
        --cached;
        throw;
    }
    if (cached == indexMap.size())
        dataBuffer.reset();
    return row;
}

}  // namespace Cfg

// The template arguments of a two-key table's base, from the table class.
#define OSTRAND_CONFIG_TwoKeyTable_ARGS(T) T, T::RecordType, T::Key1Member, T::Key2Member, T::RegistryKeyText
