#pragma once

namespace Engine {

// Starts fetching the first `lines` cache lines of the object at `p` (null or stale pointers are
// harmless: a prefetch never faults). For loops over objects scattered in memory.
inline void PrefetchLines(const void* p, int lines = 1) {
    const char* bytes = static_cast<const char*>(p);
    for (int line = 0; line < lines; ++line) {
#if defined(__x86_64__) || defined(__i386__)
        // An instruction the compiler must keep: g++ counts a helper made only of prefetch builtins
        // as doing nothing and drops its calls.
        asm volatile("prefetcht0 %0" : : "m"(*(bytes + 64 * line)));
#else
        __builtin_prefetch(bytes + 64 * line);
#endif
    }
}

}  // namespace Engine
