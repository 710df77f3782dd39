#pragma once
#include <string_view>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/Math.h"
#include "Game/Scenes/Gameplay/CameraControls/OrthoCameraSize.h"

namespace Game {

// Turns the mouse wheel into the camera's zoom level through a designer's curve, with
// rubber-band limits that spring back once scrolling has paused; Z resets the zoom.
class OrthoCameraZoomControls : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.OrthoCameraZoomControls";
    static constexpr float kMinScroll = 0.001f;
    static constexpr double kRollBackDelay = 0.1;  // real seconds after the last scroll

    bool elasticZoomIsActive = false;  // while set, stretched progress stays where it is

    // The progress at which the zoom level is 1 (a 20-step bisection), as the current progress.
    void ResetZoom();
    void ApplyElasticScroll(float delta);
    float ResolveSpecificScrollProgress(float x) const { return Elastic(x); }
    float ResolveCurrentScrollProgress() const { return Elastic(m_currentScrollProgress); }

    float CurrentScrollProgress() const { return m_currentScrollProgress; }
    float ScrollValueMin() const { return m_scrollValueMin; }
    float ScrollValueMax() const { return m_scrollValueMax; }
    float ScrollValueInitial() const { return m_scrollValueInitial; }

    // x on [0, 1]; beyond it the value grows ever more slowly.
    float Elastic(float x) const;

    template <class V>
    void VisitFields(V& v) {
        v.Field("m_zoomLimits", m_zoomLimits);
        v.Field("m_zoomCurve", m_zoomCurve);
        v.Field("m_cameraSize", m_cameraSize);
        v.Field("m_elasticForceClose", m_elasticForceClose);
        v.Field("m_elasticForceFar", m_elasticForceFar);
        v.Field("m_elasticForceRollBack", m_elasticForceRollBack);
        v.Field("m_scrollSpeed", m_scrollSpeed);
        v.Field("elasticZoomIsActive", elasticZoomIsActive);
    }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    float ZoomAt(float t) const;
    void Scroll(float delta);
    void RollBack(float deltaTime);
    void ApplyZoom();

    Engine::Vector2 m_zoomLimits{1.0f, 1.0f};
    Engine::AnimationCurve m_zoomCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::Handle<OrthoCameraSize> m_cameraSize;
    float m_elasticForceClose = 10.0f;
    float m_elasticForceFar = 10.0f;
    float m_elasticForceRollBack = 100.0f;
    float m_scrollSpeed = 0.1f;
    float m_currentScrollProgress = 0.5f;
    double m_nonZeroDeltaLastTime = 0.0;
    float m_scrollValueMin = 0.0f;
    float m_scrollValueMax = 1.0f;
    float m_scrollValueInitial = 0.5f;
};

}  // namespace Game
