#pragma once

namespace Bench {
// Number of operator new calls so far in this process (every bench links the counting operator new).
long Allocations();
// Number of allocations Bullet made so far through its allocator hook (shapes, objects, its arrays).
long BulletAllocations();
}  // namespace Bench
