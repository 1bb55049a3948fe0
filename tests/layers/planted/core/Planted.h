#pragma once

// A core header reaching up to the composition root: the layer check must refuse it.
#include "game/DataMgr.h"
#include "platform/Log.h"
