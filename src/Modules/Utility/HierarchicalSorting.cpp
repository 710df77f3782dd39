/*
 * Compares two objects by their position in the scene hierarchy. The component and scene object
 * overloads reduce their arguments to transforms, and the transform overload does the ordering. It
 * writes each transform's path into a caller's buffer and then consumes both paths from the top
 * down until they differ. The two buffers must be distinct; their old contents are discarded, and
 * keeping them between calls saves allocations.
 */
#include "Modules/Utility/HierarchicalSorting.h"

#include "Engine/Scene.h"
#include "Engine/World.h"

namespace Game {

namespace {

// A transform counts as null when its object is missing or destroyed.
const Engine::Transform* LiveOrNull(const Engine::Transform* transform) {
    return transform && Engine::Object::IsAlive(transform->Owner()) ? transform : nullptr;
}

int CompareInts(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

int HierarchicalSorting::Compare(const Engine::Component* x, const Engine::Component* y, Stack& buffer1,
                                 Stack& buffer2) {
    // Liveness is checked before the transform is fetched, so a dead component becomes null and
    // sorts first.
    const Engine::Transform* tx = Engine::Object::IsAlive(x) && x->Owner() ? &x->GetTransform() : nullptr;
    const Engine::Transform* ty = Engine::Object::IsAlive(y) && y->Owner() ? &y->GetTransform() : nullptr;
    return Compare(tx, ty, buffer1, buffer2);
}

int HierarchicalSorting::Compare(const Engine::SceneObject* x, const Engine::SceneObject* y, Stack& buffer1,
                                 Stack& buffer2) {
    const Engine::Transform* tx = Engine::Object::IsAlive(x) ? &x->GetTransform() : nullptr;
    const Engine::Transform* ty = Engine::Object::IsAlive(y) ? &y->GetTransform() : nullptr;
    return Compare(tx, ty, buffer1, buffer2);
}

int HierarchicalSorting::Compare(const Engine::Transform* x, const Engine::Transform* y, Stack& buffer1,
                                 Stack& buffer2) {
    // Nulls must be settled before the paths are built, since FillHierarchy throws on a null
    // transform.
    x = LiveOrNull(x);
    y = LiveOrNull(y);
    if (!x && !y) return 0;
    if (!x) return -1;
    if (!y) return 1;

    FillHierarchy(x, buffer1);
    FillHierarchy(y, buffer2);
    while (true) {
        if (buffer1.empty() && buffer2.empty()) return 0;
        if (buffer1.empty()) return -1;  // an ancestor comes before its descendants
        if (buffer2.empty()) return 1;
        // The back holds the outermost level still uncompared: the scene index first, then the
        // root's sibling index, and so on downwards.
        const int a = buffer1.back();
        const int b = buffer2.back();
        buffer1.pop_back();
        buffer2.pop_back();
        if (const int result = CompareInts(a, b); result != 0) return result;
    }
}

void HierarchicalSorting::FillHierarchy(const Engine::Transform* transform, Stack& hierarchy) {
    if (!transform) throw std::invalid_argument("transform");
    hierarchy.clear();
    // Pushed from the transform up to its root, so that popping yields the root first. The second
    // child of a root at index 3 in scene 0 gives 1, 3, 0 once the scene index is added.
    for (const Engine::Transform* t = transform; t; t = t->Parent()) hierarchy.push_back(t->SiblingIndex());

    const Engine::Transform* root = transform;
    while (root->Parent()) root = root->Parent();
    const Engine::SceneObject* owner = root->Owner();
    const Engine::Scene* scene = owner ? owner->OwningScene() : nullptr;
    const Engine::World* world = Engine::World::TryCurrent();
    // Pushed last because it must be compared first; -1 stands in when there is no current world
    // or no owning scene, placing such objects before those with an index of 0 or more.
    hierarchy.push_back(world && scene ? world->SceneIndex(scene) : -1);
}

}  // namespace Game
