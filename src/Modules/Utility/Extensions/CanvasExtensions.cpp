/*
 * Finds the canvas a rectangle belongs to by climbing the transform hierarchy.
 */
#include "Modules/Utility/Extensions/CanvasExtensions.h"

#include <stdexcept>

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

namespace Game {

Engine::UI::Canvas* CanvasExtensions::GetCanvas(const Engine::UI::RectTransform* rectTransform) {
    if (!rectTransform) throw std::invalid_argument("rectTransform");
    // The climb starts at the rectangle's own object, so a canvas there wins over those of its
    // ancestors.
    for (Engine::Transform* t = &rectTransform->GetTransform(); t; t = t->Parent())
        if (auto* canvas = t->Owner()->GetComponent<Engine::UI::Canvas>()) return canvas;
    return nullptr;
}

bool CanvasExtensions::TryToFindCanvas(const Engine::UI::RectTransform* rectTransform, Engine::UI::Canvas*& canvas) {
    canvas = GetCanvas(rectTransform);
    return Engine::Object::IsAlive(canvas);
}

}  // namespace Game
