#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/SceneObject.h"
#include "Game/Configs/TowerType.h"

namespace Game {

// Editor aid: the detection radius of the level's configuration of `_type` around the muzzle.
// Disables itself when created; nothing is drawn at run time.
class TowerRangeGizmos : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.TowerRangeGizmos";

    float Radius() const { return _radius; }

    template <class V>
    void VisitFields(V& v) {
        Component::VisitFields(v);
        v.Field("_type", _type);
        v.Field("_shootingPoint", _shootingPoint);
        v.Field("_color", _color);
        v.Field("_radius", _radius);
    }

protected:
    void OnCreate() override;

private:
    TowerType _type = TowerType::Basic;
    Engine::Handle<Engine::SceneObject> _shootingPoint;
    Engine::Color _color{0.0f, 1.0f, 0.0f, 0.35f};
    float _radius = 0.0f;
};

}  // namespace Game
