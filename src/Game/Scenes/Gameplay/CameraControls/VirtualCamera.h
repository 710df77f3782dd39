#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Render/Camera.h"

namespace Game {

// The lens a virtual camera hands to the engine camera it drives.
struct LensSettings {
    float orthographicSize = 5.0f;

    template <class V>
    void VisitFields(V& v) {
        v.Field("orthographicSize", orthographicSize);
    }
};

// A stand-in for a virtual camera: writes its lens to the camera it drives every late update.
class VirtualCamera : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.VirtualCamera";

    LensSettings m_Lens;

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_Lens", m_Lens);
        v.Field("m_output", m_output);
    }

protected:
    void OnLateUpdate() override;

private:
    Engine::Handle<Engine::Camera> m_output;
};

}  // namespace Game
