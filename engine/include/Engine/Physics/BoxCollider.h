/*
 * Box-shaped collider that adds its edge lengths to the base collider's fields and exposes them
 * for visiting, checking and change detection.
 */
#pragma once
#include <string_view>

#include "Engine/Physics/Collider.h"
#include "Engine/Serialization/FieldCheck.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    static constexpr std::string_view kTypeName = "Engine.BoxCollider";

    Vector3 size{1.0f, 1.0f, 1.0f};

    template <class V>
    void VisitFields(V& v) {
        Collider::VisitFields(v);
        v.Field("size", size);
    }
    void CheckFields(FieldCheck& check) const { check.Positive("size", size); }

    ColliderShape ScaledShape(const Vector3& worldScale) const override;

protected:
    // x, y and z carry `size` and w stays zero: the default gives (1, 1, 1, 0).
    Vector4 ShapeFields() const override { return {size, 0.0f}; }
};

}  // namespace Engine
