/*
 * Numbers the attack kinds explicitly, so reordering the enumerators changes no value.
 */
#pragma once

namespace Game {

enum class AttackButtonType : int {
    Boulder = 0,
    Rockets = 1,
    Laser = 2,
};

}  // namespace Game
