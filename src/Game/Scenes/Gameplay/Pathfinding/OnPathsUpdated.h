#pragma once

namespace Game {

// Posted on the event bus after every route recalculation.
struct OnPathsUpdated {};

}  // namespace Game
