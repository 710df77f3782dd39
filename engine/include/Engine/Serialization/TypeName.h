#pragma once
#include <concepts>
#include <string_view>

namespace Engine {

// A serialisable type names itself: `static constexpr std::string_view kTypeName = "Game.GameProgressData";`
// (namespace-qualified, dot-separated).
template <class T>
concept HasTypeName = requires {
    { T::kTypeName } -> std::convertible_to<std::string_view>;
};

template <HasTypeName T>
constexpr std::string_view TypeName() {
    return T::kTypeName;
}

// The part after the last dot.
template <HasTypeName T>
constexpr std::string_view SimpleTypeName() {
    constexpr std::string_view name = T::kTypeName;
    constexpr auto dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

}  // namespace Engine
