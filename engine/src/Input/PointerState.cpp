#include "Engine/Input/PointerState.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

std::vector<PointerState::Raw>& PointerState::FrameQueue(int framesAhead) {
    if (framesAhead < 0) throw std::invalid_argument("framesAhead");
    if (framesAhead == 0) return m_next;
    while (static_cast<int>(m_future.size()) < framesAhead) m_future.emplace_back();
    return m_future[static_cast<size_t>(framesAhead - 1)];
}

void PointerState::QueueTouch(int fingerId, TouchPhase phase, const Vector2& position, int framesAhead) {
    FrameQueue(framesAhead).push_back({Kind::Touch, fingerId, phase, false, position});
}

void PointerState::QueueMouseButton(int button, bool down, int framesAhead) {
    if (!Valid(button)) throw std::invalid_argument("button");
    FrameQueue(framesAhead).push_back({Kind::MouseButton, button, TouchPhase::Began, down, {}});
}

void PointerState::QueueMousePosition(const Vector2& position, int framesAhead) {
    FrameQueue(framesAhead).push_back({Kind::MousePosition, 0, TouchPhase::Began, false, position});
}

void PointerState::QueueWheel(const Vector2& delta, int framesAhead) {
    FrameQueue(framesAhead).push_back({Kind::Wheel, 0, TouchPhase::Began, false, delta});
}

void PointerState::Reset() {
    m_next.clear();
    m_future.clear();
    m_applying.clear();
    m_deferred.clear();
    m_changedFingers.clear();
    m_touches.clear();
    m_mouseHeld.fill(false);
    m_mouseDown.fill(false);
    m_mouseUp.fill(false);
    m_mouseChanged.fill(false);
    m_wheel = Vector2(0.0f);
}

Touch* PointerState::Find(int fingerId) {
    for (auto& t : m_touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

const Touch* PointerState::FindTouch(int fingerId) const {
    for (auto& t : m_touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void PointerState::ApplyTouch(int fingerId, TouchPhase phase, const Vector2& position) {
    Touch* t = Find(fingerId);
    switch (phase) {
        case TouchPhase::Began:
            if (t) *t = Touch{fingerId, TouchPhase::Began, position, Vector2(0.0f)};
            else m_touches.push_back({fingerId, TouchPhase::Began, position, Vector2(0.0f)});
            m_changedFingers.push_back(fingerId);
            break;
        case TouchPhase::Moved:
            if (!t) return;
            t->deltaPosition += position - t->position;
            t->position = position;
            t->phase = TouchPhase::Moved;
            break;
        case TouchPhase::Stationary:
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (!t) return;
            t->deltaPosition += position - t->position;
            t->position = position;
            t->phase = phase;
            m_changedFingers.push_back(fingerId);
            break;
    }
}

void PointerState::BeginFrame() {
    m_mouseDown.fill(false);
    m_mouseUp.fill(false);
    m_mouseChanged.fill(false);
    m_wheel = Vector2(0.0f);
    m_changedFingers.clear();

    std::erase_if(m_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : m_touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2(0.0f);
    }

    m_applying.clear();
    m_applying.insert(m_applying.end(), m_deferred.begin(), m_deferred.end());
    m_deferred.clear();
    m_applying.insert(m_applying.end(), m_next.begin(), m_next.end());
    m_next.clear();
    if (!m_future.empty()) {  // the frame after this one moves up
        std::swap(m_next, m_future.front());
        m_future.pop_front();
    }

    auto fingerBusy = [this](int id) {
        return std::find(m_changedFingers.begin(), m_changedFingers.end(), id) != m_changedFingers.end();
    };
    for (const Raw& raw : m_applying) {
        switch (raw.kind) {
            case Kind::Touch:
                if (fingerBusy(raw.id)) { m_deferred.push_back(raw); break; }
                ApplyTouch(raw.id, raw.phase, raw.value);
                break;
            case Kind::MouseButton: {
                bool drivesFinger = m_mouseAsTouch && raw.id == static_cast<int>(MouseButton::Left);
                if (m_mouseChanged[raw.id] || (drivesFinger && fingerBusy(kMouseFingerId))) {
                    m_deferred.push_back(raw);
                    break;
                }
                if (m_mouseHeld[raw.id] == raw.down) break;
                m_mouseHeld[raw.id] = raw.down;
                (raw.down ? m_mouseDown : m_mouseUp)[raw.id] = true;
                m_mouseChanged[raw.id] = true;
                if (drivesFinger)
                    ApplyTouch(kMouseFingerId, raw.down ? TouchPhase::Began : TouchPhase::Ended, m_mousePosition);
                break;
            }
            case Kind::MousePosition:
                m_mousePosition = raw.value;
                if (m_mouseAsTouch && m_mouseHeld[0] && FindTouch(kMouseFingerId)) {
                    Raw move{Kind::Touch, kMouseFingerId, TouchPhase::Moved, false, raw.value};
                    if (fingerBusy(kMouseFingerId)) m_deferred.push_back(move);
                    else ApplyTouch(kMouseFingerId, TouchPhase::Moved, raw.value);
                }
                break;
            case Kind::Wheel:
                m_wheel += raw.value;
                break;
        }
    }
}

}  // namespace Engine
