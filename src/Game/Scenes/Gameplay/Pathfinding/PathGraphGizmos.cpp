/*
 * Draws the tracked path nodes and their links each frame while a global flag is on. The flag
 * alone decides whether anything is drawn: the drawer object is made on first use and stays when
 * the view is switched off. Colours are set on the shared debug overlay before each shape, so the
 * order of the calls matters.
 */
#include "Game/Scenes/Gameplay/Pathfinding/PathGraphGizmos.h"

#include "Engine/Handle.h"
#include "Engine/Render/DebugDraw.h"
#include "Engine/SceneObject.h"
#include "Engine/World.h"
#include "Game/Scenes/Gameplay/Pathfinding/GizmosExtra.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathNode.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Game {

namespace {
bool g_shown = false;
Engine::Handle<PathGraphGizmos> g_drawer;

const Engine::Color kDebugNode(1.0f, 0.92156863f, 0.015686275f, 1.0f);
const Engine::Color kGreen(0.0f, 1.0f, 0.0f, 1.0f);
const Engine::Color kBlue(0.0f, 0.0f, 1.0f, 1.0f);
const Engine::Color kMagenta(1.0f, 0.0f, 1.0f, 1.0f);
const Engine::Color kDigit(1.0f, 1.0f, 1.0f, 1.0f);
}  // namespace

bool PathGraphGizmos::IsShown() { return g_shown; }

void PathGraphGizmos::SetShown(bool shown) {
    g_shown = shown;
    // The handle turns false if the drawer is destroyed, so the next switch-on makes a new one and
    // repeated calls don't add a second.
    if (shown && !g_drawer) {
        Engine::SceneObject* object = Engine::SceneObject::Create("[Debug] Path Graph");
        g_drawer = Engine::Handle<PathGraphGizmos>(object->AddComponent<PathGraphGizmos>());
        Engine::KeepAcrossLoads(object);
    }
}

void PathGraphGizmos::DrawNode(const PathNode& node) {
    const Engine::Vector3 from = node.VisualPosition();
    Engine::DebugDraw::SetColor(node.IsDebug() ? kDebugNode : kGreen);
    Engine::DebugDraw::Sphere(from, 0.2f);
    for (const PathNode::Link& link : node.Links()) {
        if (!link.node) continue;
        // Ladder is tested first, so a one-way ladder is blue.
        Engine::DebugDraw::SetColor(link.isLadder ? kBlue : link.oneWay ? kMagenta : kGreen);
        GizmosExtra::DrawLine(from, link.node->VisualPosition(), 0.1f);
    }
}

void PathGraphGizmos::OnLateUpdate() {
    if (!g_shown || !Engine::DebugDraw::kEnabled) return;
    int index = 0;
    for (PathNode* node : ObjectTracker::Get<PathNode>()) {
        DrawNode(*node);
        Engine::DebugDraw::SetColor(kDigit);
        // Numbers follow the tracker's order, not any index stored in the node.
        GizmosExtra::DrawDigit(node->VisualPosition() + Engine::Vector3(0.45f, 0.3f, 0.0f), index++, 0.5f, 0.15f);
    }
    Engine::DebugDraw::SetColor(Engine::Color(1, 1, 1, 1));
}

}  // namespace Game
