#pragma once
#include <string>

#include "Engine/Input/TouchInput.h"
#include "Engine/Math.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "support/SceneQueries.h"

namespace TestSupport {

// The open consent canvas ("User Consent Canvas"), or null.
inline Engine::SceneObject* ConsentCanvas() {
    for (Engine::UI::Canvas* canvas : Engine::UI::Canvas::All())
        if (canvas->Owner() && canvas->Owner()->IsAlive() && canvas->Owner()->Name() == "User Consent Canvas")
            return canvas->Owner();
    return nullptr;
}

// Taps the consent popup's button of that name ("AcceptButton", ...); false when it isn't shown.
inline bool TapConsentButton(const std::string& button = "AcceptButton") {
    Engine::SceneObject* canvas = ConsentCanvas();
    Engine::SceneObject* target = canvas ? FindChild(canvas, button) : nullptr;
    if (!target) return false;
    const Engine::Vector2 pixel = UiPixel(target);
    Engine::TouchInput::InjectTap(pixel.x, pixel.y);
    return true;
}

}  // namespace TestSupport
