#pragma once
#include <string>

#include "Engine/Math.h"

namespace Parvenox::SafeArea {

// Inward distances from the four edges of the screen or of an element.
struct SafeAreaOffsets {
    float left = 0, right = 0, bottom = 0, top = 0;

    SafeAreaOffsets() = default;
    SafeAreaOffsets(float left_, float right_, float bottom_, float top_)
        : left(left_), right(right_), bottom(bottom_), top(top_) {}

    // x scales left and right, y scales bottom and top.
    friend SafeAreaOffsets operator*(const SafeAreaOffsets& o, const Engine::Vector2& k) {
        return {o.left * k.x, o.right * k.x, o.bottom * k.y, o.top * k.y};
    }
    friend SafeAreaOffsets operator/(const SafeAreaOffsets& o, const Engine::Vector2& k) {
        return {o.left / k.x, o.right / k.x, o.bottom / k.y, o.top / k.y};
    }
    friend SafeAreaOffsets operator+(const SafeAreaOffsets& a, const SafeAreaOffsets& b) {
        return {a.left + b.left, a.right + b.right, a.bottom + b.bottom, a.top + b.top};
    }
    friend SafeAreaOffsets operator-(const SafeAreaOffsets& a, const SafeAreaOffsets& b) {
        return {a.left - b.left, a.right - b.right, a.bottom - b.bottom, a.top - b.top};
    }

    // Each pair of sides approximately equal.
    static bool Equals(const SafeAreaOffsets& x, const SafeAreaOffsets& y);
    // No side is NaN (infinite sides count as valid).
    bool IsValid() const;
    std::string ToString() const;
};

}  // namespace Parvenox::SafeArea
