/*
 * Numbers the tower kinds and gives each its name by using the number as an index into a table, so
 * the table's order and the bound of 9 must follow the enumeration.
 */
#pragma once
#include <string_view>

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

// The kind's name as written in the enumeration ("?" outside it).
constexpr std::string_view TowerTypeName(TowerType type) {
    constexpr std::string_view names[] = {"Basic",     "Poisonous", "Explosive", "Slowing", "EchoSound",
                                          "Chainsaw",  "Rocket",    "Laser",     "Sniper"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < 9 ? names[i] : std::string_view("?");
}

}  // namespace Game
