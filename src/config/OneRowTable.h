#pragma once

#include "config/ConfigBuffer.h"
#include "config/ConfigFormatError.h"
#include "config/FixedString.h"
#include "config/RecordText.h"
#include "config/Table.h"
#include "config/TableRegistry.h"
#include "config/TableRows.h"

#include <string>

namespace Cfg
{

// A table of exactly one record, read when the table is built and resolved when the registry is
// handed to it. Index file: the count 1; data file: the count 1, then the record. The record's
// fields read as the table's own: `TbCommon::Instance()->BossLimitTime`.
template <class Self, class Record, FixedString RegistryKey>
class OneRowTable : public NamedTable<Self, RegistryKey, TableKind::OneRow>
{
public:
    using RecordType = Record;
    using NamedTable<Self, RegistryKey, TableKind::OneRow>::FileName;

    OneRowTable(ConfigBuffer indexBuffer, const BufferLoader& dataLoader);

    void CacheTables(const TableRegistry& tables) override;
    void DumpRows(std::string& out) override;

    const Record& Data() const { return m_Record; }
    const Record* operator->() const { return &m_Record; }

private:
    Record m_Record;
};

// Defined apart from the class, not inline: see MapTable.h.

template <class Self, class Record, FixedString RegistryKey>
OneRowTable<Self, Record, RegistryKey>::OneRowTable(ConfigBuffer indexBuffer, const BufferLoader& dataLoader)
{
    ConfigBuffer data = dataLoader(FileName());
    const int indexCount = indexBuffer.ReadSize();
    const int dataCount = data.ReadSize();
    if (indexCount != 1 || dataCount != 1)
        throw ConfigFormatError("table mode=one, but size != 1");
    m_Record = Record::Deserialize(data);
}

template <class Self, class Record, FixedString RegistryKey>
void OneRowTable<Self, Record, RegistryKey>::CacheTables(const TableRegistry& tables)
{
    m_Record.Resolve(&tables);
}

template <class Self, class Record, FixedString RegistryKey>
void OneRowTable<Self, Record, RegistryKey>::DumpRows(std::string& out)
{
    AppendDumpLine(out, m_Record);
}

}  // namespace Cfg

// The template arguments of a one-row table's base, from the table class.
#define OSTRAND_CONFIG_OneRowTable_ARGS(T) T, T::RecordType, T::RegistryKeyText
