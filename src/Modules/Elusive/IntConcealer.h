#pragma once
#include <array>
#include <cstdint>

#include "Modules/Elusive/IConcealer.h"

namespace Game {

// Adds a rotating offset from a fixed table, with 32-bit wrap-around.
class IntConcealer final : public IConcealer<int> {
public:
    static constexpr std::array<std::int32_t, 8> kOffsets = {
        0x5A3C91E7, -0x1F6B2D43, 0x0E47A35B, -0x6C19F08D, 0x33D2B6A1, -0x48E5C13F, 0x7B0D4E29, -0x2A97F6B5,
    };

    int Conceal(int value) override;
    int Reveal(int value) override;
    void Refresh() override;

    int OffsetIndex() const { return m_offsetIndex; }

private:
    std::int32_t m_offsetIndex = 0;
    std::array<std::int32_t, 8> m_randomOffsets = kOffsets;
};

}  // namespace Game
