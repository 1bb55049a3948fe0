#pragma once

#include "core/data/DataMgrCore.h"

#include <cstdint>

namespace Ostrand::Game
{

// A listener's way to the running data manager's family F: looked up again only when the running
// manager changes, so an event handler that runs on every kill pays no cast.
template <class F>
class FamilyRef
{
public:
    // The family of the running manager, or null without one.
    F* Get()
    {
        DataMgrCore* core = DataMgrCore::Instance();
        // A manager made where an earlier one lay may be of another type: the serial tells.
        const std::uint64_t serial = core ? core->Serial() : 0;
        if (core != m_Core || serial != m_Serial)
        {
            m_Core = core;
            m_Serial = serial;
            m_Family = core ? dynamic_cast<F*>(core) : nullptr;
        }
        return m_Family;
    }

    // The family when the manager holds a player record, else null.
    F* WithRecord()
    {
        F* family = Get();
        return family && m_Core->Data() ? family : nullptr;
    }

private:
    DataMgrCore* m_Core = nullptr;
    std::uint64_t m_Serial = 0;
    F* m_Family = nullptr;
};

}  // namespace Ostrand::Game
