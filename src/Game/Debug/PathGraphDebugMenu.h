#pragma once
#include <string>

#include "Modules/UDM/ADebugMenu.h"

namespace Game {

// "[Debug] Path graph": draws the level's path graph over the world and places the debug nodes
// of the level's node helpers.
class PathGraphDebugMenu : public UDM::ADebugMenu {
public:
    std::string Name() override { return "[Debug] Path graph"; }
    void Construct(UDM::UI::IContainer& container) override;

    // Runs every node helper of the loaded level; answers how many ran.
    static int CreateDebugNodes();
};

}  // namespace Game
