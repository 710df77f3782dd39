#pragma once
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "ui.safearea/Runtime/SafeAreaOffsets.h"

namespace Engine::UI {
class Canvas;
class RectTransform;
}  // namespace Engine::UI

namespace Parvenox::SafeArea {

class CanvasChangeDetector;

// Keeps an interface element clear of the screen's notch and system bars: each enabled side
// is inset by the safe-area distance of that side (at least its minimum margin) plus its added
// margin, recomputed when the root canvas above the element changes.
class ASafeArea : public Engine::Component {
public:
    template <class V> void VisitFields(V& v) {
        v.Field("m_hasLeftSafeArea", m_hasLeftSafeArea);
        v.Field("m_minLeftMargin", m_minLeftMargin);
        v.Field("m_addLeftMargin", m_addLeftMargin);
        v.Field("m_hasRightSafeArea", m_hasRightSafeArea);
        v.Field("m_minRightMargin", m_minRightMargin);
        v.Field("m_addRightMargin", m_addRightMargin);
        v.Field("m_hasBottomSafeArea", m_hasBottomSafeArea);
        v.Field("m_minBottomMargin", m_minBottomMargin);
        v.Field("m_addBottomMargin", m_addBottomMargin);
        v.Field("m_hasTopSafeArea", m_hasTopSafeArea);
        v.Field("m_minTopMargin", m_minTopMargin);
        v.Field("m_addTopMargin", m_addTopMargin);
    }

    void CalculateOffsets();
    void UpdateLayout();
    void SetDirty() { m_isDirty = true; }

    const SafeAreaOffsets& Offsets() const { return m_offset; }
    Engine::UI::Canvas* RootCanvas() const { return m_rootCanvas; }
    CanvasChangeDetector* Detector() const { return changeDetector; }

    bool m_hasLeftSafeArea = false;
    float m_minLeftMargin = 0, m_addLeftMargin = 0;
    bool m_hasRightSafeArea = false;
    float m_minRightMargin = 0, m_addRightMargin = 0;
    bool m_hasBottomSafeArea = false;
    float m_minBottomMargin = 0, m_addBottomMargin = 0;
    bool m_hasTopSafeArea = false;
    float m_minTopMargin = 0, m_addTopMargin = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    virtual void Prepare() = 0;
    virtual void UpdateLayoutTracker() = 0;
    virtual void UpdateAnchors() = 0;
    // Gives up the rectangle properties the layout tracker drives.
    void ClearTracker();

    Engine::UI::RectTransform* m_rectTransform = nullptr;
    Engine::UI::Canvas* m_rootCanvas = nullptr;
    SafeAreaOffsets m_offset;
    CanvasChangeDetector* changeDetector = nullptr;
    bool m_isDirty = false;

private:
    void FindRootCanvas();

    Engine::EventSubscription m_changeSubscription;
};

}  // namespace Parvenox::SafeArea
