#pragma once

#include "config/ConfigBuffer.h"
#include "config/ConfigFormatError.h"
#include "config/FixedString.h"
#include "config/Table.h"
#include "config/TableRegistry.h"

#include <string>

namespace Cfg
{

// A table of exactly one record, read when the table is built and resolved when the registry is
// handed to it. Index file: the count 1; data file: the count 1, then the record. The record's
// fields read as the table's own: `TbCommon::Instance()->BossLimitTime`.
template <class Self, class Record, FixedString RegistryKey>
class OneRowTable : public Table
{
public:
    using RecordType = Record;
    static constexpr std::string_view TableKey = RegistryKey.View();
    static constexpr TableKind Kind = TableKind::OneRow;

    static const std::string& FileName()
    {
        static const std::string name = TableFileName(TableKey);
        return name;
    }

    static Self* Instance() { return static_cast<Self*>(instance); }

    OneRowTable(ConfigBuffer indexBuffer, const BufferLoader& dataLoader)
    {
        ConfigBuffer data = dataLoader(FileName());
        const int indexCount = indexBuffer.ReadSize();
        const int dataCount = data.ReadSize();
        if (indexCount != 1 || dataCount != 1)
            throw ConfigFormatError("table mode=one, but size != 1");
        record = Record::Deserialize(data);
        instance = this;
    }

    ~OneRowTable() override
    {
        if (instance == this)
            instance = nullptr;
    }

    std::string_view Key() const override { return RegistryKey.View(); }

    void CacheTables(const TableRegistry& tables) override { record.Resolve(&tables); }

    const Record& Data() const { return record; }
    const Record* operator->() const { return &record; }

private:
    // The base, not Self: the table is not yet a Self while this constructor runs.
    inline static OneRowTable* instance = nullptr;
    Record record;
};

}  // namespace Cfg
