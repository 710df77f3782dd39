#pragma once
#include <algorithm>
#include <vector>

namespace Engine {

class ARenderComponent;
class Camera;

// Enabled render components and cameras, kept by their OnEnable / OnDisable.
struct RenderLists {
    std::vector<Camera*> cameras;
    std::vector<ARenderComponent*> drawables;

    static RenderLists& Get() {
        static RenderLists lists;
        return lists;
    }
    template <class T>
    static void Remove(std::vector<T*>& list, T* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end()) list.erase(it);
    }
};

}  // namespace Engine
