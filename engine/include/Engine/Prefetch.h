#pragma once

namespace Engine {

// Starts fetching the first `lines` cache lines of the object at `p` (null or stale pointers are
// harmless: a prefetch never faults). For loops over objects scattered in memory.
inline void PrefetchLines(const void* p, int lines = 1) {
    const char* bytes = static_cast<const char*>(p);
    for (int line = 0; line < lines; ++line) __builtin_prefetch(bytes + 64 * line);
}

}  // namespace Engine
