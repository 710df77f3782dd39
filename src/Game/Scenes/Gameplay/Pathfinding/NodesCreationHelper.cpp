/*
 * Builds a set of auxiliary path nodes for the cube blocks found under the helper's parent, and
 * keeps a list of the live helpers. A rebuild finds or makes the root object, empties it, then
 * instantiates the prefab at points worked out in each block's local space. Helpers add themselves
 * to the list on creation and take themselves out on destruction, so the list holds no destroyed
 * helper.
 */
#include "Game/Scenes/Gameplay/Pathfinding/NodesCreationHelper.h"

#include <algorithm>
#include <string>

#include "Engine/Log.h"
#include "Engine/Scenes/SceneLoader.h"
#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Environment/PlivexCube.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathNode.h"
#include "Game/Startup/Preloading.h"

namespace Game {

namespace {

// A function-local static is built on first use, so a helper created early still finds a
// constructed list.
std::vector<NodesCreationHelper*>& Live() {
    static std::vector<NodesCreationHelper*> helpers;
    return helpers;
}

}  // namespace

const std::vector<NodesCreationHelper*>& NodesCreationHelper::All() { return Live(); }

void NodesCreationHelper::OnCreate() { Live().push_back(this); }

void NodesCreationHelper::OnDestroy() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// The stored handle wins, then an existing child named "Debug", and a new object is made only when
// both fail. Renaming that child while the handle is empty would therefore lead to a second root.
Engine::SceneObject* NodesCreationHelper::EnsureRoot() {
    if (m_root) return m_root.Get();
    Engine::Transform& self = Owner()->GetTransform();
    for (int i = 0; i < self.ChildCount(); ++i)
        if (self.Child(i)->Owner()->Name() == "Debug") {
            m_root = Engine::Handle<Engine::SceneObject>(self.Child(i)->Owner());
            return m_root.Get();
        }
    Engine::SceneObject* root = Engine::World::Current().CreateObject("Debug", Owner()->OwningScene());
    root->GetTransform().SetParent(&self, false);
    m_root = Engine::Handle<Engine::SceneObject>(root);
    return root;
}

void NodesCreationHelper::RecreateDebugNodes() {
    if (!Preloading::IsDebugMenuEnabled()) {
        Engine::Log::Warning("[NodesCreationHelper] debug nodes are made in debug builds only");
        return;
    }
    // The blocks are searched for from the parent down, so a helper at the top of a scene has
    // nothing to work on.
    Engine::Transform* parent = Owner()->GetTransform().Parent();
    if (!parent) {
        Engine::Log::Warning("[NodesCreationHelper] " + Owner()->Name() + " has no parent with blocks");
        return;
    }
    Engine::SceneObject* root = EnsureRoot();
    // The loop below ends only because immediate destruction lowers the child count at once. It
    // takes the last child each time.
    Engine::Transform& rootTransform = root->GetTransform();
    while (rootTransform.ChildCount() > 0) Engine::DestroyImmediate(rootTransform.Child(rootTransform.ChildCount() - 1)->Owner());

    std::vector<PlivexCube*> blocks;
    parent->Owner()->GetComponentsInChildren(blocks);
    // Nodes take the parent's rotation, so a block turned on its own moves its node points but
    // does not turn the nodes.
    const Engine::Quaternion rotation = parent->Rotation();
    for (PlivexCube* block : blocks) {
        Engine::Transform& t = block->Owner()->GetTransform();
        const std::string& name = block->Owner()->Name();
        auto place = [&](const Engine::Vector3& local, const char* suffix, float offsetZ) {
            Engine::SceneObject* node = Engine::Instantiate(m_nodePrefab, t.TransformPoint(local), rotation, &rootTransform);
            node->SetName(name + suffix);
            if (auto* pathNode = node->GetComponent<PathNode>()) {
                pathNode->SetVisualOffset(offsetZ);
                pathNode->SetDebug();
            }
        };
        place({0.0f, 0.0f, -0.5f}, "_center", block->TopSideOffsetZ());
        const float sx = t.LocalScale().x;
        const float sy = t.LocalScale().y;
        // A block wide both ways keeps just its centre node, as does one whose longer side is 1.9
        // or less.
        if (sx > 1.2f && sy > 1.2f) continue;
        if (sx > 1.9f) {
            // Local offsets are scaled by the block, hence the division. With sx = 3, v is 0.667,
            // the local offset 0.333 and the scaled one 1, half a unit short of the end at 1.5.
            const float v = 1.0f - 1.0f / sx;
            place({-v / 2.0f, 0.0f, -0.5f}, "_left", block->TopSideOffsetZ());
            place({v / 2.0f, 0.0f, -0.5f}, "_right", block->TopSideOffsetZSplit());
        } else if (sy > 1.9f) {
            const float v = 1.0f - 1.0f / sy;
            place({0.0f, -v / 2.0f, -0.5f}, "_left", block->TopSideOffsetZ());
            place({0.0f, v / 2.0f, -0.5f}, "_right", block->TopSideOffsetZSplit());
        }
    }
}

}  // namespace Game
