#pragma once

#include "config/ConfigBuffer.h"
#include "config/ConfigFormatError.h"
#include "config/FixedString.h"
#include "config/RecordReader.h"
#include "config/Table.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Cfg
{

// Runs a read and names the table and row in the error it raises, keeping the error's kind:
// ConfigFormatError stays a format error, an argument error stays an argument error.
template <class Where, class F>
decltype(auto) NameErrors(Where&& where, F&& read)
{
    try
    {
        return std::forward<F>(read)();
    }
    catch (const ConfigFormatError& e)
    {
        throw ConfigFormatError(where() + ": " + (*e.what() ? e.what() : "short read"));
    }
    catch (const std::invalid_argument& e)
    {
        throw std::invalid_argument(where() + ": " + e.what());
    }
}

// Every row a table has read, at stable addresses. Made on the first row, so a table whose rows
// are never read costs nothing here.
template <class Record>
class RowStore
{
public:
    Record& Add()
    {
        if (!m_Rows)
            m_Rows.emplace();
        return m_Rows->emplace_back();
    }
    void DropLast() { m_Rows->pop_back(); }

private:
    std::optional<std::deque<Record>> m_Rows;
};

// Reads the row at an offset of a table's data file, asking the loader for the file on first
// use. The row is kept in `rows`; a row that fails to read leaves nothing.
template <class Record, class Where>
Record& ReadRow(RowStore<Record>& rows, std::optional<ConfigBuffer>& dataBuffer, const BufferLoader& loader,
                const std::string& fileName, std::int32_t offset, Where&& where)
{
    return NameErrors(where,
                      [&]() -> Record&
                      {
                          if (!dataBuffer)
                              dataBuffer = loader(fileName);
                          dataBuffer->SetPosition(offset);
                          Record& row = rows.Add();
                          try
                          {
                              RecordReader reader(*dataBuffer);
                              row.Visit(reader);
                          }
                          catch (...)
                          {
                              rows.DropLast();
                              throw;
                          }
                          return row;
                      });
}

// The name, file name and instance of a table class. Instance is the table of the class built
// last; it is cleared when that table goes.
template <class Self, FixedString RegistryKey, TableKind KindOfTable>
class NamedTable : public Table
{
public:
    static constexpr std::string_view TableKey = RegistryKey.View();
    // The key as a template argument again, for naming the table's base class (TableCode.h).
    static constexpr auto RegistryKeyText = RegistryKey;
    static constexpr TableKind Kind = KindOfTable;

    static const std::string& FileName()
    {
        static const std::string name = TableFileName(TableKey);
        return name;
    }
    static Self* Instance() { return static_cast<Self*>(instance); }

    std::string_view Key() const override { return TableKey; }

protected:
    NamedTable() { instance = this; }
    ~NamedTable() override
    {
        if (instance == this)
            instance = nullptr;
    }

private:
    // The base, not Self: the table is not yet a Self while its constructors run.
    inline static NamedTable* instance = nullptr;
};

}  // namespace Cfg
