#pragma once
#include <cstdint>

namespace Game {

// A layer mask is a 32-bit mask with bit n set for layer n.
class LayerMaskExtensions {
public:
    LayerMaskExtensions() = delete;

    // Whether bit (layer mod 32) of the mask is set.
    static bool ContainsLayer(int layerMask, int layer) {
        const auto mask = static_cast<uint32_t>(layerMask);
        const uint32_t bit = 1u << (static_cast<uint32_t>(layer) & 31u);
        return (mask | bit) == mask;
    }
};

}  // namespace Game
