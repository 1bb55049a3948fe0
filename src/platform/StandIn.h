#pragma once

#include <cstddef>
#include <string_view>

namespace Ostrand::Platform
{

// Marks code that stands in for a part not built yet. The first call naming a stand-in logs one
// warning, so a run shows what it did not really do; later calls stay quiet.
void StandIn(std::string_view name, std::string_view call = {});

// How many stand-ins have been used so far.
std::size_t StandInsUsed();

}  // namespace Ostrand::Platform
