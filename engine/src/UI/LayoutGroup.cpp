/*
 * Sizes and positions rects in two phases per axis. Measuring walks the tree bottom up, so each
 * layout group can cache its minimum, preferred and flexible totals from finished children;
 * placing walks top down, so a parent has its final size before it divides it up. The horizontal
 * axis is completed before the vertical one and also gathers the child list that the later steps
 * reuse. A shared flag marks a running rebuild, so that changes made by the layout itself do not
 * request another.
 */
#include "Engine/UI/LayoutGroup.h"

#include <algorithm>

#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

namespace Engine::UI {

namespace {
float Pick(Axis axis, float h, float v) { return axis == Axis::Horizontal ? h : v; }
int A(Axis axis) { return static_cast<int>(axis); }
}  // namespace

LayoutSizes LayoutElement::GetLayoutSizes(Axis axis) const {
    return {Pick(axis, minWidth, minHeight), Pick(axis, preferredWidth, preferredHeight),
            Pick(axis, flexibleWidth, flexibleHeight)};
}

// A disabled element has no say: its ignoreLayout flag counts only while the component is active
// and enabled.
bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    auto* e = rect.GetComponent<LayoutElement>();
    return e && e->IsActiveAndEnabled() && e->ignoreLayout;
}

// Merges the answers of all active layout components on one object, tracking priority separately
// for min, preferred and flexible. A higher priority replaces the value, an equal one keeps the
// larger, and a negative answer is skipped. A preferred 100 at priority 0 and 60 at priority 1
// give 60; at equal priority they give 100.
LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, Axis axis) {
    LayoutSizes out;
    int pri[3] = {-1000, -1000, -1000};
    float* values[3] = {&out.min, &out.preferred, &out.flexible};
    if (!rect.Owner()) return out;
    for (auto& c : rect.Owner()->Components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e || !c->IsAlive() || !c->IsActiveAndEnabled()) continue;
        LayoutSizes s = e->GetLayoutSizes(axis);
        float got[3] = {s.min, s.preferred, s.flexible};
        int p = e->LayoutPriority();
        for (int i = 0; i < 3; ++i) {
            if (got[i] < 0 || p < pri[i]) continue;
            if (p > pri[i]) *values[i] = got[i];
            else *values[i] = std::max(*values[i], got[i]);
            pri[i] = p;
        }
    }
    // Keeps min <= preferred, which the std::clamp bounds and the interpolation in SetChildren
    // depend on.
    out.preferred = std::max(out.preferred, out.min);
    return out;
}

void LayoutGroup::OnEnable() { if (auto* rt = GetComponent<RectTransform>()) rt->MarkLayoutDirty(); }
void LayoutGroup::OnDisable() {
    if (auto* rt = GetComponent<RectTransform>()) rt->MarkLayoutDirty();
    // The list holds raw pointers from the last measuring pass, so a child may have been destroyed
    // since. One that another driver has taken over is left alone.
    for (auto* child : m_children)
        if (Object::IsAlive(child) && child->Driver() == this) child->SetDriven(nullptr, DrivenProperties::None);
    m_children.clear();
}

LayoutSizes LayoutGroup::GetLayoutSizes(Axis axis) const { return m_sizes[A(axis)]; }

// Keeps sibling order, which becomes the placement order. Inactive objects, objects without a
// RectTransform and those that opt out take no space.
void LayoutGroup::CollectChildren() {
    m_children.clear();
    Transform& t = GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        SceneObject* o = t.Child(i)->Owner();
        if (!o->IsActiveInHierarchy()) continue;
        auto* rt = o->GetComponent<RectTransform>();
        if (rt && !LayoutUtility::IgnoresLayout(*rt)) m_children.push_back(rt);
    }
}

