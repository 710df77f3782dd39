/*
 * Reads a tower's per-level values, prices purchases and upgrades, and checks the shooting
 * intervals. Combat values fall back to the nearest entry with a log line, whereas a missing
 * upgrade price is an ordinary answer.
 */
#include "Game/Configs/TowerConfig.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "Engine/Log.h"

namespace Game {

namespace {

template <class T>
T AtLevel(const TowerConfig& config, const std::vector<T>& values, std::string_view list, int level) {
    if (level >= 0 && static_cast<size_t>(level) < values.size()) return values[static_cast<size_t>(level)];
    if (values.empty()) {
        Engine::Log::Errorf("[TowerConfig] '{}' has no {} entries, using 0!", config.towerName, list);
        return T{};
    }
    // Three entries and level 7 give entry 2. The list can't be empty here, so size() - 1 doesn't
    // wrap.
    const size_t nearest = level < 0 ? 0 : values.size() - 1;
    Engine::Log::Errorf("[TowerConfig] '{}' has no {} entry for level {}, using level {}!", config.towerName, list,
                        level, nearest);
    return values[nearest];
}

}  // namespace

float TowerConfig::DamageAt(int level) const { return AtLevel(*this, damage, "damage", level); }
float TowerConfig::PushBackAt(int level) const { return AtLevel(*this, pushBack, "pushBack", level); }
float TowerConfig::ShootingIntervalAt(int level) const {
    return AtLevel(*this, shootingInterval, "shootingInterval", level);
}

int TowerConfig::UpgradePriceAt(int level) const {
    // Doesn't use AtLevel(), which would offer the last price again at the top level. With prices
    // 50 and 80, level 1 gives 80 and level 2 gives -1; a price of 0 still counts as an upgrade.
    if (level < 0 || static_cast<size_t>(level) >= upgradePrice.size()) return -1;
    const int price = upgradePrice[static_cast<size_t>(level)];
    return price < 0 ? -1 : price;
}

int TowerConfig::GetTowerPrice(int towerCount) const {
    // Price 100 with an increment of 20 and 3 towers gives 160. The product is made in 64 bits,
    // where it can't overflow, and clamped afterwards.
    const std::int64_t price =
        static_cast<std::int64_t>(towerPrice) + static_cast<std::int64_t>(towerCount) * towerIncrementCost;
    return static_cast<int>(std::clamp<std::int64_t>(price, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void TowerConfig::CheckFields(Engine::FieldCheck& check) const {
    for (size_t i = 0; i < shootingInterval.size(); ++i)
        check.NotNegative("shootingInterval[" + std::to_string(i) + "]", shootingInterval[i]);
}

}  // namespace Game
