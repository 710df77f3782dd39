/*
 * Scrolls a content rect inside a viewport by changing its anchored position. Dragging, the wheel
 * and normalized positions all end in one setter, which holds locked axes still, clamps the
 * content to the view and raises the change event only if the position really moved. Content and
 * view are compared in the viewport's local space, using the box around the content's transformed
 * corners. A drag has an effect only after its start was accepted.
 */
#include "Engine/UI/ScrollView.h"

#include <algorithm>

#include "Engine/SceneObject.h"
#include "Engine/UI/Canvas.h"

namespace Engine::UI {

RectTransform* ScrollView::View() const {
    if (viewport) return viewport.Get();
    return GetComponent<RectTransform>();
}

bool ScrollView::LocalPointer(const PointerEventData& e, Vector2& local) const {
    RectTransform* view = View();
    if (!view) return false;
    Canvas* canvas = Canvas::RootCanvasOf(Owner());
    return view->ScreenPointToLocalPoint(e.position, canvas ? canvas->EventCamera() : nullptr, local);
}

bool ScrollView::Bounds(Rect& contentRect, Rect& viewRect) const {
    RectTransform* view = View();
    if (!view || !content) return false;
    viewRect = view->GetRect();
    // Starts inverted so that the first corner replaces both limits.
    Vector2 lo(1e30f), hi(-1e30f);
    for (const Vector3& corner : content->WorldCorners()) {
        Vector2 p(view->GetTransform().InverseTransformPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    contentRect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

void ScrollView::SetContentPosition(const Vector2& anchoredPosition) {
    if (!content) return;
    Vector2 current = content->AnchoredPosition();
    Vector2 target = anchoredPosition;
    if (!horizontal) target.x = current.x;
    if (!vertical) target.y = current.y;
    // The move is applied before clamping because Bounds measures the content where it currently
    // stands; any correction is then added on top.
    content->SetAnchoredPosition(target);
    Rect c, v;
    if (movementType == MovementType::Clamped && Bounds(c, v)) {
        Vector2 offset(0.0f);
        for (int i = 0; i < 2; ++i) {
            float cmin = c.Min()[i], cmax = c.Max()[i], vmin = v.Min()[i], vmax = v.Max()[i];
            // Otherwise only a gap is closed: with a view of 0 to 100 and content from 10 to 250,
            // the offset is -10.
            if (cmax - cmin <= vmax - vmin) offset[i] = i == 0 ? vmin - cmin : vmax - cmax;  // short content: left/top
            else if (cmin > vmin) offset[i] = vmin - cmin;
            else if (cmax < vmax) offset[i] = vmax - cmax;
        }
        if (offset != Vector2(0.0f)) content->SetAnchoredPosition(content->AnchoredPosition() + offset);
    }
    // Compared with the position on entry, so a move that clamping fully undoes raises nothing.
    if (content->AnchoredPosition() != current) onValueChanged.Raise(NormalizedPosition());
}

Vector2 ScrollView::NormalizedPosition() const {
    Rect c, v;
    if (!Bounds(c, v)) return Vector2(0.0f);
    Vector2 out(0.0f);
    for (int i = 0; i < 2; ++i) {
        float range = c.Size()[i] - v.Size()[i];
        // 0 shows the left or bottom end, 1 the right or top. Content from -50 to 250 in a view of
        // 0 to 100 has range 200 and yields 0.25. Content that fits reports left and top, as the
        // clamping places it.
        out[i] = range > 0 ? std::clamp((v.Min()[i] - c.Min()[i]) / range, 0.0f, 1.0f) : (i == 0 ? 0.0f : 1.0f);
    }
    return out;
}

void ScrollView::SetNormalizedPosition(const Vector2& position) {
    Rect c, v;
    if (!Bounds(c, v)) return;
    Vector2 target = content->AnchoredPosition();
    for (int i = 0; i < 2; ++i) {
        float range = c.Size()[i] - v.Size()[i];
        if (range <= 0) continue;
        // The inverse of NormalizedPosition: 0.25 of a range of 200 puts the content's lower edge
        // 50 below the view's. Axes without any range keep their position.
        float wantedMin = v.Min()[i] - std::clamp(position[i], 0.0f, 1.0f) * range;
        target[i] += wantedMin - c.Min()[i];
    }
    SetContentPosition(target);
}

void ScrollView::OnBeginDrag(PointerEventData& e) {
    // From the press, so the content keeps up with the finger across the drag threshold.
    PointerEventData press = e;
    press.position = e.pressPosition;
    if (!content || !LocalPointer(press, m_dragStartPointer)) return;
    m_dragStartContent = content->AnchoredPosition();
    m_dragging = true;
}

void ScrollView::OnDrag(PointerEventData& e) {
    Vector2 local;
    if (!m_dragging || !LocalPointer(e, local)) return;
    // Always measured from the start of the drag, so rounding does not build up, and content held
    // at a limit moves again only once the pointer has come back.
    SetContentPosition(m_dragStartContent + (local - m_dragStartPointer));
}

void ScrollView::OnEndDrag(PointerEventData&) { m_dragging = false; }

void ScrollView::OnScroll(PointerEventData& e) {
    if (!content) return;
    Vector2 delta = e.scrollDelta * scrollSensitivity;
    // Lets an ordinary vertical wheel move a view that scrolls only sideways.
    if (!vertical && horizontal && delta.x == 0.0f) delta.x = delta.y;
    // Wheel up shows what is above: the content moves down.
    SetContentPosition(content->AnchoredPosition() + Vector2(-delta.x, -delta.y));
}

}  // namespace Engine::UI
