#pragma once
#include <string_view>

namespace Engine {

// The field-visitor convention. A serialisable type lists its fields, base first:
//
//     template <class V> void VisitFields(V& v) {
//         Base::VisitFields(v);
//         v.Field("levelNumber", levelNumber);
//         v.Field("towers", towers);
//     }
//
// Visitors provide `template <class X> void Field(std::string_view name, X& value)`.
// Derived read-only values are simply not listed.
struct FieldVisitorProbe {
    template <class X>
    void Field(std::string_view, X&) {}
};

template <class T>
concept Visitable = requires(T& object, FieldVisitorProbe& probe) { object.VisitFields(probe); };

}  // namespace Engine
