#pragma once

namespace Bench {
// Number of operator new calls so far in this process (every bench links the counting operator new).
long Allocations();
}  // namespace Bench
