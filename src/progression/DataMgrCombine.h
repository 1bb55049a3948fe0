#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// The merge board of equipment: its grids, chests and base stats. A part of DataMgr.
class DataMgrCombine : public DataMgrFamily
{
public:
    void InitCombineStats();
    void SetCombineInitialData();
    // The level of the equipment in use of an EquipmentType; 0 when the record holds none.
    int GetUsingEquipmentLevel(int type) const;
    // Queues the premium auto-merge offer while its feature is open and the pack is not owned.
    void TryPopUpAdvAutoMergeGift();
};

}  // namespace Ostrand::Game
