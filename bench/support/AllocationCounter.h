#pragma once

#include <cstdint>

namespace Ostrand::Bench
{

// Every heap allocation the process has made: operator new in all its forms and GMP's own allocator,
// which goes to malloc directly, so a figure of zero means no allocation at all.
std::int64_t Allocations();

}  // namespace Ostrand::Bench
