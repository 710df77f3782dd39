#pragma once
#include <cstddef>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Random.h"

namespace Game {

class IListExtensions {
public:
    IListExtensions() = delete;

    // An element at a shared-generator index; T{} for an empty list.
    template <std::ranges::random_access_range R>
        requires std::ranges::sized_range<R>
    static std::ranges::range_value_t<const R> TakeRandom(const R& source) {
        const int count = Count(source);
        if (count == 0) return {};
        return std::ranges::begin(source)[Engine::Random::Range(0, count)];
    }

    // The same with `rnd` drawing the index.
    template <std::ranges::random_access_range R>
        requires std::ranges::sized_range<R>
    static std::ranges::range_value_t<const R> TakeRandom(const R& source, Engine::SeededRandom& rnd) {
        const int count = Count(source);
        if (count == 0) return {};
        return std::ranges::begin(source)[rnd.Next(0, count)];
    }

    // Removes and returns the element at a shared-generator index; T{} for an empty list.
    template <class T>
    static T CutRandom(std::vector<T>& source) {
        if (source.empty()) return T{};
        const auto index = static_cast<std::ptrdiff_t>(Engine::Random::Range(0, Count(source)));
        T value = std::move(source[static_cast<size_t>(index)]);
        source.erase(source.begin() + index);
        return value;
    }

    // A shared-generator index in [0, count); 0 for an empty list (not a valid index).
    template <std::ranges::sized_range R>
    static int GetRandomIndex(const R& source) {
        return Engine::Random::Range(0, Count(source));
    }

    // Index of the first element matching `predicate`, -1 when none.
    template <std::ranges::input_range R, class P>
    static int FindIndex(const R& source, P predicate) {
        int index = 0;
        for (auto&& element : source) {
            if (std::invoke(predicate, element)) return index;
            ++index;
        }
        return -1;
    }

    // Grows with copies of `fillWith` or cuts the tail. Throws std::out_of_range for a negative size.
    template <class T>
    static void Resize(std::vector<T>& list, int newSize, const T& fillWith) {
        if (newSize < 0) throw std::out_of_range("newSize");
        const auto size = static_cast<size_t>(newSize);
        if (size > list.size()) {
            if (list.capacity() < size) list.reserve(size);
            list.insert(list.end(), size - list.size(), fillWith);
        } else if (size < list.size()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(size), list.end());
        }
    }
    template <class T>
    static void Resize(std::vector<T>& list, int newSize) {
        Resize(list, newSize, T{});
    }

    // Fisher-Yates with the shared generator.
    template <std::ranges::random_access_range R>
        requires std::ranges::sized_range<R>
    static void ShuffleInPlace(R&& source) {
        ShuffleWith(source, [](int bound) { return Engine::Random::Range(0, bound); });
    }

    // Fisher-Yates with a new generator seeded with `seed`: equal seeds, equal permutations.
    template <std::ranges::random_access_range R>
        requires std::ranges::sized_range<R>
    static void ShuffleInPlace(R&& source, int seed) {
        Engine::SeededRandom rnd(static_cast<uint64_t>(static_cast<int64_t>(seed)));
        ShuffleWith(source, [&rnd](int bound) { return rnd.Next(0, bound); });
    }

private:
    template <class R>
    static int Count(const R& source) {
        return static_cast<int>(std::ranges::size(source));
    }

    template <class R, class Draw>
    static void ShuffleWith(R& source, Draw draw) {
        const int n = Count(source);
        auto first = std::ranges::begin(source);
        for (int i = n - 1; i >= 1; --i) {
            const int j = draw(i + 1);
            if (j != i) std::ranges::iter_swap(first + i, first + j);
        }
    }
};

}  // namespace Game
