#pragma once

#include "platform/OrderedMap.h"

namespace Cfg
{

// The map of design data: iteration follows insertion, which is the file order.
using Ostrand::Platform::OrderedMap;

}  // namespace Cfg
