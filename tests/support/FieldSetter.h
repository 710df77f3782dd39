#pragma once
#include <string_view>
#include <type_traits>
#include <utility>

namespace TestSupport {

// Sets one designer field by name, as a scene file would; the value's type must match exactly.
template <class T>
struct NamedFieldSetter {
    std::string_view name;
    const T& value;
    bool found = false;
    template <class X>
    void Field(std::string_view field, X& target) {
        if constexpr (std::is_same_v<X, T>)
            if (field == name) {
                target = value;
                found = true;
            }
    }
};

// Returns whether the field was found.
template <class C, class T>
bool SetField(C& component, std::string_view name, const T& value) {
    NamedFieldSetter<T> setter{name, value};
    component.VisitFields(setter);
    return setter.found;
}

}  // namespace TestSupport
