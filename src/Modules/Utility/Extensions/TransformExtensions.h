#pragma once
#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderComponent.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"

namespace Game {

class TransformExtensions {
public:
    TransformExtensions() = delete;

    // Requests destruction (end of frame) of every direct child, first to last.
    static void DestroyChildren(Engine::Transform* transform);
    // Destroys every direct child at once, last to first.
    static void DestroyChildrenImmediate(Engine::Transform* transform);
    // The object and all its descendants, inactive ones included; nothing for a null or destroyed object.
    static void SetLayerRecursively(Engine::SceneObject* gameObject, int layerNumber);
    // (x + y + z) * 1000 of the world position in single precision, rounded half to even.
    static int GetRandomSeedFromPosition(const Engine::Transform* transform);
    // The last live ancestor (the transform itself when it has no parent).
    static Engine::Transform* GetTopmostParent(Engine::Transform* transform);
    // The object reached from `root` by a "/"-separated path of names, each the first descendant
    // of that name (depth first, inactive ones included) below the one before; null when one is missing.
    static Engine::SceneObject* FindDescendant(Engine::SceneObject* root, std::string_view path);

    // The top centre of the box around the world bounds of every T (a renderer kind) on the
    // transform's active descendants, itself included; the box starts empty at the transform's position.
    template <class T>
    static Engine::Vector3 GetTopPointOfBoundingBox(Engine::Transform* transform) {
        static_assert(std::is_base_of_v<Engine::ARenderComponent, T>, "T must be a renderer");
        if (!transform) throw std::invalid_argument("transform");
        thread_local std::vector<T*> renderers;  // reused between calls
        renderers.clear();
        transform->Owner()->GetComponentsInChildren<T>(renderers, false);
        Engine::Bounds box{transform->Position(), Engine::Vector3(0.0f)};
        for (T* renderer : renderers) box.Encapsulate(renderer->WorldBounds());
        renderers.clear();
        Engine::Vector3 top = box.center;
        top.y = box.center.y + box.extents.y;
        return top;
    }
    // The same over every renderer kind.
    static Engine::Vector3 GetTopPointOfBoundingBox(Engine::Transform* transform) {
        return GetTopPointOfBoundingBox<Engine::ARenderComponent>(transform);
    }
    // The same over mesh renderers only.
    static Engine::Vector3 GetTopPointOfBoundingBoxMesh(Engine::Transform* transform) {
        return GetTopPointOfBoundingBox<Engine::MeshRenderer>(transform);
    }

    // Sorts every T on the object and its descendants (inactive included, hierarchy order)
    // with `comparer` (int(T*, T*), negative when the first goes first; unstable sort)
    // and gives the i-th one's transform sibling index i.
    template <class T, class Comparer>
    static void ReorderChildren(Engine::SceneObject* gameObject, Comparer comparer) {
        if (!gameObject) throw std::invalid_argument("gameObject");
        std::vector<T*> components;
        gameObject->GetComponentsInChildren<T>(components, true);
        std::sort(components.begin(), components.end(),
                  [&comparer](T* x, T* y) { return comparer(x, y) < 0; });
        for (size_t i = 0; i < components.size(); ++i)
            components[i]->GetTransform().SetSiblingIndex(static_cast<int>(i));
    }
    template <class T, class Comparer>
    static void ReorderChildren(Engine::Transform* transform, Comparer comparer) {
        if (!transform) throw std::invalid_argument("transform");
        ReorderChildren<T>(transform->Owner(), std::move(comparer));
    }

    // The first T on the object or its active descendants.
    template <class T>
    static bool TryGetComponentInChildren(Engine::SceneObject* gameObject, T*& component) {
        if (!gameObject) throw std::invalid_argument("gameObject");
        component = gameObject->GetComponentInChildren<T>(false);
        return component != nullptr;
    }
};

}  // namespace Game
