/*
 * Compares, checks and prints sets of four edge distances.
 */
#include "ui.safearea/Runtime/SafeAreaOffsets.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace Parvenox::SafeArea {

namespace {

// The tolerance grows with the values: near 1000 it is about 0.001, so 1000 and 1000.0005 match
// but 1000 and 1000.01 do not. The tiny floor keeps it above zero; without it two zeros would fail
// the strict comparison.
bool Approximately(float a, float b) {
    const float tolerance =
        std::max(0.000001f * std::max(std::abs(a), std::abs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::abs(a - b) < tolerance;
}

}  // namespace

bool SafeAreaOffsets::Equals(const SafeAreaOffsets& x, const SafeAreaOffsets& y) {
    return Approximately(x.left, y.left) && Approximately(x.right, y.right) && Approximately(x.bottom, y.bottom) &&
           Approximately(x.top, y.top);
}

// Infinity passes here, so ASafeArea::CalculateOffsets tests for finite sides as well.
bool SafeAreaOffsets::IsValid() const {
    return !std::isnan(left) && !std::isnan(right) && !std::isnan(bottom) && !std::isnan(top);
}

std::string SafeAreaOffsets::ToString() const {
    std::ostringstream out;
    out << "(left: " << left << " right: " << right << " bottom: " << bottom << " top: " << top;
    return out.str();
}

}  // namespace Parvenox::SafeArea
