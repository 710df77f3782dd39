#pragma once
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

class CanvasExtensions {
public:
    CanvasExtensions() = delete;

    // The nearest live canvas on the rectangle's object or its ancestors; null when none.
    static Engine::UI::Canvas* GetCanvas(const Engine::UI::RectTransform* rectTransform);
    static bool TryToFindCanvas(const Engine::UI::RectTransform* rectTransform, Engine::UI::Canvas*& canvas);
};

}  // namespace Game
