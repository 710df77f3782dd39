#pragma once
#include <memory>
#include <string_view>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/Render/Camera.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "Engine/Scenes/TemplateRef.h"

namespace Game {

class AttackButtonsController;

// What the three aiming screens share: the panel with its show clip, the controller and main
// camera found at start, a hide after a short delay, and markers placed on the ground.
class AimingScreen : public Engine::Component {
public:
    bool IsShown() const;

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_animation", m_animation);
        v.Field("m_animationClip", m_animationClip);
    }

protected:
    void OnStart() override;
    void OnDestroy() override;

    void ShowPanel();
    void HidePanel();
    // Waits `seconds` of game time, hides the panel, then runs `after` (may be empty).
    Engine::Routine HideAfter(float seconds, std::function<void()> after);
    // The point where the ray from the main camera through the screen point first hits a
    // collider; false when it hits nothing, or a trigger volume when those don't count.
    bool GroundHit(const Engine::Vector2& screen, bool triggersCount, Engine::Vector3& point) const;
    // A copy of `marker` at (point x, height, point z).
    static Engine::SceneObject* PlaceMarker(const Engine::TemplateRef& marker, const Engine::Vector3& point,
                                            float height);

    Engine::Handle<Engine::AnimationPlayer> m_animation;
    std::shared_ptr<Engine::AnimationClip> m_animationClip;
    Engine::Handle<AttackButtonsController> _attackButtonsController;
    Engine::Handle<Engine::Camera> _mainCamera;
};

}  // namespace Game
