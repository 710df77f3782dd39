/*
 * Declares a component that drives a list of scene objects from one powered flag, which other code
 * can set and read back.
 */
#pragma once
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/SceneObject.h"
#include "Game/Scenes/Gameplay/Towers/Tower.h"

namespace Game {

// Switches a tower's "powered" objects on or off; powered from the start.
class TowerVisuals : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.TowerVisuals";

    void SetVisualState(bool isPowered);
    bool IsPowered() const { return m_isActiveCached; }

    template <class V>
    void VisitFields(V& v) {
        Component::VisitFields(v);
        v.Field("m_tower", m_tower);
        v.Field("m_visualsActive", m_visualsActive);
    }

protected:
    void OnStart() override { SetVisualState(true); }

private:
    Engine::Handle<Tower> m_tower;
    std::vector<Engine::Handle<Engine::SceneObject>> m_visualsActive;
    // The last value given to SetVisualState, whatever the objects' own active state is now; false
    // before the first call.
    bool m_isActiveCached = false;
};

}  // namespace Game
