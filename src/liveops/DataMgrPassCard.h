#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// The pass card. A part of DataMgr.
class DataMgrPassCard : public DataMgrFamily
{
public:
    void InitPassCard();
    void SetPassCardInitialData();
};

}  // namespace Ostrand::Game
