/*
 * Works on transform trees: removing children, setting layers, climbing to the top and searching
 * by name, plus deriving a seed from a position. Nothing is kept between calls, so each result
 * depends on the live hierarchy at that moment. Most entry points throw std::invalid_argument for
 * null, while the layer walk quietly skips null or dead objects. The path search runs one
 * depth-first name search per path segment, each starting from the previous hit.
 */
#include "Modules/Utility/Extensions/TransformExtensions.h"

#include <cmath>
#include <limits>

#include "Engine/World.h"

namespace Game {

void TransformExtensions::DestroyChildren(Engine::Transform* transform) {
    if (!transform) throw std::invalid_argument("transform");
    // Counting upwards works because destruction is deferred: the child list keeps its length and
    // indices during the loop.
    for (int i = 0; i < transform->ChildCount(); ++i) Engine::Destroy(transform->Child(i)->Owner());
}

void TransformExtensions::DestroyChildrenImmediate(Engine::Transform* transform) {
    if (!transform) throw std::invalid_argument("transform");
    // Children leave the list at once here, so going from the end keeps the lower indices valid.
    for (int i = transform->ChildCount() - 1; i >= 0; --i) {
        if (i >= transform->ChildCount()) continue;  // a destroy callback removed siblings
        Engine::DestroyImmediate(transform->Child(i)->Owner());
    }
}

void TransformExtensions::SetLayerRecursively(Engine::SceneObject* gameObject, int layerNumber) {
    if (!Engine::Object::IsAlive(gameObject)) return;
    gameObject->SetLayer(layerNumber);
    Engine::Transform& transform = gameObject->GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) SetLayerRecursively(transform.Child(i)->Owner(), layerNumber);
}

int TransformExtensions::GetRandomSeedFromPosition(const Engine::Transform* transform) {
    if (!transform) throw std::invalid_argument("transform");
    const Engine::Vector3 p = transform->Position();
    const float value = (p.x + p.y + p.z) * 1000.0f;
    const float rounded = std::nearbyint(value);  // default rounding mode: halves to even
    // Out of range (or NaN): saturate instead of an undefined conversion.
    if (std::isnan(rounded)) return 0;
    // The limit is 2^31 because the largest int has no exact float form; -2^31 has one and fits an
    // int, so the lower test is strict.
    if (rounded >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (rounded < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

Engine::Transform* TransformExtensions::GetTopmostParent(Engine::Transform* transform) {
    if (!transform) throw std::invalid_argument("transform");
    Engine::Transform* current = transform;
    while (current->Parent() && Engine::Object::IsAlive(current->Parent()->Owner())) current = current->Parent();
    return current;
}

namespace {

Engine::SceneObject* FirstDescendantNamed(Engine::SceneObject* root, std::string_view name) {
    Engine::Transform& t = root->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        Engine::SceneObject* child = t.Child(i)->Owner();
        // A child is tested before its own subtree, and that subtree before the next sibling; the
        // root itself is never tested.
        if (child->Name() == name) return child;
        if (Engine::SceneObject* found = FirstDescendantNamed(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Engine::SceneObject* TransformExtensions::FindDescendant(Engine::SceneObject* root, std::string_view path) {
    if (!root) throw std::invalid_argument("root");
    Engine::SceneObject* current = root;
    while (current && !path.empty()) {
        const size_t slash = path.find('/');
        // Without a slash, the npos length takes the whole rest. For "a/b" this finds "a" first,
        // then searches for "b" only below that object. An empty path never gets here and yields
        // the root.
        current = FirstDescendantNamed(current, path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current;
}

}  // namespace Game
