#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/SceneObject.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathNode.h"

namespace TestSupport {

// A path node on a new object at (x, y, z).
inline Game::PathNode* MakePathNode(const std::string& name, float x, float z, float y = 0.0f) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    object->GetTransform().SetPosition(Engine::Vector3(x, y, z));
    return object->AddComponent<Game::PathNode>();
}

// A link from `from` to `to`; a length overrides the measured distance.
inline Game::PathNode::Link& AddPathLink(Game::PathNode* from, Game::PathNode* to, std::optional<float> length = {},
                                         bool ladder = false, bool oneWay = false) {
    Game::PathNode::Link link;
    link.node = Engine::Handle<Game::PathNode>(to);
    link.overrideDistance = length.has_value();
    link.distance = length.value_or(0.0f);
    link.isLadder = ladder;
    link.oneWay = oneWay;
    from->Links().push_back(link);
    return from->Links().back();
}

// Switches one boolean designer field on, as a scene file would.
struct FlagSetter {
    std::string_view name;
    template <class X>
    void Field(std::string_view field, X& value) {
        if constexpr (std::is_same_v<X, bool>)
            if (field == name) value = true;
    }
};

inline void SetPathNodeFlag(Game::PathNode* node, std::string_view name) {
    FlagSetter setter{name};
    node->VisitFields(setter);
}

}  // namespace TestSupport
