#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/SceneObject.h"

namespace Game {

// The marker standing on the build site whose shop or information screen is open. Tracked.
class TowerSlotSelector : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.TowerSlotSelector";

    void SetActive(bool active);
    // To the x and z of `target`'s world position, at the marker's own height.
    void SetPosition(const Engine::Transform& target);
    bool IsVisible() const { return _visuals && _visuals->IsActiveSelf(); }

    template <class V>
    void VisitFields(V& v) {
        v.Field("_yPos", _yPos);
        v.Field("_visuals", _visuals);
    }

protected:
    void OnCreate() override;
    void OnStart() override { SetActive(false); }

private:
    float _yPos = 0.0f;
    Engine::Handle<Engine::SceneObject> _visuals;
};

}  // namespace Game
