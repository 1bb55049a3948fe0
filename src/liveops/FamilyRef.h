#pragma once

#include "core/data/DataMgrCore.h"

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
        if (core != m_Core)
        {
            m_Core = core;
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
    F* m_Family = nullptr;
};

}  // namespace Ostrand::Game
