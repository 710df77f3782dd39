#pragma once
#include <string_view>

#include "Engine/UI/Selectable.h"

namespace Game {

// A button that tells whether it is held and whether the press began this frame.
class ButtonExposed : public Engine::UI::Button {
public:
    static constexpr std::string_view kTypeName = "Game.ButtonExposed";
    template <class V> void VisitFields(V& v) { Engine::UI::Button::VisitFields(v); }

    // A pointer is down on it while it is active and interactable.
    bool isPressed() const { return IsPressed() && IsInteractable(); }
    // Pressed now and not after the previous frame's updates.
    bool isPressedThisFrame() const { return isPressed() && !m_wasPressed; }

protected:
    void OnLateUpdate() override { m_wasPressed = isPressed(); }
    void OnDisable() override {
        Engine::UI::Button::OnDisable();
        m_wasPressed = false;  // a disabled button is not pressed
    }

private:
    bool m_wasPressed = false;
};

}  // namespace Game
