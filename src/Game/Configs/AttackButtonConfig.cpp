/*
 * Looks up an attack's per-level values, prices its upgrades and validates its data. The getters
 * share one lookup that logs a bad level and falls back to a usable entry, while the checks throw
 * Engine::JsonError. The levels an attack reaches follow from three lists of the base class, and
 * the lists of the derived kinds are measured against that number.
 */
#include "Game/Configs/AttackButtonConfig.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "Engine/Log.h"
#include "Engine/Serialization/Json.h"

namespace Game {

namespace {

// With three entries, level 5 reads entry 2 and level -1 reads entry 0. The empty list has to be
// handled before `nearest` is worked out, because size() - 1 would wrap around on it.
template <class T>
T AtLevel(const AttackButtonConfig& config, const std::vector<T>& values, std::string_view list, int level) {
    if (level >= 0 && static_cast<size_t>(level) < values.size()) return values[static_cast<size_t>(level)];
    if (values.empty()) {
        Engine::Log::Errorf("[AttackButtonConfig] '{}' has no {} entries, using 0!", config.Name(), list);
        return T{};
    }
    const size_t nearest = level < 0 ? 0 : values.size() - 1;
    Engine::Log::Errorf("[AttackButtonConfig] '{}' has no {} entry for level {}, using level {}!", config.Name(), list,
                        level, nearest);
    return values[nearest];
}

}  // namespace

int AttackButtonConfig::LastLevel() const {
    // Sizes 5, 4 and 6 give 3 as the last level, the highest index present in all three lists.
    const size_t shortest = std::min({damagePerLevel.size(), pushBackPerLevel.size(), sizePerLevel.size()});
    return static_cast<int>(std::min<size_t>(shortest, static_cast<size_t>(std::numeric_limits<int>::max()))) - 1;
}

// Cost 100 with an increment of 2.5 gives 107 at level 3, as 7.5 is cut to 7. The sum is made in
// double and clamped before the cast, since casting a value outside the int range is undefined.
int AttackButtonConfig::UpgradePrice(int level) const {
    const double price = static_cast<double>(baseUpgradeCost) +
                         std::trunc(static_cast<double>(upgradeCostLevelIncremental) * static_cast<double>(level));
    return static_cast<int>(std::clamp(price, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

float AttackButtonConfig::DamageAt(int level) const { return AtLevel(*this, damagePerLevel, "damagePerLevel", level); }
float AttackButtonConfig::PushBackAt(int level) const {
    return AtLevel(*this, pushBackPerLevel, "pushBackPerLevel", level);
}
float AttackButtonConfig::SizeAt(int level) const { return AtLevel(*this, sizePerLevel, "sizePerLevel", level); }

void AttackButtonConfig::CheckData() const {
    CheckNotNegative("secondsCooldown", secondsCooldown);
    CheckNotNegative("attackDelay", attackDelay);
}

void AttackButtonConfig::CheckNotNegative(std::string_view field, double value) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!(value >= 0.0)) throw Engine::JsonError(std::string(field) + ": must not be negative, got " + fmt::format("{}", value));
}

void RocketsAttackButtonConfig::CheckData() const {
    AttackButtonConfig::CheckData();
    CheckCoversLevels("rocketsAmountPerLevel", rocketsAmountPerLevel.size());
    CheckNotNegative("delayBetweenRockets", delayBetweenRockets);
    // A count of 0 passes this check; RocketsAmountAt() raises it to 1 when it is read.
    for (size_t i = 0; i < rocketsAmountPerLevel.size(); ++i)
        CheckNotNegative("rocketsAmountPerLevel[" + std::to_string(i) + "]", rocketsAmountPerLevel[i]);
}

// When one of the base lists is empty, `levels` is 0 and a list of any length passes. Surplus
// entries are accepted as well.
void AttackButtonConfig::CheckCoversLevels(std::string_view field, size_t count) const {
    const int levels = LastLevel() + 1;
    if (levels > 0 && count < static_cast<size_t>(levels))
        throw Engine::JsonError(std::string(field) + ": " + std::to_string(count) + " entries, but the attack reaches " +
                                std::to_string(levels) + " levels");
}

float BoulderAttackButtonConfig::LifeTimeAt(int level) const {
    return AtLevel(*this, lifeTimeInSecondsPerLevel, "lifeTimeInSecondsPerLevel", level);
}

float LaserAttackButtonConfig::LaserLengthAt(int level) const {
    return AtLevel(*this, laserLenghtPerLevel, "laserLenghtPerLevel", level);
}

int RocketsAttackButtonConfig::RocketsAmountAt(int level) const {
    // An empty list yields 0 here, so it is logged by the lookup, logged again below and ends up
    // as 1.
    const int amount = AtLevel(*this, rocketsAmountPerLevel, "rocketsAmountPerLevel", level);
    if (amount >= 1) return amount;
    Engine::Log::Warningf("[AttackButtonConfig] '{}' has rocketsAmountPerLevel {} for level {}, using 1!", Name(),
                          amount, level);
    return 1;
}

}  // namespace Game
