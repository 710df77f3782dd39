#pragma once
#include <array>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace UDM::UI {

// The values and names of an enumeration, for drop-downs over all of its values. Specialise with
//   static constexpr std::array<std::pair<E, std::string_view>, N> kValues{...};  (declaration order)
template <class E>
struct EnumValues;

template <class E>
concept ListedEnum = std::is_enum_v<E> && requires { EnumValues<E>::kValues; };

// The value's default text: booleans as "True"/"False", enumerations by name, numbers in
// their shortest form, texts as they are.
template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (ListedEnum<T>) {
        for (const auto& [v, name] : EnumValues<T>::kValues)
            if (v == value) return std::string(name);
        return fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_enum_v<T>) {
        return fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        return fmt::format("{}", value);
    }
}

template <ListedEnum E>
std::vector<E> AllValues() {
    std::vector<E> out;
    for (const auto& entry : EnumValues<E>::kValues) out.push_back(entry.first);
    return out;
}

}  // namespace UDM::UI
