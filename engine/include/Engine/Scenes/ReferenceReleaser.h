#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Handle.h"
#include "Engine/Scenes/BoundEvent.h"
#include "Engine/Serialization/FieldVisitor.h"
#include "Engine/Serialization/Json.h"

namespace Engine {

template <class X>
struct IsHandleType : std::false_type {};
template <class X>
struct IsHandleType<Handle<X>> : std::true_type {};

// A field visitor that drops the scene references of a destroyed component (handles,
// lists of handles, bound events, nested structs), so two components that refer to each
// other don't keep each other in memory once they are gone.
class ReferenceReleaser {
public:
    template <class X>
    void Field(std::string_view, X& value) { Release(value); }

private:
    template <class X>
    static constexpr bool IsHandle = IsHandleType<X>::value;

    template <class X>
    void Release(X& value) {
        if constexpr (IsHandle<X>) {
            value.Reset();
        } else if constexpr (std::is_same_v<X, BoundEvent>) {
            value.Clear();
        } else if constexpr (std::is_same_v<X, JsonValue>) {
            // plain data: holds no references
        } else if constexpr (requires { typename X::value_type; value.begin(); value.end(); } &&
                             !std::is_same_v<X, std::string> && !std::is_same_v<X, std::vector<bool>>) {
            for (auto& element : value) Release(element);
            if constexpr (IsHandle<typename X::value_type>) value.clear();
        } else if constexpr (requires { value.has_value(); *value; }) {
            if (value) Release(*value);
        } else if constexpr (Visitable<X>) {
            value.VisitFields(*this);
        }
    }
};

}  // namespace Engine
