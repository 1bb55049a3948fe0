#pragma once

#include "config/ConfigBuffer.h"
#include "config/FieldTraits.h"
#include "config/FixedString.h"
#include "config/IndexKey.h"
#include "config/OrderedMap.h"
#include "config/RecordReader.h"
#include "config/RowError.h"
#include "config/Table.h"
#include "config/TableRegistry.h"

#include <cstdint>
#include <deque>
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
class TwoKeyTable : public Table
{
public:
    using RecordType = Record;
    using Key1Type = MemberType<Key1Field>;
    using Key2Type = MemberType<Key2Field>;
    using KeyType = std::pair<Key1Type, Key2Type>;
    static constexpr std::string_view TableKey = RegistryKey.View();
    static constexpr TableKind Kind = TableKind::TwoKey;
    static constexpr auto Key1Member = Key1Field;
    static constexpr auto Key2Member = Key2Field;

    static const std::string& FileName()
    {
        static const std::string name = TableFileName(TableKey);
        return name;
    }

    static Self* Instance() { return static_cast<Self*>(instance); }

    TwoKeyTable(ConfigBuffer indexBuffer, BufferLoader dataLoader) : dataLoader(std::move(dataLoader))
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
        instance = this;
    }

    ~TwoKeyTable() override
    {
        if (instance == this)
            instance = nullptr;
    }

    std::string_view Key() const override { return RegistryKey.View(); }

    void CacheTables(const TableRegistry& tables) override { registry = &tables; }

    // The row of a pair; a pair that the index lacks raises std::out_of_range.
    const Record& Get(const Key1Type& k1, const Key2Type& k2)
    {
        KeyType key(k1, k2);
        auto it = indexMap.find(key);
        if (it == indexMap.end())
            throw std::out_of_range("key " + KeyText(key) + " is not in " + FileName());
        return GetAt(static_cast<std::size_t>(it - indexMap.begin()));
    }

    // None for a pair that the index lacks.
    const Record* GetOrDefault(const Key1Type& k1, const Key2Type& k2)
    {
        auto it = indexMap.find(KeyType(k1, k2));
        if (it == indexMap.end())
            return nullptr;
        return &GetAt(static_cast<std::size_t>(it - indexMap.begin()));
    }

    // Every row by pair, in index order; reads the remaining rows once.
    const OrderedMap<KeyType, const Record*, PairHash>& DataMapUnion()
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
    // Every row exactly once, in index order.
    const std::vector<const Record*>& DataList()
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

    std::vector<KeyType> Indexes() const
    {
        std::vector<KeyType> keys;
        keys.reserve(indexMap.size());
        for (const auto& entry : indexMap)
            keys.push_back(entry.first);
        return keys;
    }
    std::size_t Count() const { return indexMap.size(); }
    bool HoldsDataBuffer() const { return dataBuffer.has_value(); }

private:
    const Record& GetAt(std::size_t slot)
    {
        if (slots[slot])
            return *slots[slot];
        const auto& entry = *indexMap.nth(slot);
        Record& row = NameErrors(FileName() + " row " + KeyText(entry.first),
                                 [&]() -> Record&
                                 {
                                     if (!dataBuffer)
                                         dataBuffer = dataLoader(FileName());
                                     dataBuffer->SetPosition(entry.second);
                                     Record& fresh = rows.emplace_back();
                                     try
                                     {
                                         RecordReader reader(*dataBuffer);
                                         fresh.Visit(reader);
                                     }
                                     catch (...)
                                     {
                                         rows.pop_back();
                                         throw;
                                     }
                                     return fresh;
                                 });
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

    // The base, not Self: the table is not yet a Self while this constructor runs.
    inline static TwoKeyTable* instance = nullptr;

    tsl::ordered_map<KeyType, std::int32_t, PairHash, std::equal_to<KeyType>,
                     std::allocator<std::pair<KeyType, std::int32_t>>,
                     std::vector<std::pair<KeyType, std::int32_t>>>
        indexMap;
    std::vector<Record*> slots;
    std::deque<Record> rows;
    std::size_t cached = 0;
    std::optional<ConfigBuffer> dataBuffer;
    BufferLoader dataLoader;
    const TableRegistry* registry = nullptr;
    bool readAll = false;
    bool readAllList = false;
    OrderedMap<KeyType, const Record*, PairHash> dataMap;
    std::vector<const Record*> dataList;
};

}  // namespace Cfg
