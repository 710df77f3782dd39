#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/SceneObject.h"

namespace Game {

// Spins an object about its own axes at a steady rate.
class ConstantRotator : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.ConstantRotator";

    // Degrees per second per axis.
    Engine::Vector3 rotation{0.0f};

    template <class V>
    void VisitFields(V& v) {
        v.Field("rotation", rotation);
        v.Field("_objectToRotate", _objectToRotate);
    }

protected:
    void OnUpdate() override;

private:
    Engine::Handle<Engine::SceneObject> _objectToRotate;
};

}  // namespace Game
