#pragma once
#include <string_view>

#include "Game/Scenes/Gameplay/Towers/TowerShooting.h"

namespace Game {

// The echo-sound tower: shoots like any tower; its bullet template makes the difference.
class TowerEchoSound : public TowerShooting {
public:
    static constexpr std::string_view kTypeName = "Game.TowerEchoSound";
};

}  // namespace Game
