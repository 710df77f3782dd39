#pragma once

namespace Game {

// Posted on the event bus when a rotating platform starts a turn.
struct OnMovingPlatformActivated {};

}  // namespace Game
