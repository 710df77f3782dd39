#pragma once
#include <array>
#include <deque>
#include <vector>

#include "Engine/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen. Positions are screen pixels, origin bottom-left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};  // movement since the previous frame
};

enum class MouseButton : int { Left = 0, Right = 1, Middle = 2 };

// Per-world touch and mouse state; owned by the World. Queued events are applied at the
// start of the next frame; a second phase change of one finger (or a release queued with
// its press) lands one frame later, so every phase is seen for at least a frame.
class PointerState {
public:
    static constexpr int kMouseButtonCount = 5;
    static constexpr int kMouseFingerId = 0;

    void QueueTouch(int fingerId, TouchPhase phase, const Vector2& position, int framesAhead = 0);
    void QueueMouseButton(int button, bool down, int framesAhead = 0);
    void QueueMousePosition(const Vector2& position, int framesAhead = 0);
    void QueueWheel(const Vector2& delta, int framesAhead = 0);
    void BeginFrame();
    void Reset();

    const std::vector<Touch>& Touches() const { return m_touches; }
    const Touch* FindTouch(int fingerId) const;
    bool MouseHeld(int button) const { return Valid(button) && m_mouseHeld[button]; }
    bool MouseDown(int button) const { return Valid(button) && m_mouseDown[button]; }
    bool MouseUp(int button) const { return Valid(button) && m_mouseUp[button]; }
    const Vector2& MousePosition() const { return m_mousePosition; }
    const Vector2& WheelDelta() const { return m_wheel; }

    // The left mouse button drives finger 0 (desktop). On by default.
    bool MouseAsTouch() const { return m_mouseAsTouch; }
    void SetMouseAsTouch(bool on) { m_mouseAsTouch = on; }

private:
    enum class Kind { Touch, MouseButton, MousePosition, Wheel };
    struct Raw {
        Kind kind;
        int id;  // finger or button
        TouchPhase phase;
        bool down;
        Vector2 value;
    };
    static bool Valid(int button) { return button >= 0 && button < kMouseButtonCount; }
    std::vector<Raw>& FrameQueue(int framesAhead);
    void ApplyTouch(int fingerId, TouchPhase phase, const Vector2& position);
    Touch* Find(int fingerId);

    std::vector<Raw> m_next;                // next frame
    std::deque<std::vector<Raw>> m_future;  // [0] = the frame after the next
    std::vector<Raw> m_applying;
    std::vector<Raw> m_deferred;
    std::vector<int> m_changedFingers;  // fingers whose phase changed this frame
    std::vector<Touch> m_touches;
    std::array<bool, kMouseButtonCount> m_mouseHeld{};
    std::array<bool, kMouseButtonCount> m_mouseDown{};
    std::array<bool, kMouseButtonCount> m_mouseUp{};
    std::array<bool, kMouseButtonCount> m_mouseChanged{};
    Vector2 m_mousePosition{0.0f};
    Vector2 m_wheel{0.0f};
    bool m_mouseAsTouch = true;
};

}  // namespace Engine
