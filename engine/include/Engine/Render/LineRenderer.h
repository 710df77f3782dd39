#pragma once
#include <string_view>
#include <vector>

#include "Engine/Render/Material.h"
#include "Engine/Render/RenderComponent.h"

namespace Engine {

// A camera-facing ribbon through its points; width and colour go from start to end.
class LineRenderer : public ARenderComponent {
public:
    static constexpr std::string_view kTypeName = "Engine.LineRenderer";

    std::vector<Vector3> positions;
    bool useWorldSpace = true;  // false: points are in the object's local space
    bool loop = false;          // joins the last point to the first
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};

    template <class V>
    void VisitFields(V& v) {
        ARenderComponent::VisitFields(v);
        v.Field("positions", positions);
        v.Field("useWorldSpace", useWorldSpace);
        v.Field("loop", loop);
        v.Field("startWidth", startWidth);
        v.Field("endWidth", endWidth);
        v.Field("widthMultiplier", widthMultiplier);
        v.Field("startColor", startColor);
        v.Field("endColor", endColor);
    }

    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPosition(int index, const Vector3& p);
    Vector3 WorldPoint(int index) const;

    Bounds WorldBounds() const override;
    void Submit(RenderSubmission& out, const CameraView& view) const override;

private:
    mutable Material m_material{MaterialKind::Unlit};
};

}  // namespace Engine
