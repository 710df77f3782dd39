#pragma once
#include <cstdint>

namespace Engine {

// Memory of the running process, as the operating system reports it.
class ProcessMemory {
public:
    ProcessMemory() = delete;
    // Resident set size in bytes; 0 when the system doesn't say.
    static std::uint64_t ResidentBytes();
};

}  // namespace Engine
