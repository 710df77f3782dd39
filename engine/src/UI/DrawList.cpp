#include "Engine/UI/DrawList.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Color32 ToColor32(const Color& c) {
    auto channel = [](float v) -> uint8_t {
        if (!(v > 0.0f)) return 0;  // also NaN
        if (v >= 1.0f) return 255;
        return static_cast<uint8_t>(std::nearbyint(v * 255.0f));  // default rounding: half to even
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace Engine
