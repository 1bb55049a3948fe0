#pragma once

#include "config/Table.h"

#include <string_view>
#include <unordered_map>

namespace Cfg
{

// Tables by registry key ("Global.TbProps"); references are resolved through it.
class TableRegistry
{
public:
    // Adding a key a second time replaces the earlier table.
    void Add(Table& table) { m_Tables[table.Key()] = &table; }
    Table* Find(std::string_view key) const
    {
        auto it = m_Tables.find(key);
        return it == m_Tables.end() ? nullptr : it->second;
    }
    // The table of a known class; none when the registry does not hold it.
    template <class T>
    T* Find() const
    {
        return static_cast<T*>(Find(T::TableKey));
    }
    std::size_t Size() const { return m_Tables.size(); }

private:
    std::unordered_map<std::string_view, Table*> m_Tables;
};

}  // namespace Cfg