LayoutSizes LayoutGroup::ChildSizes(RectTransform& child, Axis axis) const {
    bool control = axis == Axis::Horizontal ? childControlWidth : childControlHeight;
    bool expand = axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes s;
    if (control) {
        s = LayoutUtility::GetSizes(child, axis);
    } else {
        float size = child.GetRect().Size()[A(axis)];
        // A child whose size is not controlled reports its current size as both min and preferred,
        // so the totals treat it as rigid.
        s = {size, size, 0.0f};
    }
    // Gives children without a weight of their own an equal share of spare space, while a child
    // with weight 3 keeps its 3.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void LayoutGroup::CalculateLayout(Axis axis) {
    // Only the horizontal pass refreshes the list; a vertical pass on its own would work with the
    // children found by the last horizontal one.
    if (axis == Axis::Horizontal) CollectChildren();
    float pad = axis == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
    LayoutSizes total;
    bool along = axis == m_mainAxis;
    for (auto* child : m_children) {
        LayoutSizes s = ChildSizes(*child, axis);
        // Sizes add up along the main axis, and the largest counts across it. Preferred sizes 50
        // and 80 with spacing 10 and 10 of padding in total give 150 along and 90 across.
        if (along) {
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    // The count is unsigned, so the test also keeps an empty list from wrapping around in size() -
    // 1.
    if (along && m_children.size() > 1) {
        float gaps = spacing * static_cast<float>(m_children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.min += pad;
    total.preferred += pad;
    m_sizes[A(axis)] = total;
}

void LayoutGroup::SetChildren(Axis axis) {
    auto* self = GetComponent<RectTransform>();
    if (!self) return;
    int ai = A(axis);
    bool horizontal = axis == Axis::Horizontal;
    bool control = horizontal ? childControlWidth : childControlHeight;
    float size = self->GetRect().Size()[ai];
    float start = horizontal ? padding.left : padding.top;  // measured from the left / the top
    float inner = size - (horizontal ? padding.left + padding.right : padding.top + padding.bottom);
    // The alignment value indexes a 3 by 3 grid row by row from the top left: 5 is column 2 and
    // row 1, so align is 1.0 horizontally and 0.5 vertically.
    int anchor = static_cast<int>(childAlignment);
    float align = horizontal ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;

    auto place = [&](RectTransform* child, float pos, float childSize) {
        child->SetDriven(this, DrivenProperties::AnchoredPositionX | DrivenProperties::AnchoredPositionY |
                                   DrivenProperties::Anchors |
                                   (control ? (horizontal ? DrivenProperties::SizeDeltaX : DrivenProperties::SizeDeltaY)
                                            : DrivenProperties::None));
        Vector2 amin = child->AnchorMin(), amax = child->AnchorMax();
        Vector2 ap = child->AnchoredPosition(), sd = child->SizeDelta();
        if (horizontal) {
            // Collapsing both anchors onto the left edge, or the top edge below, makes sizeDelta
            // equal the real size and the position a plain offset from that edge.
            amin.x = amax.x = 0.0f;
            sd.x = childSize;
            ap.x = pos + childSize * child->Pivot().x;
        } else {
            amin.y = amax.y = 1.0f;
            sd.y = childSize;
            // Y grows upwards while pos is measured down from the top. With pos 10, size 40 and
            // pivot 0.5, the result is -30.
            ap.y = -(pos + childSize * (1.0f - child->Pivot().y));
        }
        child->SetAnchors(amin, amax);
        child->SetSizeDelta(sd);
        child->SetAnchoredPosition(ap);
    };

    if (axis != m_mainAxis) {
        for (auto* child : m_children) {
            LayoutSizes s = ChildSizes(*child, axis);
            // Across the main axis a flexible child fills the inner space and a fixed one stops at
            // its preferred size, though neither goes below its min. With inner 100, min 20 and
            // preferred 60, that is 100 or 60.
            float childSize = control ? std::clamp(inner, s.min, s.flexible > 0 ? std::max(inner, s.min) : s.preferred)
                                      : child->GetRect().Size()[ai];
            place(child, start + (inner - childSize) * align, childSize);
        }
        return;
    }

    const LayoutSizes& total = m_sizes[ai];
    float pad = size - inner;
    float minT = 0, flexMult = 0;
    // The cached totals already include padding, so they are compared with the full size, not with
    // inner.
    float surplus = size - total.preferred;
    if (size < total.preferred) {
        float range = total.preferred - total.min;
        // Below the preferred total, every controlled child shrinks by the same fraction of its
        // own range. Size 120 between min 100 and preferred 140 gives 0.5; below the min total it
        // stays 0, and the children overflow.
        minT = range > 0 ? std::clamp((size - total.min) / range, 0.0f, 1.0f) : 0.0f;
    } else {
        minT = 1.0f;
        // Spare space per unit of weight: a surplus of 60 over a total weight of 3 gives 20, so a
        // child of weight 2 grows by 40.
        if (total.flexible > 0) flexMult = surplus / total.flexible;
    }
    float pos = start;
    // With no weight to absorb the surplus, the row or column is shifted as one block.
    if (total.flexible <= 0 && surplus > 0) pos += surplus * align;
    (void)pad;
    for (auto* child : m_children) {
        LayoutSizes s = ChildSizes(*child, axis);
        float childSize = s.min + (s.preferred - s.min) * minT + s.flexible * flexMult;
        if (!control) childSize = child->GetRect().Size()[ai];
        place(child, pos, childSize);
        pos += childSize + spacing;
    }
}

void ContentSizeFitter::OnEnable() { if (auto* rt = GetComponent<RectTransform>()) rt->MarkLayoutDirty(); }

void ContentSizeFitter::SetLayout(Axis axis) {
    FitMode mode = axis == Axis::Horizontal ? horizontalFit : verticalFit;
    auto* rt = GetComponent<RectTransform>();
    if (mode == FitMode::Unconstrained || !rt) return;
    // Includes the totals cached by a group on the same object, so that axis must have been
    // measured first.
    LayoutSizes s = LayoutUtility::GetSizes(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? s.min : s.preferred);
}

namespace {
// Children go first because a group reads their cached sizes. A child without a RectTransform ends
// the descent, so rects below it are not reached.
void Measure(RectTransform& rt, Axis axis) {
    SceneObject* o = rt.Owner();
    if (!o->IsActiveInHierarchy()) return;
    Transform& t = o->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        if (auto* c = t.Child(i)->Owner()->GetComponent<RectTransform>()) Measure(*c, axis);
    for (auto& c : o->Components())
        if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->IsAlive() && g->IsActiveAndEnabled())
            g->CalculateLayout(axis);
}

// The fitter runs before the group on the same object, as the group divides the size the fitter
// has just set. Children follow last, once their own size on this axis is settled.
void Place(RectTransform& rt, Axis axis) {
    SceneObject* o = rt.Owner();
    if (!o->IsActiveInHierarchy()) return;
    for (auto& c : o->Components())
        if (auto* f = dynamic_cast<ContentSizeFitter*>(c.get()); f && f->IsAlive() && f->IsActiveAndEnabled())
            f->SetLayout(axis);
    for (auto& c : o->Components())
        if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->IsAlive() && g->IsActiveAndEnabled())
            g->SetChildren(axis);
    Transform& t = o->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        if (auto* c = t.Child(i)->Owner()->GetComponent<RectTransform>()) Place(*c, axis);
}
}  // namespace

namespace {
bool g_rebuilding = false;
}

bool LayoutRebuilder::IsRebuilding() { return g_rebuilding; }

void LayoutRebuilder::Rebuild(RectTransform* root) {
    if (!root || !root->Owner() || g_rebuilding) return;
    g_rebuilding = true;
    // Clears the flag however the function is left, including by an exception; a flag left set
    // would block every later rebuild.
    struct Reset { ~Reset() { g_rebuilding = false; } } reset;
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        Measure(*root, axis);
        Place(*root, axis);
    }
}

void LayoutRebuilder::MarkForRebuild(RectTransform* rect) {
    if (rect) rect->MarkLayoutDirty();
}

}  // namespace Engine::UI
