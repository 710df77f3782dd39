#pragma once
#include <string_view>

#include "Engine/Component.h"

namespace Game {

// The frame in which path node positions are expressed; one per level.
class LevelRoot : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.LevelRoot";

    template <class V>
    void VisitFields(V&) {}

protected:
    void OnCreate() override;
};

}  // namespace Game
