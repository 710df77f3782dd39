#include "Game/Configs/TowerConfig.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Game {

int TowerConfig::GetTowerPrice(int towerCount) const {
    const std::int64_t price =
        static_cast<std::int64_t>(towerPrice) + static_cast<std::int64_t>(towerCount) * towerIncrementCost;
    return static_cast<int>(std::clamp<std::int64_t>(price, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace Game
