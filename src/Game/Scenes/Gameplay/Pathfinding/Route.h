#pragma once
#include "Engine/Handle.h"

namespace Game {

class PathNode;

// One entry of a route table: the neighbour to walk to next and what the way costs.
class Route {
public:
    Route() = default;
    Route(Engine::Handle<PathNode> next, float distance_, float price_)
        : distance(distance_), price(price_), nextNode(std::move(next)) {}

    // Ground length of the whole route.
    float distance = 0.0f;
    // What routes compete on; ladder links cost more than their length.
    float price = 0.0f;
    Engine::Handle<PathNode> nextNode;

    bool containsLadders() const { return price > distance + 1.0f; }
};

}  // namespace Game
