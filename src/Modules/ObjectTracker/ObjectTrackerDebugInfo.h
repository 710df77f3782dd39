#pragma once
#include "Engine/Component.h"

namespace Game {

// Marker on a persistent object, shown in debug builds.
class ObjectTrackerDebugInfo : public Engine::Component {
public:
    // Creates "ObjectTrackerDebugInfo", kept across scene loads.
    static void ShowDebugInfo();
};

}  // namespace Game
