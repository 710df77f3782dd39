#pragma once
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Game {

class PathNode;

// Cuts the path nodes a platform carries off the ground while it moves and joins them again
// when it stops; the routes of the level are recalculated both times.
class PlatformPathLinks {
public:
    PlatformPathLinks() = delete;

    // Sets `moving` on every active path node under `carrier` (itself included), then
    // recalculates the routes when the level has a Pathfinding.
    static void SetMoving(Engine::SceneObject& carrier, bool moving);

private:
    static std::vector<PathNode*> m_buffer;  // filled and emptied within one call
};

}  // namespace Game
