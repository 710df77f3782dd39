#pragma once
#include <vector>

#include "Engine/Math.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/EventData.h"

namespace Game {

// Interface raycasts at a screen point.
class RaycastUtilities {
public:
    RaycastUtilities() = delete;

    // Pointer data at `screenPos` (pixels, origin bottom-left).
    static Engine::UI::PointerEventData ScreenPosToPointerData(const Engine::Vector2& screenPos);
    // The object of the topmost interface target under the pointer; null when nothing is hit.
    static Engine::SceneObject* UIRaycast(const Engine::UI::PointerEventData& pointerData);
    static Engine::SceneObject* UIRaycast(const Engine::Vector2& screenPos);

private:
    static std::vector<Engine::UI::RaycastResult> m_buffer;
};

}  // namespace Game
