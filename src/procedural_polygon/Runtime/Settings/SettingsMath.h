#pragma once
#include <cstddef>
#include <functional>

#include "Engine/Math.h"

namespace Parvenox::ProceduralPolygons {

// Squared-difference bound below which colours and vectors count as equal
// (the single-precision square of 0.00001).
inline constexpr float kSqrEqualityBound = 9.9999994e-11f;

inline bool ColorsEqual(const Engine::Color& a, const Engine::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < kSqrEqualityBound;
}

inline bool VectorsEqual(const Engine::Vector2& a, const Engine::Vector2& b) {
    const Engine::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < kSqrEqualityBound;
}

// Hashes of values compared exactly; values compared with a tolerance stay out of hashes.
inline size_t HashOf(float value) { return std::hash<float>{}(value); }
inline size_t HashOf(int value) { return std::hash<int>{}(value); }
inline size_t HashOf(bool value) { return std::hash<bool>{}(value); }

}  // namespace Parvenox::ProceduralPolygons
