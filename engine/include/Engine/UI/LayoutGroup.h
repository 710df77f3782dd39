#pragma once
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/UI/Layout.h"

namespace Engine::UI {

enum class TextAnchor {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    template <class V> void VisitFields(V& v) {
        v.Field("left", left);
        v.Field("right", right);
        v.Field("top", top);
        v.Field("bottom", bottom);
    }
};

// Overrides the sizes the object reports to layouts (negative = not set).
class LayoutElement : public Component, public ILayoutElement {
public:
    static constexpr std::string_view kTypeName = "Engine.LayoutElement";
    template <class V> void VisitFields(V& v) {
        v.Field("ignoreLayout", ignoreLayout);
        v.Field("minWidth", minWidth);
        v.Field("minHeight", minHeight);
        v.Field("preferredWidth", preferredWidth);
        v.Field("preferredHeight", preferredHeight);
        v.Field("flexibleWidth", flexibleWidth);
        v.Field("flexibleHeight", flexibleHeight);
    }

    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    LayoutSizes GetLayoutSizes(Axis axis) const override;
    int LayoutPriority() const override { return 1; }
};

// Sizes an object combined from its layout-element components (highest priority wins per value).
struct LayoutUtility {
    static LayoutSizes GetSizes(const RectTransform& rect, Axis axis);
    static bool IgnoresLayout(const RectTransform& rect);
};

// Places the active children one after another along an axis.
class LayoutGroup : public Component, public ILayoutElement {
public:
    template <class V> void VisitFields(V& v) {
        v.Field("padding", padding);
        v.Field("spacing", spacing);
        v.Field("childAlignment", childAlignment);
        v.Field("childControlWidth", childControlWidth);
        v.Field("childControlHeight", childControlHeight);
        v.Field("childForceExpandWidth", childForceExpandWidth);
        v.Field("childForceExpandHeight", childForceExpandHeight);
    }

    Padding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    LayoutSizes GetLayoutSizes(Axis axis) const override;

    // Used by the rebuilder: measure from the children, then place them.
    void CalculateLayout(Axis axis);
    void SetChildren(Axis axis);

protected:
    explicit LayoutGroup(Axis mainAxis) : m_mainAxis(mainAxis) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    void CollectChildren();
    LayoutSizes ChildSizes(RectTransform& child, Axis axis) const;

    Axis m_mainAxis;
    LayoutSizes m_sizes[2];
    std::vector<RectTransform*> m_children;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    static constexpr std::string_view kTypeName = "Engine.HorizontalLayoutGroup";
    HorizontalLayoutGroup() : LayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    static constexpr std::string_view kTypeName = "Engine.VerticalLayoutGroup";
    VerticalLayoutGroup() : LayoutGroup(Axis::Vertical) {}
};

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

// Sizes its own rectangle to what its layout reports.
class ContentSizeFitter : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.ContentSizeFitter";
    template <class V> void VisitFields(V& v) {
        v.Field("horizontalFit", horizontalFit);
        v.Field("verticalFit", verticalFit);
    }

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(Axis axis);

protected:
    void OnEnable() override;
};

// Runs layout passes over a hierarchy: for each axis, sizes are measured bottom-up and
// then applied top-down (fitters size their own rectangle before groups place children).
class LayoutRebuilder {
public:
    static void Rebuild(RectTransform* root);
    // Marks the canvas of `rect` for a rebuild at its next update.
    static void MarkForRebuild(RectTransform* rect);
    // True inside Rebuild (changes made by layouts don't mark again).
    static bool IsRebuilding();
};

}  // namespace Engine::UI
