#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "Game/Scenes/Gameplay/Units/Health.h"

namespace Game {

// A small world-space bar above an entity: the foreground shrinks along X with the health
// ratio; the bar hides itself at full and at no health unless told otherwise.
class HealthBarInGame : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.HealthBarInGame";

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_health", m_health);
        v.Field("m_healthBarForeground", m_healthBarForeground);
        v.Field("m_healthBarContainer", m_healthBarContainer);
        v.Field("m_showWhenFull", m_showWhenFull);
        v.Field("m_showWhenEmpty", m_showWhenEmpty);
    }

    void UpdateVisual();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Engine::Routine FaceMainCameraNextFrame();

    Engine::Handle<Health> m_health;
    Engine::Handle<Engine::SceneObject> m_healthBarForeground;
    Engine::Handle<Engine::SceneObject> m_healthBarContainer;
    bool m_showWhenFull = false;
    bool m_showWhenEmpty = false;

    Engine::EventSubscription m_onDamaged;
    Engine::EventSubscription m_onHealed;
    Engine::EventSubscription m_onKilled;
};

}  // namespace Game
