#pragma once
#include <string_view>

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Game/Scenes/Gameplay/Units/Health.h"

namespace Game {

// Replays an animation from the start each time the base takes damage (the first tracked base when
// no health is set).
class DamageFeedback : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.DamageFeedback";

    template <class V>
    void VisitFields(V& v) {
        v.Field("_damageAnimation", _damageAnimation);
        v.Field("_baseHealth", _baseHealth);
    }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Play();

    Engine::Handle<Engine::AnimationPlayer> _damageAnimation;
    Engine::Handle<Health> _baseHealth;
    Engine::EventSubscription m_damaged;
};

}  // namespace Game
