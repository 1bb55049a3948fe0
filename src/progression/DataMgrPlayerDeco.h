#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Heads, head frames and titles. A part of DataMgr.
class DataMgrPlayerDeco : public DataMgrFamily
{
public:
    void InitPlayerDeco();
    void SetPlayerDecoInitialData();
};

}  // namespace Ostrand::Game
