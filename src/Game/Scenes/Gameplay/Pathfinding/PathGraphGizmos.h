#pragma once
#include <string_view>

#include "Engine/Component.h"

namespace Game {

class PathNode;

// Draws the level's path graph over the world while switched on (debug builds): every tracked
// node as a sphere (yellow for debug nodes) with its number's last digit beside it, every link
// as a thick line (blue ladder, magenta one-way, green otherwise).
class PathGraphGizmos : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.PathGraphGizmos";
    template <class V>
    void VisitFields(V&) {}

    static bool IsShown();
    // Switching on creates the drawer, kept across scene loads.
    static void SetShown(bool shown);

    static void DrawNode(const PathNode& node);

protected:
    void OnLateUpdate() override;
};

}  // namespace Game
