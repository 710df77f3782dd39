#include "Engine/Input/TouchInput.h"

#include <stdexcept>

#include "Engine/World.h"

namespace Engine {

namespace {
const std::vector<Touch> kNoTouches;
PointerState* State() { auto* w = World::TryCurrent(); return w ? &w->Pointers() : nullptr; }
}  // namespace

int TouchInput::TouchCount() { auto* s = State(); return s ? static_cast<int>(s->Touches().size()) : 0; }

const Touch& TouchInput::GetTouch(int index) {
    const auto& touches = Touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) throw std::out_of_range("index");
    return touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& TouchInput::Touches() { auto* s = State(); return s ? s->Touches() : kNoTouches; }

bool TouchInput::GetMouseButton(int button) { auto* s = State(); return s && s->MouseHeld(button); }
bool TouchInput::GetMouseButtonDown(int button) { auto* s = State(); return s && s->MouseDown(button); }
bool TouchInput::GetMouseButtonUp(int button) { auto* s = State(); return s && s->MouseUp(button); }
Vector2 TouchInput::MousePosition() { auto* s = State(); return s ? s->MousePosition() : Vector2(0.0f); }
Vector2 TouchInput::MouseScrollDelta() { auto* s = State(); return s ? s->WheelDelta() : Vector2(0.0f); }

void TouchInput::InjectTap(float x, float y, int fingerId) {
    auto& s = World::Current().Pointers();
    s.QueueTouch(fingerId, TouchPhase::Began, {x, y}, 0);
    s.QueueTouch(fingerId, TouchPhase::Ended, {x, y}, 1);
}

void TouchInput::InjectDrag(const Vector2& from, const Vector2& to, int frames, int fingerId) {
    if (frames < 1) throw std::invalid_argument("frames");
    auto& s = World::Current().Pointers();
    s.QueueTouch(fingerId, TouchPhase::Began, from, 0);
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        s.QueueTouch(fingerId, TouchPhase::Moved, from + (to - from) * t, i);
    }
    s.QueueTouch(fingerId, TouchPhase::Ended, to, frames + 1);
}

void TouchInput::InjectTouch(int fingerId, TouchPhase phase, const Vector2& position) {
    World::Current().Pointers().QueueTouch(fingerId, phase, position);
}

void TouchInput::InjectMouseButton(int button, bool down) { World::Current().Pointers().QueueMouseButton(button, down); }
void TouchInput::InjectMousePosition(const Vector2& position) { World::Current().Pointers().QueueMousePosition(position); }
void TouchInput::InjectWheel(const Vector2& delta) { World::Current().Pointers().QueueWheel(delta); }

}  // namespace Engine
