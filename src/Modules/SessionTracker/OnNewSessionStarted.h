#pragma once

namespace Game {

// Posted when a session starts: at start-up and on a resume after a long absence.
struct OnNewSessionStarted {};

}  // namespace Game
