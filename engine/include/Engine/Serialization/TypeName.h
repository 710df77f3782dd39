#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>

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

// The C++ name of a type as written in code ("Game::TowerConfig"), for messages.
std::string ReadableTypeName(const std::type_info& type);

}  // namespace Engine
