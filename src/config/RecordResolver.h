#pragma once

#include "config/FieldTraits.h"
#include "config/TableRegistry.h"

#include <cassert>
#include <string_view>

namespace Cfg
{

// Fills the `_Ref` companions of a record and of every record nested in it, in field order:
// each id becomes the referenced table's GetOrDefault(id), none for an id the table lacks.
class RecordResolver
{
public:
    explicit RecordResolver(const TableRegistry* registry) : m_Registry(registry) {}

    template <class T>
    void operator()(std::string_view, T& field)
    {
        ForEachRecord(field, [this](auto& record) { record.Visit(*this); });
    }

    template <class Table, class Target>
    void operator()(std::string_view, std::int32_t& id, RefField<Table, Target> ref)
    {
        Table* table = Lookup<Table>();
        ref.Value = table ? table->GetOrDefault(id) : nullptr;
    }

    template <class Table, class Target>
    void operator()(std::string_view, std::vector<std::int32_t>& ids, RefField<Table, Target> ref)
    {
        Table* table = Lookup<Table>();
        Target resolved;
        resolved.reserve(ids.size());
        for (std::int32_t id : ids)
            resolved.push_back(table ? table->GetOrDefault(id) : nullptr);
        ref.Value = std::move(resolved);
    }

private:
    template <class Table>
    Table* Lookup() const
    {
        // Records resolved before their table holds the registry must not hold references.
        assert(m_Registry && "a reference resolved without a registry");
        return m_Registry ? m_Registry->Find<Table>() : nullptr;
    }

    const TableRegistry* m_Registry;
};

}  // namespace Cfg
