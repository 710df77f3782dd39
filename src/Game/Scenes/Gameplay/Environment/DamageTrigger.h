#pragma once
#include <string_view>

#include "Engine/Component.h"

namespace Game {

// A kill zone: deals fall damage to whatever enters its trigger volume, then destroys it.
class DamageTrigger : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.DamageTrigger";

    float damage = 10.0f;

    template <class V>
    void VisitFields(V& v) {
        v.Field("damage", damage);
    }

protected:
    void OnTriggerBegin(Engine::Collider& other) override;
};

}  // namespace Game
