#pragma once
#include <vector>

#include "Engine/Input/PointerState.h"

namespace Engine {

// Touches and mouse of the current world, plus injection for tests and scripted runs.
// Injected events are applied at the start of the next frame (or later ones for drags).
class TouchInput {
public:
    static int TouchCount();
    static const Touch& GetTouch(int index);  // std::out_of_range outside [0, TouchCount())
    static const std::vector<Touch>& Touches();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    static Vector2 MouseScrollDelta();

    // Began next frame, Ended the frame after, at the same point.
    static void InjectTap(float x, float y, int fingerId = 0);
    // Began at `from` next frame, `frames` Moved frames ending at `to`, then Ended at `to`.
    static void InjectDrag(const Vector2& from, const Vector2& to, int frames, int fingerId = 0);
    static void InjectTouch(int fingerId, TouchPhase phase, const Vector2& position);
    static void InjectMouseButton(int button, bool down);
    static void InjectMousePosition(const Vector2& position);
    static void InjectWheel(const Vector2& delta);
};

}  // namespace Engine
