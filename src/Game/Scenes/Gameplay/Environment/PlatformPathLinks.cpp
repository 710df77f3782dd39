/*
 * Marks the path nodes under a carrier as moving or still, then has the routes worked out again
 * from the new marks.
 */
#include "Game/Scenes/Gameplay/Environment/PlatformPathLinks.h"

#include "Engine/SceneObject.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathNode.h"
#include "Game/Scenes/Gameplay/Pathfinding/Pathfinding.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Game {

std::vector<PathNode*> PlatformPathLinks::m_buffer;

void PlatformPathLinks::SetMoving(Engine::SceneObject& carrier, bool moving) {
    m_buffer.clear();
    carrier.GetComponentsInChildren<PathNode>(m_buffer);
    for (PathNode* node : m_buffer)
        if (node->IsActiveAndEnabled()) node->moving = moving;
    // The buffer is static, so emptying it keeps pointers to nodes from outliving the call.
    m_buffer.clear();

    Pathfinding* pathfinding = nullptr;
    if (ObjectTracker::TryGetAny<Pathfinding>(pathfinding)) pathfinding->RecalculateRoutes();
}

}  // namespace Game
