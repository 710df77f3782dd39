/*
 * Reports the physical memory the process holds on Linux, giving 0 if it cannot be read.
 */
#include "Engine/ProcessMemory.h"

#include <cstdio>

#include <unistd.h>

namespace Engine {

std::uint64_t ProcessMemory::ResidentBytes() {
    // statm: total and resident sizes in pages.
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file) return 0;
    unsigned long long total = 0, resident = 0;
    const int read = std::fscanf(file, "%llu %llu", &total, &resident);
    std::fclose(file);
    const long page = sysconf(_SC_PAGESIZE);
    if (read != 2 || page <= 0) return 0;
    // For example, 2560 resident pages of 4096 bytes give 10485760.
    return static_cast<std::uint64_t>(resident) * static_cast<std::uint64_t>(page);
}

}  // namespace Engine
