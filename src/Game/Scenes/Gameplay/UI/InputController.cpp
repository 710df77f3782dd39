/*
 * Follows each finger from press to release by its id. A press becomes a candidate tap in
 * m_touches; moving farther than m_maxClickDistance turns it into an entry of m_swipes, and a
 * release that is still close enough goes through FinishTap, PerformClick and FindMarkerAt to a
 * marker. Finger travel is measured in the local space of m_inputRectTransform, while marker hits
 * are tested in world space from the raw screen position. One cooldown, taken from the last marker
 * hit, holds for all markers.
 */
#include "Game/Scenes/Gameplay/UI/InputController.h"

#include <stdexcept>

#include "Engine/Input/TouchInput.h"
#include "Engine/Render/Camera.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Selectable.h"
#include "Game/Scenes/Gameplay/UI/InputButtonMarker.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Game {

namespace {
constexpr float kNoMarkerDistance = 9999999.0f;
constexpr float kMinimumNormalLength = 0.00001f;
}  // namespace

InputController::TouchEntry* InputController::Find(std::vector<TouchEntry>& entries, int id) {
    for (auto& entry : entries)
        if (entry.first == id) return &entry;
    return nullptr;
}

void InputController::Erase(std::vector<TouchEntry>& entries, int id) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].first == id) {
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

Engine::Vector2 InputController::ToLocal(const Engine::Vector2& screenPosition) const {
    Engine::Vector2 local = screenPosition;
    if (m_inputRectTransform) m_inputRectTransform->ScreenPointToLocalPoint(screenPosition, nullptr, local);
    return local;
}

void InputController::OnUpdate() {
    for (const Engine::Touch& touch : Engine::TouchInput::Touches()) {
        const int id = touch.fingerId;
        switch (touch.phase) {
            case Engine::TouchPhase::Began:
                // A finger id can be reused, so leftovers of an earlier touch go first and an id
                // has at most one entry per list.
                Erase(m_touches, id);
                Erase(m_swipes, id);
                if (!StartsOnInteractableControl(touch.position)) m_touches.emplace_back(id, ToLocal(touch.position));
                break;
            case Engine::TouchPhase::Moved:
                UpdateSwipe(id, ToLocal(touch.position));
                break;
            case Engine::TouchPhase::Stationary:
                break;
            case Engine::TouchPhase::Ended: {
                const Engine::Vector2 local = ToLocal(touch.position);
                if (TouchEntry* swipe = Find(m_swipes, id)) swipe->second = local;
                FinishTap(id, local, touch.position);
                Erase(m_touches, id);
                Erase(m_swipes, id);
                break;
            }
            case Engine::TouchPhase::Canceled:
                Erase(m_touches, id);
                Erase(m_swipes, id);
                break;
            default:
                throw std::out_of_range("phase");
        }
    }
}

void InputController::UpdateSwipe(int id, const Engine::Vector2& local) {
    if (TouchEntry* candidate = Find(m_touches, id)) {
        if (glm::distance(candidate->second, local) > m_maxClickDistance) {
            // Copied because the Erase below invalidates candidate.
            const Engine::Vector2 start = candidate->second;
            Erase(m_touches, id);
            Erase(m_swipes, id);
            m_swipes.emplace_back(id, start);
        }
    }
    if (TouchEntry* swipe = Find(m_swipes, id)) swipe->second = local;
}

void InputController::FinishTap(int id, const Engine::Vector2& local, const Engine::Vector2& screenPosition) {
    TouchEntry* candidate = Find(m_touches, id);
    if (!candidate) return;
    // The release itself may lie too far away with no Moved phase before it. With a limit of 0.5,
    // a release (0.3, 0.3) from the press is about 0.42 away and still a tap; (0.4, 0.4) is about
    // 0.57 and is not.
    if (glm::distance(candidate->second, local) > m_maxClickDistance) {
        Erase(m_touches, id);
        return;
    }
    const double now = Engine::Time::RealtimeSinceStartup();
    // After a hit at 10.0 s with a cooldown of 0.5, taps before 10.5 s are dropped; a miss sets no
    // cooldown.
    if (now < m_nextAllowedClickTime) return;
    float cooldown = 0.0f;
    if (PerformClick(screenPosition, cooldown)) m_nextAllowedClickTime = now + cooldown;
    // Hit or miss, the other fingers' candidates are dropped too, so fingers that went down
    // together click once at most.
    for (const auto& entry : m_touches) Erase(m_swipes, entry.first);
    m_touches.clear();
}

InputButtonMarker* InputController::FindMarkerAt(const Engine::Vector2& screenPosition) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return nullptr;
    const Engine::Ray ray = camera->ScreenPointToRay(screenPosition);
    Engine::Vector3 normal = camera->GetTransform().Forward();
    const float length = glm::length(normal);
    normal = length > kMinimumNormalLength ? normal / length : Engine::Vector3(0.0f);
    const float facing = glm::dot(normal, ray.direction);
    // Either the ray runs parallel to the marker planes or the camera direction was zero; dividing
    // by facing below would then be meaningless.
    if (Engine::Approximately(facing, 0.0f)) return nullptr;

    InputButtonMarker* answer = nullptr;
    float best = kNoMarkerDistance;
    for (InputButtonMarker* marker : ObjectTracker::Get<InputButtonMarker>()) {
        const Engine::Vector3 position = marker->GetTransform().Position();
        // Distance along the ray to the plane through the marker that is perpendicular to the
        // camera's direction. With the camera at the origin looking along z, a ray of direction
        // (0, 0, 1) and a marker at (0.3, 0, 10) give 10 here and a distance of 0.3 below, inside
        // the default radius of 0.5. Zero or less is not in front of the ray's origin.
        const float along = glm::dot(position - ray.origin, normal) / facing;
        if (along <= 0.0f) continue;
        const float distance = glm::distance(position, ray.GetPoint(along));
        if (distance <= best && distance <= marker->ClickRadius()) {
            answer = marker;
            best = distance;
        }
    }
    return answer;
}

bool InputController::PerformClick(const Engine::Vector2& screenPosition, float& cooldown) {
    cooldown = 0.0f;
    InputButtonMarker* marker = FindMarkerAt(screenPosition);
    if (!marker) return false;
    cooldown = marker->ClickCooldown();
    marker->OnClicked();
    return true;
}

bool InputController::StartsOnInteractableControl(const Engine::Vector2& screenPosition) {
    Engine::UI::EventSystem::RaycastAll(screenPosition, m_hits);
    // Only the first hit counts; climbing through its parents finds the button from a label inside
    // it.
    if (m_hits.empty() || !m_hits.front().object) return false;
    for (Engine::Transform* t = &m_hits.front().object->GetTransform(); t; t = t->Parent()) {
        Engine::SceneObject* object = t->Owner();
        for (const auto& component : object->Components()) {
            auto* selectable = dynamic_cast<Engine::UI::Selectable*>(component.get());
            // The nearest active selectable decides alone, so a button that is not interactable
            // leaves the touch as a candidate tap on the level.
            if (selectable && selectable->IsAlive() && selectable->IsActiveAndEnabled())
                return selectable->IsInteractable();
            // Other controls that take presses or drags (the card panel) keep the touch too.
            const bool takesTouches = dynamic_cast<Engine::UI::IPointerDownHandler*>(component.get()) ||
                                      dynamic_cast<Engine::UI::IDragHandler*>(component.get());
            if (takesTouches && component->IsAlive() && component->IsActiveAndEnabled()) return true;
        }
    }
    return false;
}

}  // namespace Game
