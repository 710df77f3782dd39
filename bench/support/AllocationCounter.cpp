#include "support/AllocationCounter.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstdlib>
#include <new>

namespace {
long g_allocations = 0;
long g_bulletAllocations = 0;

void* CountedBulletAlloc(std::size_t size) {
    ++g_bulletAllocations;
    return std::malloc(size ? size : 1);
}
void BulletFree(void* p) { std::free(p); }

// Bullet allocates through its own hook (malloc by default), not operator new.
const bool g_bulletHooked = (btAlignedAllocSetCustom(&CountedBulletAlloc, &BulletFree), true);
}  // namespace

namespace Bench {
long Allocations() { return g_allocations; }
long BulletAllocations() { return g_bulletHooked ? g_bulletAllocations : 0; }
}  // namespace Bench

// Out of line, so the compiler sees no malloc/free pairing across inlined code.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return ::operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
