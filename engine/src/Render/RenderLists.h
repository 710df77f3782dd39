#pragma once
#include <algorithm>
#include <vector>

#include "Engine/World.h"

namespace Engine {

class ARenderComponent;
class Camera;

// Enabled render components and cameras of a world, kept by their OnEnable / OnDisable.
struct RenderLists {
    std::vector<Camera*> cameras;
    std::vector<ARenderComponent*> drawables;

    static RenderLists& Get() { return World::CurrentState<RenderLists>(); }
    // The lists of the world `component` lives in.
    template <class C>
    static RenderLists& Of(const C& component) {
        return World::StateOf<RenderLists>(component.Owner() ? component.Owner()->OwningWorld() : nullptr);
    }
    template <class T>
    static void Remove(std::vector<T*>& list, T* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end()) list.erase(it);
    }
};

}  // namespace Engine
