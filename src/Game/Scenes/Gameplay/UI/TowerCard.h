#pragma once
#include "Game/Configs/TowerType.h"

namespace Game {

// One tower card; the zero value (Basic, 0) is the card of an empty slot.
struct TowerCard {
    TowerType type = TowerType::Basic;
    int level = 0;

    friend bool operator==(const TowerCard&, const TowerCard&) = default;
};

}  // namespace Game
