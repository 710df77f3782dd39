/*
 * Turns the offsets computed by ASafeArea into the rectangle of a stretched element.
 */
#include "ui.safearea/Runtime/SafeAreaContainer.h"

#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Parvenox::SafeArea {

using Engine::UI::DrivenProperties;

// Anchors at 0 and 1 tie the corners to the parent's corners, so the offsets set in UpdateAnchors
// count from the parent's edges.
void SafeAreaContainer::Prepare() {
    if (m_rectTransform) m_rectTransform->SetAnchors(Engine::Vector2(0.0f), Engine::Vector2(1.0f));
}

void SafeAreaContainer::UpdateLayoutTracker() {
    ClearTracker();
    if (!m_rectTransform) return;
    m_rectTransform->SetDriven(this, DrivenProperties::SizeDeltaX | DrivenProperties::SizeDeltaY |
                                         DrivenProperties::Anchors | DrivenProperties::AnchoredPositionX |
                                         DrivenProperties::AnchoredPositionY | DrivenProperties::Pivot);
}

void SafeAreaContainer::UpdateAnchors() {
    if (!m_rectTransform) return;
    m_rectTransform->SetOffsetMin({m_offset.left, m_offset.bottom});
    // The maximum offset counts from the upper right anchor, so an inset is negative: left 10 and
    // right 20 give a minimum x of 10 and a maximum x of -20.
    m_rectTransform->SetOffsetMax({-m_offset.right, -m_offset.top});
    Engine::UI::LayoutRebuilder::MarkForRebuild(m_rectTransform);
}

}  // namespace Parvenox::SafeArea
