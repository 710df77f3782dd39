#pragma once
#include <string_view>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Handle.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

enum class MovementType { Unrestricted = 0, Clamped = 1 };

// Moves a content rectangle inside a viewport by dragging or the mouse wheel.
// The content is expected to be a direct child of the viewport.
class ScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    static constexpr std::string_view kTypeName = "Engine.ScrollView";
    template <class V> void VisitFields(V& v) {
        v.Field("content", content);
        v.Field("viewport", viewport);
        v.Field("horizontal", horizontal);
        v.Field("vertical", vertical);
        v.Field("movementType", movementType);
        v.Field("scrollSensitivity", scrollSensitivity);
    }

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // unset: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    float scrollSensitivity = 20.0f;  // pixels per wheel step
    Event<Vector2> onValueChanged;    // the normalised position

    // 0 = left/bottom edge of the content in view, 1 = right/top edge.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);
    // Moves the content's anchored position (clamped when the movement type says so).
    void SetContentPosition(const Vector2& anchoredPosition);
    bool IsDragging() const { return m_dragging; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

private:
    RectTransform* View() const;
    bool LocalPointer(const PointerEventData& e, Vector2& local) const;
    // Content and view rectangles in the view's local space.
    bool Bounds(Rect& contentRect, Rect& viewRect) const;

    Vector2 m_dragStartContent{0.0f};
    Vector2 m_dragStartPointer{0.0f};
    bool m_dragging = false;
};

}  // namespace Engine::UI
