#pragma once
#include <string_view>

#include "Engine/Component.h"

namespace Game::Throaway {

// Placeholder kept for scenes that reference it; does nothing.
class PhysicsSineMover : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Game.PhysicsSineMover";

    template <class V>
    void VisitFields(V&) {}
};

}  // namespace Game::Throaway
