/*
 * Sphere-shaped collider whose radius is visited after the base fields, checked as positive and
 * reported for change detection.
 */
#pragma once
#include <string_view>

#include "Engine/Physics/Collider.h"
#include "Engine/Serialization/FieldCheck.h"

namespace Engine {

// Scaled by the largest axis of the world scale.
class SphereCollider : public Collider {
public:
    static constexpr std::string_view kTypeName = "Engine.SphereCollider";

    float radius = 0.5f;

    template <class V>
    void VisitFields(V& v) {
        Collider::VisitFields(v);
        v.Field("radius", radius);
    }
    void CheckFields(FieldCheck& check) const { check.Positive("radius", radius); }

    ColliderShape ScaledShape(const Vector3& worldScale) const override;

protected:
    // Only x carries data, so the default gives (0.5, 0, 0, 0); another shape field would need its
    // own slot to be noticed.
    Vector4 ShapeFields() const override { return {radius, 0.0f, 0.0f, 0.0f}; }
};

}  // namespace Engine
