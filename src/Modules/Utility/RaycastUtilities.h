#pragma once
#include <vector>

#include "Engine/Math.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/EventData.h"

namespace Engine {
class Camera;
}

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
    // Where the ray from `camera` through the screen point meets the horizontal plane at `height`;
    // false when the ray runs parallel to it or meets it behind the camera.
    static bool ScreenPointOnPlane(const Engine::Camera& camera, const Engine::Vector2& screenPos, float height,
                                   Engine::Vector3& point);

private:
    static std::vector<Engine::UI::RaycastResult> m_buffer;
};

}  // namespace Game
