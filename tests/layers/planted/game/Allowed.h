#pragma once

// Downward includes pass.
#include "core/data/DataMgrCore.h"
#include "liveops/DataMgrShop.h"
#include "progression/DataMgrPet.h"
