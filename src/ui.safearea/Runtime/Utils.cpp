/*
 * Converts the screen's safe area into edge distances and into canvas units, and offers helpers
 * for names and rectangles. ASafeArea calls GetScaledSafeAreaOffsets, which builds on
 * GetSafeAreaOffsets.
 */
#include "ui.safearea/Runtime/Utils.h"

#include <algorithm>

#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Parvenox::SafeArea {

SafeAreaOffsets Utils::GetSafeAreaOffsets() {
    const Engine::Rect area = Engine::Screen::SafeArea();
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // On a screen 2400 high, an area with y 60 and height 2250 gives bottom 60 and top 2400 - 2310
    // = 90.
    return {area.x, std::max(0.0f, width - (area.x + area.width)), area.y,
            std::max(0.0f, height - (area.y + area.height))};
}

SafeAreaOffsets Utils::GetScaledSafeAreaOffsets(const Engine::UI::Canvas& rootCanvas, const Engine::Transform& transform) {
    const Engine::Vector3 own = transform.WorldScale();
    const Engine::Vector3 canvas = rootCanvas.GetTransform().WorldScale();
    const float factor = rootCanvas.ScaleFactor();
    // For an element with the canvas's own world scale this is 1 / factor, so 90 pixels at factor
    // 3 become 30 units. A zero canvas scale or factor yields infinity or NaN, which
    // ASafeArea::CalculateOffsets discards.
    const Engine::Vector2 k{own.x / canvas.x / factor, own.y / canvas.y / factor};
    return GetSafeAreaOffsets() * k;
}

// Prefix "Area" with left and top set gives "Area (left, top)"; with no side set the prefix comes
// back unchanged.
std::string Utils::GenerateName(const std::string& prefix, bool left, bool right, bool bottom, bool top) {
    std::string sides;
    auto add = [&sides](bool set, const char* name) {
        if (!set) return;
        if (!sides.empty()) sides += ", ";
        sides += name;
    };
    add(left, "left");
    add(right, "right");
    add(bottom, "bottom");
    add(top, "top");
    return sides.empty() ? prefix : prefix + " (" + sides + ")";
}

Engine::Rect Utils::GetScreenRect(const Engine::UI::RectTransform& transform) {
    const auto corners = transform.WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

Engine::Rect Utils::GetScreenRect(const Engine::UI::RectTransform& transform, const SafeAreaOffsets& offsets) {
    Engine::Rect r = GetScreenRect(transform);
    // The origin moves by left, so the width loses left and right together: x 10 and width 100
    // with left 5 and right 15 become x 15 and width 80.
    return {r.x + offsets.left, r.y + offsets.bottom, r.width - offsets.left - offsets.right,
            r.height - offsets.bottom - offsets.top};
}

}  // namespace Parvenox::SafeArea
