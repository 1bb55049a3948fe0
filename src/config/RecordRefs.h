/*
 * Walks a record through its Visit and gathers reference ids into one shared vector. Reference
 * fields add entries directly, while other fields are searched only if their type can hold
 * records. Each nested record gets its own visitor with a longer prefix but the same vector, so
 * the result follows field order.
 */
#pragma once

#include "config/FieldTraits.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Cfg
{

// One stored id of a reference field: where it is, which table it names, the id.
struct RefUse
{
    std::string Field;
    // A view, so the key text it points to must outlive the entry.
    std::string_view TableKey;
    std::int32_t Id = 0;
};

// Lists every reference id of a record and of the records nested in it, with its field path.
class RecordRefs
{
public:
    template <class R>
    static std::vector<RefUse> Of(const R& record)
    {
        std::vector<RefUse> uses;
        RecordRefs refs(uses, "");
        // Visit needs a non-const record, though this visitor changes nothing in it.
        const_cast<R&>(record).Visit(refs);
        return uses;
    }

    template <class T>
    void operator()(std::string_view name, T& field)
    {
        if constexpr (HoldsRecords<T>())
            Walk(field, Path(name));
    }
    template <class Table, class Target>
    void operator()(std::string_view name, std::int32_t& id, RefField<Table, Target>)
    {
        // An id of 0 is listed too; FinishCompile is what skips it.
        m_Uses.push_back({Path(name), Table::TableKey, id});
    }
    template <class Table, class Target>
    void operator()(std::string_view name, std::vector<std::int32_t>& ids, RefField<Table, Target>)
    {
        for (std::size_t i = 0; i < ids.size(); ++i)
            m_Uses.push_back({Path(name) + "[" + std::to_string(i) + "]", Table::TableKey, ids[i]});
    }

private:
    RecordRefs(std::vector<RefUse>& uses, std::string prefix) : m_Uses(uses), m_Prefix(std::move(prefix)) {}

    std::string Path(std::string_view name) const
    {
        // Prefix "Items[2]" and name "Id" give "Items[2].Id"; at the top level the name stands
        // alone.
        return m_Prefix.empty() ? std::string(name) : m_Prefix + "." + std::string(name);
    }

    template <class T>
    void Walk(T& value, const std::string& path)
    {
        if constexpr (IsRecord<T>)
        {
            RecordRefs nested(m_Uses, path);
            value.Visit(nested);
        }
        else if constexpr (IsOptional<T>)
        {
            if (value)
                Walk(*value, path);
        }
        else if constexpr (IsList<T>)
        {
            for (std::size_t i = 0; i < value.size(); ++i)
                Walk(value[i], path + "[" + std::to_string(i) + "]");
        }
        else if constexpr (IsMap<T>)
        {
            // Map entries are numbered by iteration position, not by key, so the second entry is
            // "[1]".
            std::size_t i = 0;
            for (auto it = value.begin(); it != value.end(); ++it, ++i)
                Walk(it.value(), path + "[" + std::to_string(i) + "]");
        }
    }

    std::vector<RefUse>& m_Uses;
    std::string m_Prefix;
};

}  // namespace Cfg
