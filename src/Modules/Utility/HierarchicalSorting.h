#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Handle.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

namespace Game {

// Orders components, scene objects and transforms by their place in the loaded
// scenes: scene index, then sibling indices from the root down, ancestors before
// descendants, null (or destroyed) first.
class HierarchicalSorting {
public:
    // A hierarchy path; the back is the top (the scene index).
    using Stack = std::vector<int>;

    HierarchicalSorting() = delete;

    // Compares through a function over (x, y, buffer1, buffer2); the two buffers are
    // reused by every comparison, so one comparer serves one sort at a time.
    template <class T>
    class RelayComparer {
    public:
        using Function = std::function<int(const T&, const T&, Stack&, Stack&)>;

        RelayComparer(Function func, bool reverse) : m_reverse(reverse), m_compareFunction(std::move(func)) {
            if (!m_compareFunction) throw std::invalid_argument("func");
        }

        int Compare(const T& x, const T& y) {
            const int result = m_compareFunction(x, y, m_buffer1, m_buffer2);
            return m_reverse ? -result : result;
        }

    private:
        Stack m_buffer1;
        Stack m_buffer2;
        bool m_reverse;
        Function m_compareFunction;
    };

    static int Compare(const Engine::Component* x, const Engine::Component* y, Stack& buffer1, Stack& buffer2);
    static int Compare(const Engine::SceneObject* x, const Engine::SceneObject* y, Stack& buffer1, Stack& buffer2);
    static int Compare(const Engine::Transform* x, const Engine::Transform* y, Stack& buffer1, Stack& buffer2);

    // Clears `hierarchy` and fills it with the transform's path.
    static void FillHierarchy(const Engine::Transform* transform, Stack& hierarchy);

    // Unstable in-place sorts: equal elements (the same object, two components of one
    // object) may come out in either order. T: a component type, SceneObject or Transform.
    template <class T>
    static void SortByHierarchyInPlace(std::vector<T*>& elements, bool reverse) {
        SortRange(std::span<T*>(elements), reverse);
    }
    template <class T>
    static void SortByHierarchyInPlace(std::vector<Engine::Handle<T>>& elements, bool reverse) {
        SortRange(std::span<Engine::Handle<T>>(elements), reverse);
    }
    template <class T>
    static void SortByHierarchyInPlace(std::span<T*> elements, bool reverse) {
        SortRange(elements, reverse);
    }
    template <class T>
    static void SortByHierarchyInPlace(std::span<Engine::Handle<T>> elements, bool reverse) {
        SortRange(elements, reverse);
    }

private:
    template <class T>
    static const auto* Comparable(const T* element) {
        if constexpr (std::is_base_of_v<Engine::Component, T>)
            return static_cast<const Engine::Component*>(element);
        else if constexpr (std::is_base_of_v<Engine::SceneObject, T>)
            return static_cast<const Engine::SceneObject*>(element);
        else if constexpr (std::is_base_of_v<Engine::Transform, T>)
            return static_cast<const Engine::Transform*>(element);
        else if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const Engine::Component*>(element);  // an interface of a component
        else
            static_assert(std::is_polymorphic_v<T>, "T must be a component, a scene object or a transform");
    }
    template <class T>
    static const auto* Comparable(const Engine::Handle<T>& element) {
        return Comparable(element.Get());
    }

    template <class E>
    static int CompareElements(const E& x, const E& y, Stack& buffer1, Stack& buffer2) {
        return Compare(Comparable(x), Comparable(y), buffer1, buffer2);
    }

    template <class E>
    static void SortRange(std::span<E> elements, bool reverse) {
        RelayComparer<E> comparer(&CompareElements<E>, reverse);
        // std::sort copies its predicate, so the predicate refers to the one comparer.
        std::sort(elements.begin(), elements.end(),
                  [&comparer](const E& x, const E& y) { return comparer.Compare(x, y) < 0; });
    }
};

}  // namespace Game
