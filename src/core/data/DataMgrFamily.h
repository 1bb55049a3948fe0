#pragma once

#include <cassert>
#include <vector>

#include "core/data/DataMgrCore.h"

namespace Ostrand::Game
{

// Base of each feature family the game's data manager is made of. A family reaches the record,
// the save marks and the prop changes through Core(), and another family of the same manager
// through Family<F>(); it never names the whole manager, which sits above every family.
class DataMgrFamily
{
public:
    DataMgrFamily() = default;
    DataMgrFamily(const DataMgrFamily&) = delete;
    DataMgrFamily& operator=(const DataMgrFamily&) = delete;
    virtual ~DataMgrFamily() = default;

protected:
    DataMgrCore& Core() const
    {
        if (m_Core == nullptr)
        {
            // The core is a sibling base of the same manager; found once, then kept.
            m_Core = dynamic_cast<DataMgrCore*>(const_cast<DataMgrFamily*>(this));
            assert(m_Core != nullptr && "a family lives inside a data manager");
        }
        return *m_Core;
    }

    // A cross-cast compares type names all the way up the hierarchy, and some families ask
    // another on every call of a search the player makes each frame; the answer never changes
    // for one manager, so it is kept per family type.
    template <class F>
    F& Family() const
    {
        static const char tag = 0;  // one per family type
        for (const KeptFamily& kept : m_Families)
        {
            if (kept.tag == &tag)
            {
                return *static_cast<F*>(kept.family);
            }
        }
        F& found = dynamic_cast<F&>(Core());
        m_Families.push_back({&tag, &found});
        return found;
    }

private:
    struct KeptFamily
    {
        const void* tag;
        void* family;
    };
    mutable DataMgrCore* m_Core = nullptr;
    mutable std::vector<KeptFamily> m_Families;
};

}  // namespace Ostrand::Game
