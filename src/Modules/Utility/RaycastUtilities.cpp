#include "Modules/Utility/RaycastUtilities.h"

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
    return m_buffer.empty() ? nullptr : m_buffer.front().object;
}

Engine::SceneObject* RaycastUtilities::UIRaycast(const Engine::Vector2& screenPos) {
    return UIRaycast(ScreenPosToPointerData(screenPos));
}

}  // namespace Game
