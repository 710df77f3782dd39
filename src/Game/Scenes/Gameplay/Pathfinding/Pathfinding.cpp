/*
 * Runs the route calculation over all tracked path nodes when the level starts and whenever it is
 * asked to. It collects the nodes, takes them through the stages in step, repeats the relaxation
 * until a pass changes nothing, and then announces the new tables on the event bus.
 */
#include "Game/Scenes/Gameplay/Pathfinding/Pathfinding.h"

#include <algorithm>
#include <span>

#include "Engine/Log.h"
#include "Game/Scenes/Gameplay/Pathfinding/OnPathsUpdated.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathNode.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ObjectTracker/ObjectTrackerExtensions.h"
#include "Modules/ServiceLocator/Services.h"

namespace Game {

void Pathfinding::OnCreate() { ObjectTrackerExtensions::Track<Pathfinding>(this); }

void Pathfinding::OnStart() { RecalculateRoutes(); }

void Pathfinding::RecalculateRoutes() {
    m_nodes.clear();
    for (PathNode* node : ObjectTracker::Get<PathNode>()) m_nodes.push_back(node);
    const std::span<PathNode* const> nodes(m_nodes);

    PathNode::BeginRecalculation();
    // Numbering the tracked nodes first gives them 0 to n − 1 in tracker order. Nodes known only
    // through links are numbered after them.
    for (PathNode* node : nodes) node->IndexForCurrentPass();
    for (PathNode* node : nodes) node->InvalidateRouts();
    for (PathNode* node : nodes) node->RecalculateDistances(nodes);
    for (PathNode* node : nodes) node->InitializeDirectRoutes();

    // With 8 nodes the bound is 20, with 50 it is 50. The pass that finds no change counts as a
    // step too.
    const int bound = std::max(kMinimumIterationBound, static_cast<int>(nodes.size()));
    int steps = 0;
    bool settled = false;
    while (steps < bound) {
        ++steps;
        bool changed = false;
        // Tables change in place, so later nodes in a pass already see what earlier ones improved.
        for (PathNode* node : nodes)
            if (node->PerformRoutesRecalculationStep(m_scratch)) changed = true;
        if (!changed) {
            settled = true;
            break;
        }
    }
    if (settled)
        Engine::Log::Messagef("Routs recalculation finished in {} steps", steps);
    else
        Engine::Log::Warningf("Routs recalculation stopped after {} steps without settling", steps);
    for (PathNode* node : nodes) node->FinishRecalculation();
    // Dropped so that no raw pointer outlives the call and dangles once a node is destroyed.
    m_nodes.clear();

    if (auto* eventBus = Services::Get<IEventBus>()) eventBus->Post(OnPathsUpdated{});
}

}  // namespace Game
