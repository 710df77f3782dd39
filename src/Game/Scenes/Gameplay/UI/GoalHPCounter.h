/*
 * Declares a counter that ties one text to one health component: OnStart subscribes Show to both
 * health events and OnDestroy drops the subscriptions.
 */
#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/UI/Text.h"
#include "Game/Scenes/Gameplay/Units/Health.h"

namespace Game {

// Shows the current health of the first tracked base.
class GoalHPCounter : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.GoalHPCounter";

    template <class V>
    void VisitFields(V& v) {
        v.Field("_hpText", _hpText);
    }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Show(float health);

    Engine::Handle<Engine::UI::Text> _hpText;
    // Looked up in OnStart, so it is left out of VisitFields.
    Engine::Handle<Health> _goalHealth;
    Engine::EventSubscription m_damaged;
    Engine::EventSubscription m_healed;
};

}  // namespace Game
