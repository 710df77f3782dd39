#pragma once

namespace Game {

// Posted when the application goes to the background.
struct OnApplicationPaused {};

}  // namespace Game
