#pragma once

namespace Game {

enum class TowerType : int {
    Basic = 0,
    Poisonous = 1,
    Explosive = 2,
    Slowing = 3,
    EchoSound = 4,
    Chainsaw = 5,
    Rocket = 6,
    Laser = 7,
    Sniper = 8,
};

}  // namespace Game
