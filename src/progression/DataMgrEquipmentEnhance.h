#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Enhancement levels of the equipment stats. A part of DataMgr.
class DataMgrEquipmentEnhance : public DataMgrFamily
{
public:
    void InitEquipmentEnhance();
};

}  // namespace Ostrand::Game
