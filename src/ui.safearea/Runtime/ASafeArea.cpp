/*
 * Computes an element's insets and decides when to compute them again. Creation looks up the root
 * canvas and its change detector, enabling subscribes to that detector and lays out at once, and
 * later changes only set a dirty flag that OnUpdate turns into a single layout. Subclasses place
 * the element from m_offset.
 */
#include "ui.safearea/Runtime/ASafeArea.h"

#include <algorithm>
#include <cmath>

#include "Engine/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "ui.safearea/Runtime/CanvasChangeDetector.h"
#include "ui.safearea/Runtime/Utils.h"

namespace Parvenox::SafeArea {

void ASafeArea::OnCreate() {
    m_rectTransform = GetComponent<Engine::UI::RectTransform>();
    FindRootCanvas();
}

void ASafeArea::FindRootCanvas() {
    m_rootCanvas = Engine::UI::Canvas::RootCanvasOf(Owner());
    if (!m_rootCanvas) return;
    changeDetector = CanvasChangeDetector::GetDetector(*m_rootCanvas);
    m_isDirty = true;
}

void ASafeArea::OnEnable() {
    if (!m_rootCanvas || !changeDetector) return;
    m_changeSubscription = changeDetector->OnChanged.Subscribe([this] { SetDirty(); });
    Prepare();
    UpdateLayoutTracker();
    UpdateLayout();
}

void ASafeArea::OnDisable() {
    if (!m_rootCanvas) return;
    // The callback captures this, so the subscription must not outlast the enabled state.
    m_changeSubscription.Reset();
    ClearTracker();
}

void ASafeArea::OnUpdate() {
    if (m_isDirty) {
        UpdateLayout();
        m_isDirty = false;
    }
    // Without a canvas OnEnable returned early, so the search repeats here and OnEnable is run
    // again once it succeeds.
    if (!m_rootCanvas) {
        FindRootCanvas();
        if (m_rootCanvas) OnEnable();
    }
}

void ASafeArea::ClearTracker() {
    // Releases the rectangle only if this component drives it, leaving another driver's claim
    // alone.
    if (m_rectTransform && m_rectTransform->Driver() == this)
        m_rectTransform->SetDriven(nullptr, Engine::UI::DrivenProperties::None);
}

void ASafeArea::CalculateOffsets() {
    if (!m_rootCanvas) return;
    const SafeAreaOffsets d = Utils::GetScaledSafeAreaOffsets(*m_rootCanvas, GetTransform());
    // Distance 44, minimum 20 and added 8 give 52; distance 0 gives 28. The distance must stay the
    // first argument of std::max: a NaN then passes through and IsValid rejects it, while the
    // other order would hide it behind the minimum.
    auto inset = [](bool has, float distance, float minimum, float added) {
        return has ? std::max(distance, minimum) + added : 0.0f;
    };
    const SafeAreaOffsets offsets(inset(m_hasLeftSafeArea, d.left, m_minLeftMargin, m_addLeftMargin),
                                  inset(m_hasRightSafeArea, d.right, m_minRightMargin, m_addRightMargin),
                                  inset(m_hasBottomSafeArea, d.bottom, m_minBottomMargin, m_addBottomMargin),
                                  inset(m_hasTopSafeArea, d.top, m_minTopMargin, m_addTopMargin));
    // Infinite insets (a zero canvas scale) would throw the element off the screen: keep the last ones.
    const bool finite = std::isfinite(offsets.left) && std::isfinite(offsets.right) &&
                        std::isfinite(offsets.bottom) && std::isfinite(offsets.top);
    if (offsets.IsValid() && finite) m_offset = offsets;
}

void ASafeArea::UpdateLayout() {
    if (!IsActiveAndEnabled()) return;
    // Must come first, as UpdateAnchors reads m_offset.
    CalculateOffsets();
    UpdateAnchors();
}

}  // namespace Parvenox::SafeArea
