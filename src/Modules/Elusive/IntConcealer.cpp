/*
 * Shifts values by the table entry at the current index, so Conceal and Reveal must run at the
 * same index to undo each other.
 */
#include "Modules/Elusive/IntConcealer.h"

namespace Game {

// Unsigned arithmetic wraps; the conversion back is modular.
int IntConcealer::Conceal(int value) {
    return static_cast<int>(static_cast<std::uint32_t>(value) +
                            static_cast<std::uint32_t>(m_randomOffsets[m_offsetIndex]));
}

int IntConcealer::Reveal(int value) {
    return static_cast<int>(static_cast<std::uint32_t>(value) -
                            static_cast<std::uint32_t>(m_randomOffsets[m_offsetIndex]));
}

void IntConcealer::Refresh() {
    // Index 7 wraps to 0, so offsets repeat after eight calls.
    m_offsetIndex = (m_offsetIndex + 1) % static_cast<std::int32_t>(m_randomOffsets.size());
}

}  // namespace Game
