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
    static constexpr auto TypeMember = TypeField;
    static constexpr auto IdMember = IdField;

    DualIndexTable(ConfigBuffer indexBuffer, BufferLoader dataLoader) : dataLoader(std::move(dataLoader))
    {
        const int count = indexBuffer.ReadSize();
        if (count > 0)
        {
            const auto room = static_cast<std::size_t>(std::min(count, indexBuffer.Remaining() / 3));
            byType.Index.reserve(room);
            byId.Index.reserve(room);
        }
        for (int i = 0; i < count; ++i)
        {
            const auto type = ReadKey<TypeKey>(indexBuffer);
            const auto id = ReadKey<IdKey>(indexBuffer);
            const std::int32_t offset = indexBuffer.ReadInt();
            if (!byType.Index.emplace(type, offset).second)
                throw std::invalid_argument("StatsType " + KeyText(type) + " is listed twice");
            if (!byId.Index.emplace(id, offset).second)
                throw std::invalid_argument("Id " + KeyText(id) + " is listed twice");
        }
        byType.Slots.assign(byType.Index.size(), nullptr);
        byId.Slots.assign(byId.Index.size(), nullptr);
    }

    void CacheTables(const TableRegistry& tables) override { registry = &tables; }

    void DumpRows(std::string& out) override
    {
        for (const Record* row : DataList())
            AppendDumpLine(out, *row);
    }

    // None for a type the index lacks; no data is read then.
    const Record* GetByStatsType(TypeKey type) { return Lookup(byType, type); }
    const Record* GetById(IdKey id) { return Lookup(byId, id); }

    const OrderedMap<TypeKey, const Record*>& DataMap_StatsType() { return ReadAll(byType); }
    const OrderedMap<IdKey, const Record*>& DataMap_Id() { return ReadAll(byId); }

    // Every row once, in the index order of the types.
    const std::vector<const Record*>& DataList()
    {
        if (!readAllList)
        {
            dataList.clear();
            dataList.reserve(byType.Index.size());
            for (const auto& entry : byType.Index)
                dataList.push_back(GetByStatsType(entry.first));
            readAllList = true;
        }
        return dataList;
    }

    std::vector<TypeKey> Indexes_StatsType() const { return KeysOf(byType.Index); }
    std::vector<IdKey> Indexes_Id() const { return KeysOf(byId.Index); }
    std::size_t Count() const { return byType.Index.size(); }

private:
    template <class K>
    struct Side
    {
        IndexMap<K> Index;
        std::vector<Record*> Slots;
        bool ReadAll = false;
        OrderedMap<K, const Record*> DataMap;
    };

    template <class K>
    const Record* Lookup(Side<K>& side, const K& key)
    {
        auto it = side.Index.find(key);
        if (it == side.Index.end())
            return nullptr;
        Record*& slot = side.Slots[static_cast<std::size_t>(it - side.Index.begin())];
        if (slot)
            return slot;
        Record& row = ReadRow(rows, dataBuffer, dataLoader, FileName(), it->second,
                              [&] { return FileName() + " row " + KeyText(key); });
        slot = &row;
        try
        {
            row.Resolve(registry);
        }
        catch (...)
        {
            slot = nullptr;
            throw;
        }
        return slot;
    }

    template <class K>
    const OrderedMap<K, const Record*>& ReadAll(Side<K>& side)
    {
        if (!side.ReadAll)
        {
            side.DataMap.clear();
            side.DataMap.reserve(side.Index.size());
            for (const auto& entry : side.Index)
                side.DataMap.insert_or_assign(entry.first, Lookup(side, entry.first));
            side.ReadAll = true;
        }
        return side.DataMap;
    }

    Side<TypeKey> byType;
    Side<IdKey> byId;
    RowStore<Record> rows;
    std::optional<ConfigBuffer> dataBuffer;
    BufferLoader dataLoader;
    const TableRegistry* registry = nullptr;
    bool readAllList = false;
    std::vector<const Record*> dataList;
};

}  // namespace Cfg
