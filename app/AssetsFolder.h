#pragma once
#include <string>

namespace App {

// What the game can't start without in the assets folder `root`: the build list, every scene it
// names and the levels configuration. Returns "" when all is there, else what is missing.
std::string FindMissingAssets(const std::string& root);

}  // namespace App
