#pragma once

#include <algorithm>
#include <vector>

#include "config/enums/SystemUnLockType.h"
#include "core/data/DataMgrCore.h"
#include "core/unlock/SystemUnLockMgr.h"

namespace Ostrand::Game
{

// Whether a system is locked, as the task rules ask on every kill. Unlock conditions are the
// player's progress, which only moves forward, so a system found open stays open for the same
// unlock manager and player record; a locked one is asked again every time.
class TaskUnlocks
{
public:
    bool IsLocked(Cfg::SystemUnLockType type)
    {
        const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
        if (!unlocks)
        {
            return true;
        }
        const DataMgrCore* core = DataMgrCore::Instance();
        const AccountData* record = core ? core->Data() : nullptr;
        if (unlocks != m_Unlocks || record != m_Record)
        {
            m_Open.clear();
            m_Unlocks = unlocks;
            m_Record = record;
        }
        if (std::find(m_Open.begin(), m_Open.end(), type) != m_Open.end())
        {
            return false;
        }
        if (unlocks->CheckSystemIsLocked(type))
        {
            return true;
        }
        m_Open.push_back(type);
        return false;
    }

private:
    const SystemUnLockMgr* m_Unlocks = nullptr;
    const AccountData* m_Record = nullptr;
    std::vector<Cfg::SystemUnLockType> m_Open;
};

}  // namespace Ostrand::Game
