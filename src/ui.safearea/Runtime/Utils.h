#pragma once
#include <string>

#include "Engine/UI/Rect.h"
#include "ui.safearea/Runtime/SafeAreaOffsets.h"

namespace Engine::UI {
class Canvas;
class RectTransform;
}  // namespace Engine::UI

namespace Engine {
class Transform;
}

namespace Parvenox::SafeArea {

class Utils {
public:
    // The screen's safe-area distances from each edge, in screen pixels. Left and bottom are
    // taken as they are; right and top are at least 0.
    static SafeAreaOffsets GetSafeAreaOffsets();
    // The same in the units of an element below `rootCanvas`.
    static SafeAreaOffsets GetScaledSafeAreaOffsets(const Engine::UI::Canvas& rootCanvas, const Engine::Transform& transform);

    // `prefix`, followed by the inset sides in brackets when any is set.
    static std::string GenerateName(const std::string& prefix, bool left, bool right, bool bottom, bool top);
    // The element's rectangle in world space, optionally inset by `offsets`.
    static Engine::Rect GetScreenRect(const Engine::UI::RectTransform& transform);
    static Engine::Rect GetScreenRect(const Engine::UI::RectTransform& transform, const SafeAreaOffsets& offsets);
};

}  // namespace Parvenox::SafeArea
