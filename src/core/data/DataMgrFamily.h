#pragma once

#include <cassert>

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

    template <class F>
    F& Family() const
    {
        return dynamic_cast<F&>(Core());
    }

private:
    mutable DataMgrCore* m_Core = nullptr;
};

}  // namespace Ostrand::Game
