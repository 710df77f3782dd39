#pragma once
#include "Engine/Math.h"

namespace Engine {

// Axis-aligned rectangle: x, y is the minimum corner (bottom-left in screen space).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 Size() const { return {width, height}; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    // Inclusive of the minimum edges, exclusive of the maximum ones.
    bool Contains(const Vector2& p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Engine
