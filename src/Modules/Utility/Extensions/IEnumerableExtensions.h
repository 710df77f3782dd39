#pragma once
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Random.h"

namespace Game {

// Enumerator of the lazy shuffle: each step picks one of the not yet yielded elements with the
// shared generator. The swap that parks a yielded element at the back is made on the next step.
template <class T>
class ShuffleEnumerator {
public:
    explicit ShuffleEnumerator(std::shared_ptr<std::vector<T>> list) : m_list(std::move(list)) {}

    bool MoveNext() {
        auto& list = *m_list;
        switch (m_state) {
            case State::NotStarted:
                m_i = static_cast<int>(list.size()) - 1;
                break;
            case State::Suspended:
                if (m_randomIndex != m_i) list[static_cast<size_t>(m_randomIndex)] = std::move(list[static_cast<size_t>(m_i)]);
                list[static_cast<size_t>(m_i)] = std::move(m_temp);
                --m_i;
                break;
            case State::Finished:
                return false;
        }
        if (m_i <= 0) {
            m_state = State::Finished;
            if (list.empty()) return false;
            m_current = list[0];
            return true;
        }
        m_randomIndex = Engine::Random::Range(0, m_i + 1);
        m_temp = list[static_cast<size_t>(m_randomIndex)];
        m_current = m_temp;
        m_state = State::Suspended;
        return true;
    }

    const T& Current() const { return m_current; }
    [[noreturn]] void Reset() { throw std::logic_error("unsupported"); }
    void Dispose() {}

private:
    enum class State { NotStarted, Suspended, Finished };

    std::shared_ptr<std::vector<T>> m_list;
    int m_i = 0;
    int m_randomIndex = 0;
    T m_temp{};
    T m_current{};
    State m_state = State::NotStarted;
};

// The lazy shuffle over a list; every enumeration shuffles the list (as it is then) again.
template <class T>
class ShuffleSequence {
public:
    class Iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(ShuffleEnumerator<T> enumerator) : m_enumerator(std::move(enumerator)) {
            m_done = !m_enumerator->MoveNext();
        }
        const T& operator*() const { return m_enumerator->Current(); }
        Iterator& operator++() {
            m_done = !m_enumerator->MoveNext();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.m_done; }

    private:
        std::optional<ShuffleEnumerator<T>> m_enumerator;
        bool m_done = true;
    };

    explicit ShuffleSequence(std::shared_ptr<std::vector<T>> list) : m_list(std::move(list)) {}

    ShuffleEnumerator<T> GetEnumerator() const { return ShuffleEnumerator<T>(m_list); }
    Iterator begin() const { return Iterator(GetEnumerator()); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::shared_ptr<std::vector<T>> m_list;
};

class IEnumerableExtensions {
public:
    IEnumerableExtensions() = delete;

    // The element with the greatest key, the first of equals; T{} for an empty sequence.
    template <std::ranges::input_range R, class F>
    static std::ranges::range_value_t<R> MaxBy(R&& source, F evaluate) {
        return SelectBy(std::forward<R>(source), evaluate, [](const auto& key, const auto& best) { return best < key; });
    }

    // The element with the least key, the first of equals; T{} for an empty sequence.
    template <std::ranges::input_range R, class F>
    static std::ranges::range_value_t<R> MinBy(R&& source, F evaluate) {
        return SelectBy(std::forward<R>(source), evaluate, [](const auto& key, const auto& best) { return key < best; });
    }

    // Lazy shuffle over a copy of the source; the source stays as it is.
    template <std::ranges::input_range R>
    static ShuffleSequence<std::ranges::range_value_t<R>> Shuffle(const R& source) {
        using T = std::ranges::range_value_t<R>;
        auto copy = std::make_shared<std::vector<T>>(std::ranges::begin(source), std::ranges::end(source));
        return ShuffleSequence<T>(std::move(copy));
    }
    template <class T>
    static ShuffleSequence<T> Shuffle(const std::vector<T>* source) {
        if (!source) throw std::invalid_argument("source");
        return Shuffle(*source);
    }

    // Lazy shuffle that permutes `source` itself while it is read; the list must outlive the sequence.
    template <class T>
    static ShuffleSequence<T> ShuffleModifying(std::vector<T>& source) {
        return ShuffleSequence<T>(std::shared_ptr<std::vector<T>>(std::shared_ptr<void>(), &source));
    }
    template <class T>
    static ShuffleSequence<T> ShuffleModifying(std::vector<T>* source) {
        if (!source) throw std::invalid_argument("source");
        return ShuffleModifying(*source);
    }

private:
    template <class R, class F, class Better>
    static std::ranges::range_value_t<R> SelectBy(R&& source, F& evaluate, Better better) {
        using T = std::ranges::range_value_t<R>;
        using Key = std::decay_t<std::invoke_result_t<F&, std::ranges::range_reference_t<R>>>;
        std::optional<T> best;
        std::optional<Key> bestKey;
        for (auto&& element : source) {
            Key key = std::invoke(evaluate, element);
            if (!bestKey || better(key, *bestKey)) {
                bestKey.emplace(std::move(key));
                best.emplace(element);
            }
        }
        return best ? std::move(*best) : T{};
    }
};

}  // namespace Game
