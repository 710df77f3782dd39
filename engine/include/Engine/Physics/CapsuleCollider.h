#pragma once
#include <string_view>

#include "Engine/Physics/Collider.h"
#include "Engine/Serialization/FieldCheck.h"

namespace Engine {

// `height` is end to end (at least twice the radius); `direction` is the axis: 0 x, 1 y, 2 z.
// The radius scales with the larger of the two other axes.
class CapsuleCollider : public Collider {
public:
    static constexpr std::string_view kTypeName = "Engine.CapsuleCollider";

    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    template <class V>
    void VisitFields(V& v) {
        Collider::VisitFields(v);
        v.Field("radius", radius);
        v.Field("height", height);
        v.Field("direction", direction);
    }
    void CheckFields(FieldCheck& check) const {
        check.Positive("radius", radius);
        check.Positive("height", height);
    }

    ColliderShape ScaledShape(const Vector3& worldScale) const override;

protected:
    Vector4 ShapeFields() const override { return {radius, height, static_cast<float>(direction), 0.0f}; }
};

}  // namespace Engine
