/*
 * Turns pointer events into the state and values of buttons, toggles and sliders. The shared
 * handlers merely record pressed and hovered; the tint is worked out from them in the late update
 * and handed to the target graphic. Toggles and sliders each have a notifying and a silent setter,
 * and both refresh the visuals. A slider turns the pointer into a fraction of its length, then
 * into a clamped value, and finally into anchors for the fill and handle.
 */
#include "Engine/UI/Selectable.h"

#include <algorithm>
#include <cmath>

#include "Engine/UI/Canvas.h"

namespace Engine::UI {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::IsInteractable(Owner());
}

const Color& Selectable::StateColor() const {
    // The order is the priority: disabled hides everything else, and pressed hides hovered.
    if (!IsInteractable()) return colors.disabledColor;
    if (m_pressed) return colors.pressedColor;
    if (m_hovered) return colors.highlightedColor;
    return colors.normalColor;
}

void Selectable::OnDisable() {
    // Forgets the pointer, so the control does not come back pressed or hovered when enabled
    // again.
    m_pressed = m_hovered = false;
    if (targetGraphic) targetGraphic->SetStateTint(colors.disabledColor);
}

void Selectable::OnLateUpdate() {
    if (targetGraphic) targetGraphic->SetStateTint(StateColor());
}

void Selectable::OnPointerDown(PointerEventData&) { if (IsInteractable()) m_pressed = true; }
// Accepted even when not interactable, so a control disabled during a press does not stay pressed.
void Selectable::OnPointerUp(PointerEventData&) { m_pressed = false; }
void Selectable::OnPointerEnter(PointerEventData&) { m_hovered = true; }
void Selectable::OnPointerExit(PointerEventData&) { m_hovered = false; }

// ---- Button

void Button::Press() {
    // Guards calls from code as well as clicks. Listeners on onClick run before the bound call.
    if (!IsInteractable()) return;
    onClick.Raise();
    m_onClickBound.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

// ---- Toggle

void Toggle::SetIsOn(bool on) {
    // Setting the same state raises no event, so a listener may write the value back without
    // looping.
    if (on == m_isOn) return;
    m_isOn = on;
    // State and graphic are updated before the event, so listeners see the finished change.
    UpdateGraphic();
    onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_isOn = on;
    UpdateGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!m_isOn);
}

void Toggle::UpdateGraphic() {
    if (graphic) graphic->SetEnabled(m_isOn);
}

// ---- Slider

float Slider::Clamp(float value) const {
    // minValue may be larger than maxValue; std::clamp requires its bounds in order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    value = Clamp(value);
    bool changed = value != m_value;
    m_value = value;
    // Runs even when the value is unchanged, because the visuals also depend on the range and
    // direction.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(value);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
    // Avoids dividing by zero on an empty range. A reversed range works too: from 10 to 0, a value
    // of 7.5 gives 0.25.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((m_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis = vertical ? 1 : 0;
    if (fillRect) {
        Vector2 mn(0.0f), mx(1.0f);
        // The fill grows from the starting end: t 0.3 covers 0 to 0.3, or 0.7 to 1 when reversed.
        if (reversed) mn[axis] = 1.0f - t;
        else mx[axis] = t;
        fillRect->SetAnchors(mn, mx);
    }
    if (handleRect) {
        Vector2 mn(0.0f), mx(1.0f);
        // Both anchors meet on the sliding axis, so the handle keeps its own length there and
        // stretches across the other.
        mn[axis] = mx[axis] = reversed ? 1.0f - t : t;
        handleRect->SetAnchors(mn, mx);
    }
}

void Slider::SetFromPointer(const PointerEventData& e) {
    if (!IsInteractable()) return;
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Canvas* canvas = Canvas::RootCanvasOf(Owner());
    Vector2 local;
    if (!rt->ScreenPointToLocalPoint(e.position, canvas ? canvas->EventCamera() : nullptr, local)) return;
    Rect r = rt->GetRect();
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    float size = vertical ? r.height : r.width;
    if (size <= 0.0f) return;
    // Subtracting the rect's origin removes the pivot offset. With width 200, a centred pivot and
    // local x 50, t is (50 + 100) / 200 = 0.75, or 0.25 when reversed.
    float t = std::clamp(((vertical ? local.y - r.y : local.x - r.x)) / size, 0.0f, 1.0f);
    SetNormalizedValue(reversed ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base call records the press for the tint; the value then jumps to the pointer at once,
    // without waiting for a drag.
    Selectable::OnPointerDown(e);
    SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) { SetFromPointer(e); }

}  // namespace Engine::UI
