#pragma once

namespace Game {

// Lets a GameConfig's `attackButtonConfig` list hold each entry as its own kind: an inline
// object with a "$type" of one of the attack configuration kinds, or {"$asset": "path"} to an
// attack asset. An entry of another kind is a data error naming the field. Adds the converter
// to the asset loader's settings once.
void InstallAttackButtonConfigConverter();

}  // namespace Game
