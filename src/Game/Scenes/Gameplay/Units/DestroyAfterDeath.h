#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Game/Scenes/Gameplay/Units/Health.h"

namespace Game {

// Removes a killed body a set time after the killing hit (after its death animation).
class DestroyAfterDeath : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.DestroyAfterDeath";

    float Delay() const { return m_delay; }

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_health", m_health);
        v.Field("m_delay", m_delay);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<Health> m_health;
    float m_delay = 2.5f;
    Engine::EventSubscription m_killedSubscription;
};

}  // namespace Game
