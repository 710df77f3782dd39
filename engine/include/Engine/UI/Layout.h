#pragma once
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// Anything that reports a size to layout groups and fitters (negative = no opinion).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual LayoutSizes GetLayoutSizes(Axis axis) const = 0;
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace Engine::UI
