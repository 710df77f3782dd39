#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Engine/Render/Camera.h"
#include "Game/Scenes/Gameplay/CameraControls/VirtualCamera.h"

namespace Game {

// Fits the orthographic size so that an area of `m_size` world units, divided by the zoom
// level, shows whole on the current screen.
class OrthoCameraSize : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.OrthoCameraSize";

    float zoomLevel() const { return m_zoomLevel; }
    void SetZoomLevel(float level) { m_zoomLevel = level; }

    // max(h / 2, max(1, w / aspect) / 2) with w, h = max(1, size / max(zoom, 0.01)).
    static float OrthographicSize(const Engine::Vector2& size, float zoomLevel, float aspect);
    // Recomputes from the current screen; writes only when the inputs changed.
    void Refresh();

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_unityCamera", m_unityCamera);
        v.Field("m_virtualCamera", m_virtualCamera);
        v.Field("m_size", m_size);
        v.Field("zoomLevel", m_zoomLevel);
    }

protected:
    void OnCreate() override { Refresh(); }
    void OnUpdate() override { Refresh(); }

private:
    Engine::Handle<Engine::Camera> m_unityCamera;
    Engine::Handle<VirtualCamera> m_virtualCamera;
    Engine::Vector2 m_size{10.0f, 10.0f};
    Engine::Vector2 m_previousSize{0.0f};
    float m_previousAspectRatio = 0.0f;
    float m_zoomLevel = 1.0f;
};

}  // namespace Game
