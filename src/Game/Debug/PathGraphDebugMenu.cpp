/*
 * Fills a debug page whose check box reads and sets whether the path graph is drawn, whose label
 * counts the tracked path nodes, and whose button has the node helpers recreate their debug nodes.
 */
#include "Game/Debug/PathGraphDebugMenu.h"

#include <vector>

#include "Game/Scenes/Gameplay/Pathfinding/NodesCreationHelper.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathGraphGizmos.h"
#include "Game/Scenes/Gameplay/Pathfinding/PathNode.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/UDM/DebugMenuRegistry.h"
#include "Modules/UDM/UI/IContainer.h"

namespace Game {

UDM_DEBUG_MENU(PathGraphDebugMenu);

using UDM::UI::Getter;

int PathGraphDebugMenu::CreateDebugNodes() {
    // Held in a local vector, so helpers that come or go while nodes are recreated disturb neither
    // the walk nor the returned count.
    const std::vector<NodesCreationHelper*> helpers = NodesCreationHelper::All();
    for (NodesCreationHelper* helper : helpers) helper->RecreateDebugNodes();
    return static_cast<int>(helpers.size());
}

void PathGraphDebugMenu::Construct(UDM::UI::IContainer& container) {
    container.CheckBox("Draw path graph", Getter<bool>(&PathGraphGizmos::IsShown)).OnValueChanged(&PathGraphGizmos::SetShown);
    container.LabelValue<int>("Path nodes", Getter<int>([] { return ObjectTracker::Count<PathNode>(); }));
    container.Button("Create debug nodes").OnClick([] { CreateDebugNodes(); });
}

}  // namespace Game
