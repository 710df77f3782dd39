#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Game/Scenes/Gameplay/Units/Health.h"

namespace Game {

// The player's base: tracked, so enemies find every base by type.
class Goal : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.Goal";

    Health* GetHealth() const { return m_health.Get(); }

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_health", m_health);
    }

protected:
    void OnCreate() override;

private:
    Engine::Handle<Health> m_health;
};

}  // namespace Game
