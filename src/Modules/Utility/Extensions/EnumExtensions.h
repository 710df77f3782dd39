#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>

namespace Game {

// The values of an enum, declared next to it:
//   template <> struct Game::EnumValues<Kind> { static constexpr std::array values{Kind::A, Kind::B}; };
template <class T>
struct EnumValues;

class EnumExtensions {
public:
    EnumExtensions() = delete;

    // The value after `src` in ascending numeric order; the first after the last and for unknown values.
    template <class T>
        requires std::is_enum_v<T>
    static T NextValue(T src) {
        static constexpr auto sorted = Sorted<T>();
        static_assert(!sorted.empty(), "EnumValues<T>::values must not be empty");
        for (size_t i = 0; i < sorted.size(); ++i)
            if (sorted[i] == src) return sorted[(i + 1) % sorted.size()];
        return sorted[0];
    }

private:
    template <class T>
    static constexpr auto Sorted() {
        auto values = EnumValues<T>::values;
        std::sort(values.begin(), values.end(), [](T a, T b) {
            return static_cast<std::underlying_type_t<T>>(a) < static_cast<std::underlying_type_t<T>>(b);
        });
        return values;
    }
};

}  // namespace Game
