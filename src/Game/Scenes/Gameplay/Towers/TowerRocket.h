#pragma once
#include <string_view>

#include "Game/Scenes/Gameplay/Towers/TowerShooting.h"

namespace Game {

// The rocket tower: shoots like any tower; its bullet template makes the difference.
class TowerRocket : public TowerShooting {
public:
    static constexpr std::string_view kTypeName = "Game.TowerRocket";
};

}  // namespace Game
