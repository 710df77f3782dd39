/*
 * Polls the canvas once per update and tells listeners when it has changed noticeably. Each update
 * compares size, scale, position and orientation with the stored values, raises OnChanged if one
 * differs enough, and then stores the new set.
 */
#include "ui.safearea/Runtime/CanvasChangeDetector.h"

#include <cmath>

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Parvenox::SafeArea {

namespace {

// Compares each axis by itself: a move of 0.6 on both x and y does not count, a move of 1.0 on one
// axis does.
template <int N>
bool MovedByOne(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    for (int i = 0; i < N; ++i)
        if (std::abs(a[i] - b[i]) >= 1.0f) return true;
    return false;
}

}  // namespace

// Reusing the component already on the canvas lets the safe areas below it share one detector.
CanvasChangeDetector* CanvasChangeDetector::GetDetector(Engine::UI::Canvas& canvas) {
    if (auto* detector = canvas.GetComponent<CanvasChangeDetector>()) return detector;
    return canvas.AddComponent<CanvasChangeDetector>();
}

void CanvasChangeDetector::OnCreate() { m_rectTransform = GetComponent<Engine::UI::RectTransform>(); }

void CanvasChangeDetector::OnUpdate() {
    const Engine::ScreenOrientation orientation = Engine::Screen::Orientation();
    const Engine::Vector2 size = m_rectTransform ? m_rectTransform->SizeDelta() : Engine::Vector2(0.0f);
    const Engine::Transform& t = GetTransform();
    const Engine::Vector3 scale = t.LocalScale();
    const Engine::Vector3 position = t.LocalPosition();
    // The test for an empty orientation stands before the dereference, which would be undefined
    // without it.
    const bool changed = MovedByOne(size, m_previousCanvasSize) || MovedByOne(scale, m_previousCanvasScale) ||
                         MovedByOne(position, m_previousCanvasPosition) || !m_previousScreenOrientation ||
                         *m_previousScreenOrientation != orientation;
    // Returning before the store keeps the old baseline: from a width of 1080, 1080.6 raises
    // nothing, but 1081 does.
    if (!changed) return;
    OnChanged.Raise();
    m_previousCanvasSize = size;
    m_previousCanvasScale = scale;
    m_previousCanvasPosition = position;
    m_previousScreenOrientation = orientation;
}

}  // namespace Parvenox::SafeArea
