#pragma once
#include <string>

#include "Engine/Input/TouchInput.h"
#include "Engine/Math.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace TestSupport {

// The open consent canvas ("User Consent Canvas"), or null.
inline Engine::SceneObject* ConsentCanvas() {
    for (Engine::UI::Canvas* canvas : Engine::UI::Canvas::All())
        if (canvas->Owner() && canvas->Owner()->IsAlive() && canvas->Owner()->Name() == "User Consent Canvas")
            return canvas->Owner();
    return nullptr;
}

inline Engine::SceneObject* FindDescendant(Engine::SceneObject* root, const std::string& name) {
    if (!root) return nullptr;
    Engine::Transform& t = root->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        Engine::SceneObject* child = t.Child(i)->Owner();
        if (child->Name() == name) return child;
        if (Engine::SceneObject* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

// The screen pixel at the centre of an interface element.
inline Engine::Vector2 UiCentre(Engine::SceneObject* element) {
    Engine::UI::Canvas::RootCanvasOf(element)->UpdateCanvas();
    const auto corners = element->GetComponent<Engine::UI::RectTransform>()->WorldCorners();
    return Engine::Vector2((corners[0] + corners[2]) * 0.5f);
}

// Taps the consent popup's button of that name ("AcceptButton", ...); false when it isn't shown.
inline bool TapConsentButton(const std::string& button = "AcceptButton") {
    Engine::SceneObject* target = FindDescendant(ConsentCanvas(), button);
    if (!target) return false;
    const Engine::Vector2 pixel = UiCentre(target);
    Engine::TouchInput::InjectTap(pixel.x, pixel.y);
    return true;
}

}  // namespace TestSupport
