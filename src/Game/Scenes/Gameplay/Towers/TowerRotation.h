#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/SceneObject.h"

namespace Game {

// Turns a tower's visuals (its turret) towards what it shoots at.
class TowerRotation : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.TowerRotation";

    // The visuals look at the point.
    void SetTargetPosition(const Engine::Vector3& targetPosition);
    // The visuals' world rotation looks along the direction (up = world up); a zero direction
    // gives no rotation.
    void SetLookRotation(const Engine::Vector3& lookDirection);

    // Rotation whose forward is `direction` (up = world up); identity for a zero direction.
    static Engine::Quaternion LookRotation(const Engine::Vector3& direction);

    Engine::SceneObject* Visuals() const { return m_visuals.Get(); }

    template <class V>
    void VisitFields(V& v) {
        Component::VisitFields(v);
        v.Field("m_visuals", m_visuals);
    }

private:
    Engine::Handle<Engine::SceneObject> m_visuals;
};

}  // namespace Game
