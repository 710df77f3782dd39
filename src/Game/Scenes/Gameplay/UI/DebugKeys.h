#pragma once
#include <string_view>

#include "Engine/Component.h"

namespace Game {

// Marks the object that holds the level's debug key bindings; it has no behaviour.
class DebugKeys : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.DebugKeys";

    template <class V>
    void VisitFields(V&) {}
};

}  // namespace Game
