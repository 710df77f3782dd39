/*
 * Answers what lies under a screen point, either among interface targets or on a horizontal plane
 * in the world. Both interface overloads end in one raycast that refills a shared static buffer,
 * so calls must not overlap.
 */
#include "Modules/Utility/RaycastUtilities.h"

#include "Engine/Render/Camera.h"
#include "Engine/UI/EventSystem.h"

namespace Game {

std::vector<Engine::UI::RaycastResult> RaycastUtilities::m_buffer;

Engine::UI::PointerEventData RaycastUtilities::ScreenPosToPointerData(const Engine::Vector2& screenPos) {
    Engine::UI::PointerEventData data;
    data.position = screenPos;
    return data;
}

Engine::SceneObject* RaycastUtilities::UIRaycast(const Engine::UI::PointerEventData& pointerData) {
    m_buffer.clear();
    Engine::UI::EventSystem::RaycastAll(pointerData.position, m_buffer);
    // Relies on RaycastAll putting the topmost hit first.
    return m_buffer.empty() ? nullptr : m_buffer.front().object;
}

Engine::SceneObject* RaycastUtilities::UIRaycast(const Engine::Vector2& screenPos) {
    return UIRaycast(ScreenPosToPointerData(screenPos));
}

bool RaycastUtilities::ScreenPointOnPlane(const Engine::Camera& camera, const Engine::Vector2& screenPos, float height,
                                          Engine::Vector3& point) {
    const Engine::Ray ray = camera.ScreenPointToRay(screenPos);
    const float facing = ray.direction.y;  // dot with the plane's normal (straight up)
    if (Engine::Approximately(facing, 0.0f)) return false;
    // From a height of 10 with direction y = -0.5, the plane at 0 is at distance (0 - 10) / -0.5 =
    // 20.
    const float distance = (height - ray.origin.y) / facing;
    // On either false return, `point` keeps its previous value.
    if (distance <= 0.0f) return false;
    point = ray.GetPoint(distance);
    return true;
}

}  // namespace Game
