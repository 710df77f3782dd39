#pragma once

namespace Game {

// Lets configuration assets name a tower template ({"$template": "prefabs/Towers/Basic"}) and
// refer to tower configurations by resource path ({"$asset": "Towers/Basic"}, or an inline
// object). Adds the converters to the asset loader's settings once.
void InstallTowerAssetConverters();

}  // namespace Game
