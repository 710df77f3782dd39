/*
 * Keeps an unbounded scroll progress and derives the zoom from it. Each update adds the wheel
 * input, lets the spring pull back progress outside 0 to 1, then squeezes it through Elastic and
 * maps it to a curve position whose zoom goes to the camera size component. Scrolling comes before
 * the roll-back because it stamps the time that holds the spring off.
 */
#include "Game/Scenes/Gameplay/CameraControls/OrthoCameraZoomControls.h"

#include <algorithm>
#include <cmath>

#include "Engine/Input.h"
#include "Engine/Input/TouchInput.h"
#include "Engine/Time.h"

namespace Game {

namespace {
constexpr int kBisectionSteps = 20;
constexpr float kFarStretch = 99.0f;
}  // namespace

// The excess flattens out towards 1 / force: with force 10, x = 2 gives about 1.09 and x = -1
// about -0.09.
float OrthoCameraZoomControls::Elastic(float x) const {
    if (x > 1.0f) return 1.0f + (x - 1.0f) / (1.0f + (x - 1.0f) * m_elasticForceClose);
    if (x < 0.0f) return x / (1.0f - x * m_elasticForceFar);
    return x;
}

float OrthoCameraZoomControls::ZoomAt(float t) const {
    return m_zoomLimits.x + (m_zoomLimits.y - m_zoomLimits.x) * m_zoomCurve.Evaluate(t);
}

void OrthoCameraZoomControls::OnCreate() {
    ResetZoom();
    // Stretching by 99 comes close to the curve's limits, about 1.1 and -0.1 at force 10;
    // ApplyZoom uses these as the ends of its range.
    m_scrollValueMax = Elastic(kFarStretch);
    m_scrollValueMin = Elastic(-kFarStretch);
}

void OrthoCameraZoomControls::ResetZoom() {
    float low = 0.0f, high = 1.0f, t = 0.5f;
    // Halving works only if the zoom rises with t. When no t gives a zoom above 1, the search runs
    // to the upper end, near 1.
    for (int i = 0; i < kBisectionSteps; ++i) {
        if (ZoomAt(t) > 1.0f) high = t;
        else low = t;
        t = (low + high) / 2.0f;
    }
    m_scrollValueInitial = t;
    m_currentScrollProgress = t;
}

void OrthoCameraZoomControls::ApplyElasticScroll(float delta) { Scroll(delta); }

void OrthoCameraZoomControls::Scroll(float delta) {
    // Tiny deltas don't renew the time stamp either, so they can't delay the spring-back.
    if (std::abs(delta) < kMinScroll) return;
    m_currentScrollProgress += delta;
    m_nonZeroDeltaLastTime = Engine::Time::RealtimeSinceStartup();
}

void OrthoCameraZoomControls::RollBack(float deltaTime) {
    // Real time: the spring-back doesn't wait for a paused game.
    if (Engine::Time::RealtimeSinceStartup() - m_nonZeroDeltaLastTime < kRollBackDelay || elasticZoomIsActive) return;
    const float progress = m_currentScrollProgress;
    if (progress >= 0.0f && progress <= 1.0f) return;
    const float bound = Elastic(progress) > 1.0f ? 1.0f : 0.0f;
    // The step shrinks with the distance, easing the return: from 1.4 at force 100 and 0.005 s it
    // is 0.2, giving 1.2. From 0.01 s up it covers the whole distance and lands on the bound.
    const float step = deltaTime * std::abs(progress - bound) * m_elasticForceRollBack;
    m_currentScrollProgress = std::abs(bound - progress) <= step ? bound : progress + (bound > progress ? step : -step);
}

void OrthoCameraZoomControls::ApplyZoom() {
    const float p = Elastic(m_currentScrollProgress);
    const float i = m_scrollValueInitial;
    float t = 0.0f;
    // Each side of the initial value is scaled separately, so p equal to i gives t equal to i and
    // the reset zoom is kept. With i = 0.5 and a maximum of 1.1, p = 0.8 is halfway and gives t =
    // 0.75.
    if (p > i) {
        const float span = m_scrollValueMax - i;
        t = i + (1.0f - i) * (span != 0.0f ? std::clamp((p - i) / span, 0.0f, 1.0f) : 0.0f);
    } else {
        const float span = i - m_scrollValueMin;
        t = i * (span != 0.0f ? std::clamp((p - m_scrollValueMin) / span, 0.0f, 1.0f) : 0.0f);
    }
    if (m_cameraSize) m_cameraSize->SetZoomLevel(ZoomAt(t));
}

void OrthoCameraZoomControls::OnUpdate() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Z)) ResetZoom();
    Scroll(Engine::TouchInput::MouseScrollDelta().y * m_scrollSpeed);
    RollBack(Engine::Time::UnscaledDeltaTime());
    ApplyZoom();
}

}  // namespace Game
